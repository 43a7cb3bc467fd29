#include "menu/frmMenu.h"

frmMenu::frmMenu(frmMuziek& muziek, QWidget* ouder) : QMainWindow(ouder), Muziek(muziek) {}
