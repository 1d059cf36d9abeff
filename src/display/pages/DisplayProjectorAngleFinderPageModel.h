#pragma once

#include "display/pages/DeviceOrientationCheck.h"

#include "colour/MeasuredColorValue.h"

#include <QColor>
#include <QMap>
#include <QObject>

class DisplayProfileOptionsInfo;

// Decides from a white reference and a series of bar patterns whether the
// instrument of a projector run points at the middle of the projected image,
// and which way to move it when it does not.
class DisplayProjectorAngleFinderPageModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayProjectorAngleFinderPageModel(DisplayProfileOptionsInfo* options);

    virtual bool isProjectorWorkflow() const;
    // True when the page shall measure the next pattern.
    bool processAimingMeasurement(const KcCT::MeasuredColorValue& value);
    QColor screenColor() const { return Qt::white; }
    int displayIndex() const;
    void continueWithoutAdjustment();
    void resetRelocations() { m_relocations = 0; }
    eDeviceOrientationCheck barPosition() const { return m_bar; }
    // The advice for the luminances with the left, right, top and bottom half black.
    static eDeviceOrientationCheck halfScreenAdvice(double left, double right, double top, double bottom);

public slots:
    virtual void onPageShown();

signals:
    void sgMeasurementsDone(bool success);
    void sgShowNextBarState(eDeviceOrientationCheck barPosition);
    void sgRelocateDevice(eDeviceOrientationCheck resultPosition);
    void sgWhitePatchFailed();

private:
    bool checkWhitePatch(const KcCT::MeasuredColorValue& value) const;
    bool processBarMeasurement(const KcCT::MeasuredColorValue& value);
    void advanceBar();
    bool finish();
    bool hasBar(int bar) const { return m_bars.contains(bar); }
    // False when the bar's reading has no XYZ.
    bool luminance(int bar, double& Y) const;
    static void logWhitePoint(const KcCT::MeasuredColorValue& value);

    DisplayProfileOptionsInfo* m_options;
    int m_relocations = 0;
    QMap<int, KcCT::MeasuredColorValue> m_bars;
    eDeviceOrientationCheck m_bar = eNoBar;
    KcCT::MeasuredColorValue m_white;
    bool m_hasWhite = false;
};
