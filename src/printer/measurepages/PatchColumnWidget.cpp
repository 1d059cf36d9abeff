/*
 * Lays out a fixed-size strip of overlapping patches above a caption and passes colours and states
 * on to them. The constructor builds everything through createPatches; patches and caption are
 * children of the widget, so Qt deletes them with it. The offset is part of the height whether or
 * not the strip is shifted, so strips of equal measurements and caption height come out equally
 * tall.
 */
#include "printer/measurepages/PatchColumnWidget.h"

#include "printer/measurepages/PatchWidget.h"

#include <QLabel>

PatchColumnWidget::PatchColumnWidget(int count, int patchWidth, int patchHeight, int tipHeight,
                                     int frameWidth, int offset, bool shifted, const QString& caption,
                                     QWidget* parent)
    : QWidget(parent), m_count(count), m_patchWidth(patchWidth), m_patchHeight(patchHeight),
      m_tipHeight(tipHeight), m_frameWidth(frameWidth), m_offset(offset), m_shifted(shifted)
{
    createPatches(caption);
}

// Each patch overlaps the one above by its tip; the caption's room is kept below the patches.
void PatchColumnWidget::createPatches(const QString& caption)
{
    const int margin = qMax(0, m_frameWidth);
    int y = m_frameWidth + (m_shifted ? m_offset : 0);
    for (int i = 0; i < m_count; ++i) {
        auto* patch = new PatchWidget(m_patchWidth, m_patchHeight, m_tipHeight, this);
        patch->setGeometry(m_frameWidth, y, m_patchWidth, m_patchHeight + m_tipHeight);
        m_patches.append(patch);
        // The step leaves out the tip, which makes the overlap. A shifted strip of 3 with frame 2,
        // offset 10, patch height 20 and tip 5 has patches starting at 12, 32 and 52; the last
        // ends at 77, and without a caption the widget is 79 high.
        y += m_patchHeight;
    }
    m_caption = new QLabel(caption, this);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    int captionHeight = 0;
    if (caption.isEmpty())
        m_caption->hide();
    else
        captionHeight = m_caption->sizeHint().height() + 2;
    m_topMargin = m_shifted ? m_offset : 0;
    // An unshifted strip has its offset below the patches instead of above them. The frame width
    // is counted in neither margin.
    m_bottomMargin = captionHeight + (m_shifted ? 0 : m_offset);
    setFixedSize(margin + m_patchWidth + margin,
                 margin + m_count * m_patchHeight + m_tipHeight + captionHeight + m_offset + margin);
    m_caption->setGeometry(0, height() - m_caption->sizeHint().height(), width(),
                           m_caption->sizeHint().height());
}

void PatchColumnWidget::setPatchColor(int index, const QColor& color)
{
    if (index >= 0 && index < m_patches.size())
        m_patches.at(index)->setColor(color);
}

void PatchColumnWidget::setPatchState(int index, int state)
{
    if (index >= 0 && index < m_patches.size())
        m_patches.at(index)->setState(state);
}

void PatchColumnWidget::setColumnState(int state)
{
    // The state is kept even when it is outside 0 to 3. Within that range the loop overwrites
    // whatever setPatchState gave single patches.
    m_state = state;
    if (state >= 0 && state <= 3) {
        for (PatchWidget* patch : qAsConst(m_patches))
            patch->setState(state == 3 ? 1 : 0);
    }
    update();
}
