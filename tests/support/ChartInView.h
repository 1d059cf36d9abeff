// Whether the chart preview of a measuring page is fitted to its view as the view is now: every item
// of its scene (the patches and the frame on the strip read next) lies inside the visible part, and
// the chart is as large as the view allows.
#pragma once

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QString>

namespace ChartInView {

// Empty when the chart fits, else what is wrong. A pixel of rounding at the edges is allowed, and the
// few pixels of the fitting margins.
inline QString misfit(const QGraphicsView* view)
{
    const QRect viewport = view->viewport()->rect();
    const QRect room = viewport.adjusted(-1, -1, 1, 1);
    const auto describe = [&viewport](const char* what, const QRect& shown) {
        return QStringLiteral("%1 at %2,%3 %4x%5 in a viewport of %6x%7")
            .arg(QLatin1String(what))
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height())
            .arg(viewport.width())
            .arg(viewport.height());
    };
    for (const QGraphicsItem* item : view->scene()->items()) {
        const QRect shown = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        if (item->isVisible() && !room.contains(shown))
            return describe("an item", shown);
    }
    const QRect chart = view->mapFromScene(view->sceneRect()).boundingRect();
    constexpr int kMargins = 8;
    if (chart.width() < viewport.width() - kMargins && chart.height() < viewport.height() - kMargins)
        return describe("the chart, smaller than its view,", chart);
    return QString();
}

} // namespace ChartInView
