#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class PatchWidget;
class QLabel;

// One strip of the dial instrument's chart: a stack of chevron patches with a caption underneath.
// A shifted strip starts lower by the offset, so neighbouring strips stand staggered.
class PatchColumnWidget : public QWidget
{
    Q_OBJECT

public:
    PatchColumnWidget(int count, int patchWidth, int patchHeight, int tipHeight, int frameWidth, int offset,
                      bool shifted, const QString& caption, QWidget* parent);

    void setPatchColor(int index, const QColor& color);
    void setPatchState(int index, int state);
    // 0 to 2 make every patch translucent, 3 opaque; other states change no patch.
    void setColumnState(int state);
    int columnState() const { return m_state; }
    const QList<PatchWidget*>& patches() const { return m_patches; }
    QLabel* caption() const { return m_caption; }
    int topMargin() const { return m_topMargin; }
    int bottomMargin() const { return m_bottomMargin; }

private:
    void createPatches(const QString& caption);

    int m_count;
    int m_patchWidth;
    int m_patchHeight;
    int m_tipHeight;
    int m_frameWidth;
    int m_offset;
    bool m_shifted;
    QList<PatchWidget*> m_patches;
    QLabel* m_caption = nullptr;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    int m_state = 0;
};
