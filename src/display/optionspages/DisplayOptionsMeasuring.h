#pragma once

#include "display/pages/BlackLuminanceMeasureDelegate.h"
#include "display/pages/WhiteLuminanceMeasureDelegate.h"
#include "display/pages/WhitePatchMeasureDelegate.h"

#include <QObject>

class DeviceDisplayMeasurementBase;
class QWidget;

// The single instrument panel of the display settings page: it measures the white point, the white
// luminance or the black luminance the user asks for, shows the panel in the page's instrument area
// and its status below the section that asked, and hands what the user keeps back to the page.
// At most one panel exists; a new request replaces the one shown.
class DisplayOptionsMeasuring : public QObject
{
    Q_OBJECT

public:
    enum Target
    {
        White,
        WhiteLuminance,
        BlackLuminance
    };

    DisplayOptionsMeasuring(QWidget* panelHost, QWidget* whiteStatusHost, QWidget* luminanceStatusHost);
    ~DisplayOptionsMeasuring() override;

    // False when the default display instrument has no panel for the measure mode.
    bool start(Target target, int measureMode);
    void discard();
    // The instrument is let go while the page is hidden and taken again when it shows.
    void detach();
    void attach();
    DeviceDisplayMeasurementBase* panel() const { return m_panel; }

signals:
    void sgWhiteKept(KcCT::MeasuredColorValue& measured);
    void sgWhiteLuminanceKept(KcCT::MeasuredColorValue& measured);
    void sgBlackLuminanceKept(KcCT::MeasuredColorValue& measured);
    void sgSaved(QString fileName, bool isWhite);
    void sgCancelled(bool isWhite);
    void sgDeviceOnline(bool online);

private:
    DisplayPatchMeasureDelegate* delegate(Target target);
    QWidget* statusHost() const;

    WhitePatchMeasureDelegate m_white;
    WhiteLuminanceMeasureDelegate m_whiteLuminance;
    BlackLuminanceMeasureDelegate m_blackLuminance;
    QWidget* m_panelHost;
    QWidget* m_whiteStatusHost;
    QWidget* m_luminanceStatusHost;
    DeviceDisplayMeasurementBase* m_panel = nullptr;
    bool m_measuresWhite = false;
};
