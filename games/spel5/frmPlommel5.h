#pragma once

#include "exercise/frmOefening.h"

// Game 5: a memory game of five question cards and five answer cards. For now the
// frame with its castle picture; the cards follow.
class frmPlommel5 final : public frmOefening
{
    Q_OBJECT
public:
    explicit frmPlommel5(const Diensten& diensten, QWidget* ouder = nullptr);

    void cmdStart_Click() override;
};
