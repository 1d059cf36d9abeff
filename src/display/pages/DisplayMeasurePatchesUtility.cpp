/*
 * Gives the measuring pages one shared object that places their panel and makes their pictures.
 * The panel goes to the top-left corner of the geometry that measuredScreenGeometry returns. The
 * banner is drawn afresh on each call, while the device pictures are loaded from the program's
 * resources.
 */
#include "display/pages/DisplayMeasurePatchesUtility.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "services/Utilities.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextOption>

namespace {

constexpr int kBannerWidth = 282;
constexpr int kBannerHeight = 34;
constexpr int kBannerTopMargin = 8;
constexpr int kBannerPointSize = 11;

} // namespace

DisplayMeasurePatchesUtility* DisplayMeasurePatchesUtility::instance()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static DisplayMeasurePatchesUtility utility;
    return &utility;
}

QRect DisplayMeasurePatchesUtility::measuredScreenGeometry()
{
    // The stand-in rectangle the utilities answer without the main window would leave a page at its own
    // small size wherever no window manager carries out the full-screen state, and the instrument would
    // read the window beside it.
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The primary screen is used just when there is no main window and a primary screen exists.
    // Without either, the utilities' own answer is still returned.
    return Utilities::screenWidget() || !primary ? Utilities::screenGeometry() : primary->geometry();
}

void DisplayMeasurePatchesUtility::moveToDisplay(MonitorCalibrationIndicatorWindow* window, int,
                                                 bool place) const
{
    if (!place || !window)
        return;
    const QPoint corner = measuredScreenGeometry().topLeft();
    window->moveTo(corner.x(), corner.y());
}

QPixmap DisplayMeasurePatchesUtility::makeStatusPixmap(const QString& text) const
{
    QPixmap pixmap(kBannerWidth, kBannerHeight);
    pixmap.fill(QColor(100, 100, 100, 255));
    QPainter painter(&pixmap);
    painter.setPen(QColor(255, 255, 255, 255));
    QFont font = painter.font();
    font.setPointSize(kBannerPointSize);
    painter.setFont(font);
    // The text starts 8 pixels down, which leaves 26 of the 34 for it. Text that needs more room
    // than the strip has is cut off.
    painter.drawText(QRectF(0, kBannerTopMargin, kBannerWidth, kBannerHeight - kBannerTopMargin), text,
                     QTextOption());
    return pixmap;
}

QPixmap DisplayMeasurePatchesUtility::monitorPixmap() const
{
    return QPixmap(QStringLiteral(":/LCD_Monitor.png"));
}

QPixmap DisplayMeasurePatchesUtility::projectorPixmap() const
{
    return QPixmap(QStringLiteral(":/Projector.png"));
}

QPixmap DisplayMeasurePatchesUtility::uniformityPixmap() const
{
    return QPixmap(QStringLiteral(":/LCD_MonitorUniformity.png"));
}
