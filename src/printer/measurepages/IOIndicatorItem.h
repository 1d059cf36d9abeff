#pragma once

#include <QFont>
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

    QPixmap picture() const { return m_pixmap; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Where the text goes: inside the callout's box, right of the target for the left helpers, left
    // of it for the right one.
    QRectF textRect() const;
    // The text's lines and the largest font in which they all fit the text's place.
    QString text() const;
    QFont textFont() const;
    int textFlags() const;

private:
    QPixmap m_pixmap;
    QString m_text;
    int m_kind;
};
