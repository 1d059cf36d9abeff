/*
 * Composes a check box from two children, an indicator and a label, under a button that paints
 * nothing itself. A release on either child passes through the event filter and toggles the outer
 * button. That button holds the state, and the indicator only copies it.
 */
#include "WrapCheckBox.h"

#include "WideWrapLabel.h"
#include "WrapButtonEvents.h"

#include <QHBoxLayout>
#include <QMouseEvent>

WrapCheckBox::WrapCheckBox(QWidget* parent)
    : QCheckBox(parent), label(new WideWrapLabel(this)), box(new QCheckBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(box, 0);
    layout->addWidget(label, 1);
    box->installEventFilter(this);
    label->installEventFilter(this);
}

void WrapCheckBox::setText(const QString& text)
{
    label->setText(text);
    QCheckBox::setText(text);
}

bool WrapCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    return WrapButtonEvents::filter(this, watched, box, label, event) ||
           QCheckBox::eventFilter(watched, event);
}

void WrapCheckBox::mousePressEvent(QMouseEvent* event)
{
    // A press in the 5-pixel gap between the children lands here and goes on to the parent.
    event->ignore();
}

void WrapCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void WrapCheckBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void WrapCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

// What the user sees are the indicator and the label.
void WrapCheckBox::paintEvent(QPaintEvent*) {}

void WrapCheckBox::checkStateSet()
{
    QCheckBox::checkStateSet();
    box->setCheckState(checkState());
}

void WrapCheckBox::nextCheckState()
{
    // The base must advance the state first; copied earlier, the indicator would lag one step
    // behind.
    QCheckBox::nextCheckState();
    box->setCheckState(checkState());
}
