#include "basis/Beeld.h"

Beeld::Beeld(QWidget* ouder) : Klikbaar(ouder) {}
