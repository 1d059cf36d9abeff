#pragma once

#include "printer/measurepages/PicturePanel.h"

namespace Ui {
class NqScandorInstructionWidget;
}

// How to start the strip reader: a picture of the reader with its reflection and one instruction.
class NqScandorInstructions : public PicturePanel
{
    Q_OBJECT

public:
    explicit NqScandorInstructions(QWidget* parent = nullptr);
    ~NqScandorInstructions() override;

private:
    Ui::NqScandorInstructionWidget* m_form;
};
