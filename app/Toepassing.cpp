#include "app/Toepassing.h"

void Toepassing::Start() {}
