#include "exercise/Knipperen.h"
