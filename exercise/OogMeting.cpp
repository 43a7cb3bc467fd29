#include "exercise/OogMeting.h"
