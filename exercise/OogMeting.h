#pragma once
// (Being built: where the pupils go for a pointer position.)
