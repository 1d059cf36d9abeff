#pragma once

#include <QColor>
#include <QObject>

// The mark of one cell of the detail table: whether it is highlighted and in which colour. The
// patch grid frames each marked patch in its colour.
class AnnotationData : public QObject
{
    Q_OBJECT

public:
    AnnotationData() = default;
    void setColor(const QColor& color)
    {
        m_color = color;
        m_annotated = true;
    }
    void clear() { m_annotated = false; }
    bool isAnnotated() const { return m_annotated; }
    QColor color() const { return m_color; }

private:
    bool m_annotated = false;
    QColor m_color;
};

Q_DECLARE_METATYPE(AnnotationData*)
