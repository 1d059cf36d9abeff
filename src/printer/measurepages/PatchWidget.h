#pragma once

#include <QColor>
#include <QWidget>

class PatchColumnWidget;

// One patch of a strip as the dial instrument reads it: an upward chevron filled with the patch's
// colour, its tip filling the notch of the patch above.
class PatchWidget : public QWidget
{
    Q_OBJECT

public:
    PatchWidget(int width, int height, int tipHeight, PatchColumnWidget* parent);

    // Neither setter repaints.
    void setColor(const QColor& color) { m_color = color; }
    QColor color() const { return m_color; }
    // 1 draws the patch opaque, any other state translucent.
    void setState(int state) { m_state = state; }
    int state() const { return m_state; }
    // The chevron's outline in the widget.
    QPolygon outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_width;
    int m_height;
    int m_tipHeight;
    QColor m_color;
    int m_state = 0;
};
