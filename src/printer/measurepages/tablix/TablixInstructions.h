#pragma once

#include "printer/measurepages/PicturePanel.h"

namespace Ui {
class TablixInstructionWidget;
}

// How to start the chart table: a picture of the table with its reflection and one instruction.
class TablixInstructions : public PicturePanel
{
    Q_OBJECT

public:
    explicit TablixInstructions(QWidget* parent = nullptr);
    ~TablixInstructions() override;

private:
    Ui::TablixInstructionWidget* m_form;
};
