#include "widgets/PageArea.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

QRect s_geometry;

// The width of the vertical scroll bar of the area that shows the page, as its style sheet draws it.
int scrollBarWidth(const QWidget* page)
{
    for (const QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w))
            return area->verticalScrollBar()->sizeHint().width();
    }
    return page->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page);
}

QScrollArea* scrollAreaOf(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area;
    }
    return nullptr;
}

} // namespace

void PageArea::record(const QRect& geometry)
{
    s_geometry = geometry;
}

QRect PageArea::geometry()
{
    return s_geometry;
}

void PageArea::capHeight(QWidget* page)
{
    if (s_geometry.height() > 0)
        page->setMaximumHeight(s_geometry.height());
}

int PageArea::widthFor(const QWidget* page)
{
    if (s_geometry.width() <= 0)
        return page->width();
    const int width = qMin(page->width(), s_geometry.width());
    int needed = page->minimumSizeHint().height();
    if (page->hasHeightForWidth())
        needed = qMax(needed, page->heightForWidth(width));
    return needed > s_geometry.height() ? width - scrollBarWidth(page) : width;
}

void PageArea::bringIntoView(QWidget* widget)
{
    QScrollArea* area = scrollAreaOf(widget);
    if (!area)
        return;
    QScrollBar* bar = area->verticalScrollBar();
    // The page settles its new layout over several passes, and the area's range follows each: the widget
    // is kept in view through them until the user scrolls or the page is left.
    auto follow = std::make_shared<QList<QMetaObject::Connection>>();
    const auto stop = [follow] {
        for (const QMetaObject::Connection& connection : *follow)
            QObject::disconnect(connection);
        follow->clear();
    };
    const auto show = [area, widget, stop] {
        if (area->widget() && area->widget()->isAncestorOf(widget))
            area->ensureWidgetVisible(widget, 0, 0);
        else
            stop();
    };
    *follow << QObject::connect(bar, &QScrollBar::rangeChanged, widget, show)
            << QObject::connect(bar, &QScrollBar::actionTriggered, widget, stop);
    QTimer::singleShot(0, widget, show);
}
