#pragma once

#include "exercise/frmOefening.h"

// Game 2: the child clicks the one of five rising balloons that carries the answer.
// For now the frame with its castle picture; the balloons follow.
class frmPlommel2 final : public frmOefening
{
    Q_OBJECT
public:
    explicit frmPlommel2(const Diensten& diensten, QWidget* ouder = nullptr);

    void cmdStart_Click() override;
};
