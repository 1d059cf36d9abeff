/*
 * Splits a radio button into an indicator and a label, both children of an unpainted outer button.
 * The filter consumes a release on either child and calls toggle() on the outer button. When that
 * changes the state, checkStateSet() copies it to the indicator.
 */
#include "WrapRadioButton.h"

#include "WideWrapLabel.h"
#include "WrapButtonEvents.h"

#include <QHBoxLayout>
#include <QMouseEvent>

WrapRadioButton::WrapRadioButton(QWidget* parent)
    : QRadioButton(parent), label(new WideWrapLabel(this)), box(new QRadioButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box, 0);
    layout->addWidget(label, 1);
    box->installEventFilter(this);
    label->installEventFilter(this);
    // Exclusivity is settled between the outer button and its siblings; the indicator has to
    // accept being unchecked when it mirrors them.
    box->setAutoExclusive(false);
}

void WrapRadioButton::setText(const QString& text)
{
    label->setText(text);
    // The base copy keeps text() and a mnemonic shortcut working, though it is never painted.
    QRadioButton::setText(text);
}

bool WrapRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    return WrapButtonEvents::filter(this, watched, box, label, event) ||
           QRadioButton::eventFilter(watched, event);
}

void WrapRadioButton::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void WrapRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void WrapRadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void WrapRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

// What the user sees are the indicator and the label.
void WrapRadioButton::paintEvent(QPaintEvent*) {}

// The button only mirrors its state on the indicator; it never advances it itself.
void WrapRadioButton::checkStateSet()
{
    box->setChecked(isChecked());
}

void WrapRadioButton::nextCheckState()
{
    box->setChecked(isChecked());
}
