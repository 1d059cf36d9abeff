#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// Nine flat 75 x 75 swatches in a 3 x 3 grid, swatch i in row i / 3 and
// column i % 3; a click on one reports its index.
class SpotColorRing : public QWidget
{
    Q_OBJECT
public:
    explicit SpotColorRing(const QList<QColor>& colours, QWidget* parent = nullptr);

signals:
    void wasClicked(int index);
};
