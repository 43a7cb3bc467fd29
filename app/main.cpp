#include "app/Toepassing.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication toepassing(argc, argv);
    Toepassing zoruduzu;
    zoruduzu.Start();
    return toepassing.exec();
}
