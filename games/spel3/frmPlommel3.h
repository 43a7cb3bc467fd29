#pragma once

#include "exercise/frmOefening.h"

// Game 3: the child uncovers a hidden animal picture tile by tile by answering the
// question on each tile. For now the frame with its waiting picture; the board follows.
class frmPlommel3 final : public frmOefening
{
    Q_OBJECT
public:
    explicit frmPlommel3(const Diensten& diensten, QWidget* ouder = nullptr);

    void cmdStart_Click() override;
};
