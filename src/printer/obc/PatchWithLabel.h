#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QString>

// One grey patch of the on-screen brightener chart with its row letter and
// its column (0 N8, 1 N6.5, 2 N5, 3 N3.5).
class PatchWithLabel : public QGraphicsItem
{
public:
    PatchWithLabel(int width, int height, const QColor& color, const QString& label, int column);
    ~PatchWithLabel() override;

    QString label() const { return m_label; }
    int column() const { return m_column; }
    QColor color() const { return m_color; }
    void hideLabel() { m_showLabel = false; }
    bool showsLabel() const { return m_showLabel; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int m_width;
    int m_height;
    bool m_showLabel = true;
    QColor m_color;
    QString m_label;
    int m_column;
};
