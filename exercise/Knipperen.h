#pragma once
// (Being built: the blink sequence of the watching eyes.)
