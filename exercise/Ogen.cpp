#include "exercise/Ogen.h"

Ogen::Ogen(QWidget* scherm) : QWidget(scherm)
{
    setObjectName("Picture1");
}

void Ogen::Voorbereiden() {}
void Ogen::tmrOgen1_Timer() {}
void Ogen::tmrOgen2_Timer() {}
