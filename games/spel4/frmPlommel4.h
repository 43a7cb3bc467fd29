#pragma once

#include "exercise/frmOefening.h"

// Game 4: the child remembers which of four jumping magician's hats hid the answer.
// For now the frame with the big magician picture; the hats follow.
class frmPlommel4 final : public frmOefening
{
    Q_OBJECT
public:
    explicit frmPlommel4(const Diensten& diensten, QWidget* ouder = nullptr);

    void cmdStart_Click() override;
};
