#pragma once

#include "exercise/frmOefening.h"

// Game 6: the child drags ten question cards onto their ten answer cards. For now
// the frame with its castle picture; the cards follow.
class frmPlommel6 final : public frmOefening
{
    Q_OBJECT
public:
    explicit frmPlommel6(const Diensten& diensten, QWidget* ouder = nullptr);

    void cmdStart_Click() override;
};
