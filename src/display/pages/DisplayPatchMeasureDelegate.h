#pragma once

#include "colour/MeasuredColorValue.h"

#include <QObject>
#include <QString>

namespace KcCT {
class ColorValue;
}

// What a host page tells a single-shot measurement panel about the patch it
// wants measured: the texts and colour of the patch window, whether a reading
// is acceptable, and whether it may be saved; the kept reading travels back
// to the host through the delegate. The host owns it; panels only point to it.
class DisplayPatchMeasureDelegate : public QObject
{
    Q_OBJECT

public:
    QString buttonText;
    QString instructionText;
    QString patchColor;
    bool saveAllowed = true;

    bool isSaveAllowed() const { return saveAllowed; }
    virtual bool isLuminanceMeasurement() const = 0;
    virtual bool isWhiteMeasurement() const = 0;
    // Given the reading as Y, x, y.
    virtual bool acceptsMeasurement(KcCT::ColorValue* yxy) const = 0;

signals:
    void sgKeepMeasurement(KcCT::MeasuredColorValue& mc);
};
