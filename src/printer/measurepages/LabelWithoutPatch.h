#pragma once

#include <QGraphicsItem>
#include <QString>

// A row label cell of the brightener test chart: the row's letter and a separator line under the
// row (none under the last row, "S").
class LabelWithoutPatch : public QGraphicsItem
{
public:
    // Positions 0 and 1 put the letter at the left, greater ones at the right.
    LabelWithoutPatch(int width, int height, const QString& text, int position);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString text() const { return m_text; }
    int position() const { return m_position; }
    bool hasSeparator() const;
    QPoint textOrigin() const;

private:
    int m_width;
    int m_height;
    QString m_text;
    int m_position;
};
