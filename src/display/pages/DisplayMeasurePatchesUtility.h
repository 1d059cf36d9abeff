#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class MonitorCalibrationIndicatorWindow;

// What the full-screen measuring pages share: the placing of a page's indicator panel on the measured
// screen, the banner that names the page's task on the panel, and the pictures of the measured device.
class DisplayMeasurePatchesUtility
{
public:
    static DisplayMeasurePatchesUtility* instance();
    virtual ~DisplayMeasurePatchesUtility() = default;

    // The screen the pages measure: the one that shows the main window. Without the main window it is
    // the primary screen.
    static QRect measuredScreenGeometry();
    // When asked to place it, moves the panel to the top-left corner of the measured screen. The display
    // number is accepted and not used: the pages always measure the main window's screen.
    void moveToDisplay(MonitorCalibrationIndicatorWindow* window, int display, bool place) const;

    // The task banner: the text in white on a grey strip of the panel's width.
    QPixmap makeStatusPixmap(const QString& text) const;
    QPixmap monitorPixmap() const;
    QPixmap projectorPixmap() const;
    QPixmap uniformityPixmap() const;

private:
    DisplayMeasurePatchesUtility() = default;
};
