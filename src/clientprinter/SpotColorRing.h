#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A grey panel of nine spot swatches in a 3 x 3 grid, swatch i in row i / 3 and column i % 3, so that
// the colour in the middle is swatch 4; a click on one reports its index.
class SpotColorRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSpots = 9;

    // Only the first nine colours are shown; missing ones leave their cells empty.
    explicit SpotColorRing(const QList<QColor>& colours, QWidget* parent = nullptr);

signals:
    void wasClicked(int index);
};
