/*
 * Builds a grey panel with a centred grid of clickable swatches and passes each swatch's click on
 * as its own signal.
 */
#include "clientprinter/SpotColorRing.h"

#include "clientprinter/SpotWidget.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 30;
constexpr int kSpacing = 8;

} // namespace

SpotColorRing::SpotColorRing(const QList<QColor>& colours, QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, QColor(Qt::gray));
    setPalette(panel);
    // A plain child widget does not paint its palette's window colour unless this is on.
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    auto* inner = new QWidget(this);
    outer->addWidget(inner, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout(inner);
    grid->setSpacing(kSpacing);
    // Five colours, for example, fill the top row and the first two cells of the second.
    for (int i = 0; i < qMin(kSpots, colours.size()); ++i) {
        auto* swatch = new SpotWidget(i, colours.at(i), inner);
        connect(swatch, &SpotWidget::wasClicked, this, &SpotColorRing::wasClicked);
        grid->addWidget(swatch, i / 3, i % 3);
    }
}
