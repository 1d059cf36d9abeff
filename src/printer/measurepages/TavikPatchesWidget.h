#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class PatchColumnWidget;

// A strip chart as the dial instrument reads it: columns of chevron patches side by side, every
// second one staggered. A plain chart has framed, uncaptioned columns; otherwise they are numbered.
class TavikPatchesWidget : public QWidget
{
    Q_OBJECT

public:
    TavikPatchesWidget(int perColumn, const QList<QColor>& colors, bool plain, QWidget* parent = nullptr);

    const QList<PatchColumnWidget*>& columns() const { return m_columns; }
    bool isPlain() const { return m_plain; }

private:
    void buildColumns(int perColumn, const QList<QColor>& colors, bool plain);

    QList<PatchColumnWidget*> m_columns;
    bool m_plain;
};
