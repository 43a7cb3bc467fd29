#include "exercise/frmOefening.h"

frmOefening::frmOefening(const Diensten& d, QWidget* ouder) : QMainWindow(ouder), diensten(d)
{
    setAttribute(Qt::WA_DeleteOnClose);
}
