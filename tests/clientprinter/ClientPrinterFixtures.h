#pragma once

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "services/TintorraCustomization.h"

#include <QPair>
#include <QVector>

// The product with the client-printer edition switched on.
class ClientPrinterEdition : public TintorraCustomization
{
public:
    bool isClientPrinterEdition() const override { return true; }
};

// A patch with a CMYK target (percent) and Lab measurements under the given conditions.
inline KcCT::Patch cmykPatch(const QVector<double>& cmyk,
                             const QList<QPair<int, QVector<double>>>& labByCondition)
{
    KcCT::Patch p;
    KcCT::ColorValue* target = KcCT::ColorValue::create(9);
    target->setCoordinates(cmyk);
    p.addTargetColor(target);
    for (const auto& measured : labByCondition) {
        KcCT::ColorValue* lab = KcCT::ColorValue::create(1);
        lab->setCoordinates(measured.second);
        p.addMeasurement(measured.first, lab);
    }
    return p;
}
