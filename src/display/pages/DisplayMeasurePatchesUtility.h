#pragma once

#include <QPixmap>
#include <QString>

// What the full-screen measuring pages share: the banner that names the page's task on its indicator
// panel, and the pictures of the measured device.
class DisplayMeasurePatchesUtility
{
public:
    static DisplayMeasurePatchesUtility* instance();
    virtual ~DisplayMeasurePatchesUtility() = default;

    // The task banner: the text in white on a grey strip of the panel's width.
    QPixmap makeStatusPixmap(const QString& text) const;
    QPixmap monitorPixmap() const;
    QPixmap projectorPixmap() const;
    QPixmap uniformityPixmap() const;

private:
    DisplayMeasurePatchesUtility() = default;
};
