#include "widgets/SideScrollArea.h"

#include <QResizeEvent>
#include <QScrollBar>

SideScrollArea::SideScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The row paints its own background; the box around it shows none.
    viewport()->setAutoFillBackground(false);
}

void SideScrollArea::setRow(QWidget* row)
{
    setWidget(row);
    row->installEventFilter(this);
    setVisible(!row->isHidden());
}

bool SideScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // Told even while this box is hidden, which a row's own show event is not.
    if (watched == widget() && event->type() == QEvent::ShowToParent)
        show();
    else if (watched == widget() && event->type() == QEvent::HideToParent)
        hide();
    return QScrollArea::eventFilter(watched, event);
}

QSize SideScrollArea::sizeHint() const
{
    const QSize row = widget() ? widget()->sizeHint() : QSize();
    return QSize(row.width(), neededHeight());
}

QSize SideScrollArea::minimumSizeHint() const
{
    const QWidget* row = widget();
    const int rowWidth = row ? qMax(row->minimumWidth(), row->minimumSizeHint().width()) : 0;
    return QSize(rowWidth, neededHeight());
}

void SideScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The height follows whether the bar is shown; the width does not depend on it, so this settles.
    if (neededHeight() != height())
        updateGeometry();
}

bool SideScrollArea::rowWiderThanBox() const
{
    return widget() && qMax(widget()->minimumWidth(), widget()->minimumSizeHint().width()) > width();
}

int SideScrollArea::neededHeight() const
{
    const QWidget* row = widget();
    if (!row)
        return 0;
    // The height a layout gives the row of a fixed height.
    const int rowHeight = qBound(row->minimumHeight(), row->sizeHint().height(), row->maximumHeight());
    return rowHeight + (rowWiderThanBox() ? horizontalScrollBar()->sizeHint().height() : 0);
}
