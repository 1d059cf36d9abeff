#pragma once

#include "display/pages/OculanDisplayMeasurementBase.h"

// The white of paper in a viewing booth, read in spot emission through the beamer holder.
class OculanPaperInBooth : public OculanDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit OculanPaperInBooth(bool inWorkflowType3 = false, bool isWhite = false,
                                QWidget* parent = nullptr);

    std::string requiredMode() const override;
    void showMeasurementPage() override;

protected:
    Pictures pictures(bool secondGeneration) const override;
};
