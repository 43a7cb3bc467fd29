#include "help/frmHelp.h"

frmHelp::frmHelp(int spel, QWidget* ouder) : QWidget(ouder)
{
    setObjectName(spel == 1 ? QString("frmHelp") : QString("frmHelp%1").arg(spel));
    setAttribute(Qt::WA_DeleteOnClose);
}

frmHelp* frmHelp::Open(int spel)
{
    auto* venster = new frmHelp(spel);
    venster->show();
    return venster;
}
