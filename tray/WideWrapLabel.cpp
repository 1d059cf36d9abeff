/*
 * Reports the width of the unwrapped text but the height of the wrapped one. resizeEvent()
 * remembers the height needed at the real width, and the size hints and heightForWidth() then ask
 * for at least that much.
 */
#include "WideWrapLabel.h"

#include <QDebug>
#include <QResizeEvent>

namespace {

// Beyond this many consecutive resizes that each ask for a new layout, the label stops asking.
constexpr int kMaxLayoutRequests = 10;

} // namespace

WideWrapLabel::WideWrapLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize WideWrapLabel::unwrappedHint(bool minimum) const
{
    // Wrapping is switched off for the measurement and on again at once; the hints are const,
    // hence the cast.
    auto* self = const_cast<WideWrapLabel*>(this);
    self->setWordWrap(false);
    QSize hint = minimum ? QLabel::minimumSizeHint() : QLabel::sizeHint();
    self->setWordWrap(true);
    if (rememberedHeight > 0)
        hint.setHeight(qMax(hint.height(), rememberedHeight));
    return hint;
}

QSize WideWrapLabel::sizeHint() const
{
    return unwrappedHint(false);
}

QSize WideWrapLabel::minimumSizeHint() const
{
    return unwrappedHint(true);
}

int WideWrapLabel::heightForWidth(int width) const
{
    const int height = QLabel::heightForWidth(width);
    return rememberedHeight > 0 && rememberedHeight > height ? rememberedHeight : height;
}

void WideWrapLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    rememberedHeight = QLabel::heightForWidth(event->size().width());
    const int previousCount = resizeCount++;
    // Too little height asks the layout for another round, which may resize the label again. Ten
    // such resizes in a row ask; the eleventh finds a count of 10, logs the warning and starts
    // again from 0.
    if (previousCount < kMaxLayoutRequests && event->size().height() < rememberedHeight) {
        updateGeometry();
        return;
    }
    if (resizeCount >= kMaxLayoutRequests)
        qDebug() << "WideWrapLabel layout recursion warning: this(" << this << ")";
    resizeCount = 0;
}
