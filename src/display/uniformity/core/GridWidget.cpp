/*
 * Builds one tile per measured cell and places it by its patch's row and column. build() first
 * reads the reference from the middle of the cell list, then gives each cell a short-lived
 * GridWidgetItem holding the thresholds and reference, and addCell turns its lines and style into
 * child widgets. The setters only store values, so they must be called before build().
 */
#include "display/uniformity/core/GridWidget.h"

#include "display/uniformity/core/GridWidgetItem.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kTileInset = 4;

// The label's own transparent background keeps it from inheriting the tile's tint, which would be
// laid on twice behind the text. The text colour still comes from the tile.
QLabel* lineLabel(const QString& text, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QString::fromLatin1(UniformityStyles::uniformityTransparentStyle));
    return label;
}

} // namespace

// The list is not copied and must stay valid until build() has run; the tiles then hold finished
// text.
GridWidget::GridWidget(QWidget* parent, const QList<DisplayUniformityInfo::Cell>* cells)
    : QWidget(parent), m_layout(new QGridLayout), m_cells(cells)
{
    // The tiles take the whole width they are given: a page's margins already frame the grid.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    setLayout(m_layout);
    setStyleSheet(QString::fromLatin1(UniformityStyles::uniformityTransparentStyle));
}

GridWidget::~GridWidget() = default;

// Stops at the first missing value, so some members may be filled and others not; they count only
// when this returns true.
bool GridWidget::readReference(int referenceIndex)
{
    GridWidgetItem reference(&m_cells->at(referenceIndex));
    return reference.luminance(m_greyLevel, m_referenceLuminance) &&
           reference.colorTemperature(m_greyLevel, m_referenceColorTemperature) &&
           reference.uv(m_greyLevel, m_referenceU, m_referenceV);
}

void GridWidget::build()
{
    if (!m_cells || m_cells->isEmpty())
        return;
    // The middle of the list: 9 cells give index 4 and 25 give 12. This is the centre of the
    // screen when an odd grid is listed row by row.
    const int referenceIndex = (m_cells->size() - 1) / 2;
    const bool complete = readReference(referenceIndex);
    for (int i = 0; i < m_cells->size(); ++i) {
        const DisplayUniformityInfo::Cell& cell = m_cells->at(i);
        // A cell without this grey level has no place on the screen to show it at.
        const auto patch = cell.constFind(m_greyLevel);
        if (patch == cell.constEnd())
            continue;
        GridWidgetItem item(&cell);
        // A threshold left at its initial -1 is below any deviation, so even a difference of 0
        // would exceed it.
        item.setKelvinThreshold(m_kelvinThreshold);
        item.setLuminanceThreshold(m_luminanceThreshold);
        item.setUVThreshold(m_uvThreshold);
        item.setReference(i == referenceIndex);
        // The reference is passed on whole or not at all; without it the difference lines read
        // "n/a".
        if (complete) {
            item.setReferenceLuminance(m_referenceLuminance);
            item.setReferenceColorTemperature(m_referenceColorTemperature);
            item.setReferenceUV(m_referenceU, m_referenceV);
        }
        addCell(item, patch->location().row(), patch->location().column());
    }
}

void GridWidget::addCell(GridWidgetItem& item, int row, int column)
{
    auto* frame = new QFrame(this);
    auto* box = new QVBoxLayout(frame);
    // A narrow inset keeps three tiles of the longest labels (German "Leuchtdichte % ∆:") beside the
    // page's controls in the smallest window.
    box->setContentsMargins(kTileInset, kTileInset, kTileInset, kTileInset);
    box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The map sorts by key, so the lines appear in the order of their translated labels, not of
    // the value kinds.
    QMap<QString, QString> lines;
    item.resultLines(m_valueKinds, m_greyLevel, lines);
    for (auto line = lines.constBegin(); line != lines.constEnd(); ++line) {
        // Inside the loop this name hides the row parameter, which is used again for the tile's
        // position below.
        auto* row = new QHBoxLayout;
        row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(lineLabel(line.key(), Qt::AlignLeft, frame));
        row->addWidget(lineLabel(line.value(), Qt::AlignRight, frame));
        row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        box->addLayout(row);
    }
    box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The style must be read after resultLines(), which sets the tint while it works out the
    // differences.
    frame->setStyleSheet(item.styleSheet());
    m_layout->addWidget(frame, row, column);
}
