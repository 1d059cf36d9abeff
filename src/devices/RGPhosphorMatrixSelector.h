#pragma once

#include "devices/DeviceMatrixSelector.h"

// For a product whose displays all carry red and green phosphor backlights:
// every display gets that technology's matrix, whatever is stored or listed.
class RGPhosphorMatrixSelector : public DeviceMatrixSelector
{
    Q_OBJECT

public:
    using DeviceMatrixSelector::DeviceMatrixSelector;

    QString matrixName(const DeviceProfileRecord& record, const QString& key) const override;
};
