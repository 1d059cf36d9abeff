/*
 * Draws a patch group as a strip of ColorSample items in a single pass. The scene is cleared only
 * after the model, the column height and the group have been checked, so an early return there
 * keeps the previous strip. Each item sits at the position also written into its own copy of the
 * patch.
 */
#include "printer/patchsets/page/PatchSetScene.h"

#include "colour/ColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "widgets/ColorSample.h"

#include <QWidget>

namespace {

bool hasTarget(const KcCT::Patch& patch)
{
    KcCT::ColorValue* target = nullptr;
    return patch.firstTargetColor(target) && target;
}

void logMissingTarget(int index)
{
    patchSetLog()->error(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("PatchSetScene::drawPatchesByColumn(): Error getting targetColor at index %1.")
            .arg(index));
}

} // namespace

PatchSetScene::PatchSetScene(QObject* parent) : QGraphicsScene(parent) {}

void PatchSetScene::drawPatchesByColumn(const QString& group, int patchesPerColumn)
{
    if (!m_model || patchesPerColumn < 1)
        return;
    const KcCT::PatchList_t& patches = m_model->patches(group);
    if (patches.isEmpty())
        return;
    clear();
    if (!hasTarget(patches.first())) {
        logMissingTarget(0);
        return;
    }
    int column = 0;
    int row = 0;
    for (int i = 0; i < patches.size(); ++i) {
        // With patchesPerColumn 2, index 2 wraps to (3000, 0) and index 4 to (6000, 0).
        if (row == patchesPerColumn) {
            row = 0;
            ++column;
        }
        const QPointF at(column * kCell, row * kCell);
        ++row;
        if (!hasTarget(patches.at(i))) {
            logMissingTarget(i);
            return;
        }
        // The position is written into a copy, so the model's patch keeps its own location.
        KcCT::Patch copy = patches.at(i);
        copy.location().setPosition(at);
        auto* sample = new ColorSample(copy, kCell, m_view);
        sample->setPos(at);
        addItem(sample);
    }
}
