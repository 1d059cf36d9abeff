#include "clientprinter/SpotWidget.h"

namespace {

constexpr int kSide = 75;

} // namespace

SpotWidget::SpotWidget(int index, const QColor& colour, QWidget* parent) : QPushButton(parent), m_index(index)
{
    setObjectName(QStringLiteral("spot%1").arg(index));
    setFlat(true);
    setFixedSize(kSide, kSide);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::Button, colour);
    setPalette(colours);
    setAutoFillBackground(true);
    // The application style sheet styles push buttons; the swatch's own sheet keeps it its colour.
    setStyleSheet(QStringLiteral("background-color: %1; border: none;").arg(colour.name()));
    connect(this, &QPushButton::clicked, this, &SpotWidget::onClicked);
}

void SpotWidget::onClicked()
{
    emit wasClicked(m_index);
}
