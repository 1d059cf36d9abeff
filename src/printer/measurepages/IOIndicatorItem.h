#pragma once

#include <QGraphicsItem>
#include <QPixmap>
#include <QString>

// A positioning helper of the chart table: a large callout picture whose target circle the table
// scene puts on a corner patch, with the instruction text inside the callout.
class IOIndicatorItem : public QGraphicsItem
{
public:
    enum Kind
    {
        TopLeft = 0,
        BottomRight = 1,
        BottomLeft = 2
    };

    IOIndicatorItem(const QPixmap& pixmap, const QString& text, int kind);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Where the text goes: right of the target for the left helpers, left of it for the right one
    // (three table patches of 100 and half a patch away).
    QRectF textRect() const;

private:
    QPixmap m_pixmap;
    QString m_text;
    int m_kind;
};
