/*
 * Raises both size hints of the button to a set width, so that layouts respect it whether they
 * have room to spare or not.
 */
#include "widgets/LeastWidthButton.h"

LeastWidthButton::LeastWidthButton(QWidget* parent) : QPushButton(parent) {}

void LeastWidthButton::setLeastWidth(int width)
{
    m_leastWidth = width;
    // Tells the parent layout to ask for the size hints again; without it the new width would wait
    // for some other relayout.
    updateGeometry();
}

QSize LeastWidthButton::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    size.setWidth(qMax(size.width(), m_leastWidth));
    return size;
}

QSize LeastWidthButton::minimumSizeHint() const
{
    QSize size = QPushButton::minimumSizeHint();
    size.setWidth(qMax(size.width(), m_leastWidth));
    return size;
}
