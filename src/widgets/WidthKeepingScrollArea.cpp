#include "widgets/WidthKeepingScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

WidthKeepingScrollArea::WidthKeepingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void WidthKeepingScrollArea::takePlaceOf(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    QLayout* layout = parent ? parent->layout() : nullptr;
    setObjectName(widget->objectName() + QStringLiteral("Scroller"));
    setSizePolicy(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    // It is never narrower than the widget, so sideways it never scrolls.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widget stands on the ground of the page around the area as it did before it scrolled: the
    // area shows no ground of its own, and the widget none either (setWidget turns its fill on, which
    // paints the scroll area's light base under texts written for the page's ground).
    viewport()->setAutoFillBackground(false);
    if (layout)
        delete layout->replaceWidget(widget, this);
    const bool fills = widget->autoFillBackground();
    setWidget(widget);
    widget->setAutoFillBackground(fills);
    m_askedWidth = minimumSizeHint().width();
}

int WidthKeepingScrollArea::heldWidth() const
{
    const QWidget* held = widget();
    return held ? qMax(held->minimumWidth(), held->minimumSizeHint().width()) : 0;
}

int WidthKeepingScrollArea::barWidth() const
{
    const QWidget* held = widget();
    if (!held)
        return 0;
    // The height the area itself gives the widget at its width.
    const int needed =
        qMax(held->minimumSizeHint().height(),
             held->hasHeightForWidth() ? held->heightForWidth(heldWidth()) : held->sizeHint().height());
    return needed > height() ? verticalScrollBar()->sizeHint().width() : 0;
}

QSize WidthKeepingScrollArea::sizeHint() const
{
    const QWidget* held = widget();
    const int width = held ? qMax(heldWidth(), held->sizeHint().width()) : 0;
    return QSize(width + barWidth(), 0);
}

QSize WidthKeepingScrollArea::minimumSizeHint() const
{
    return QSize(heldWidth() + barWidth(), 0);
}

bool WidthKeepingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The widget's own layout changed (a section opened, a panel filled): its width, or its need of the
    // scroll bar, may have too, and the layout around the area weighs it again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void WidthKeepingScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A new height may bring the scroll bar or take it away, and the widget is never narrowed for it.
    const int width = minimumSizeHint().width();
    if (width != m_askedWidth) {
        m_askedWidth = width;
        updateGeometry();
    }
}
