#include "clientprinter/SpotColorRing.h"

#include <QGridLayout>
#include <QPushButton>

SpotColorRing::SpotColorRing(const QList<QColor>& colours, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new QPushButton(this);
        swatch->setObjectName(QStringLiteral("spot%1").arg(i));
        swatch->setFlat(true);
        swatch->setFixedSize(75, 75);
        swatch->setStyleSheet(
            QStringLiteral("background-color: %1; border: none;").arg(colours.at(i).name()));
        connect(swatch, &QPushButton::clicked, this, [this, i] { emit wasClicked(i); });
        grid->addWidget(swatch, i / 3, i % 3);
    }
}
