#pragma once

#include "display/pages/TavikDisplayMeasurement.h"

// The panel of the product's own dial instrument; it also answers to a dial
// instrument of the older model when that one is the unit plugged in.
class TintorraDisplayMeasurement : public TavikDisplayMeasurement
{
    Q_OBJECT

public:
    explicit TintorraDisplayMeasurement(bool inWorkflowType3 = false, bool isWhite = false,
                                        QWidget* parent = nullptr);
};
