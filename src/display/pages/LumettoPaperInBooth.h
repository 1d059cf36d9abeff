#pragma once

#include "display/pages/LumettoDisplayMeasurementBase.h"

// The white of paper in a viewing booth, read by the colorimeter with its diffuser turned away.
class LumettoPaperInBooth : public LumettoDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit LumettoPaperInBooth(bool inWorkflowType3 = false, bool isWhite = false,
                                 QWidget* parent = nullptr);

    std::string requiredMode() const override;
    void showMeasurementPage() override;

protected:
    QString taskInstruction() const override;
};
