/*
 * Lays patches out as square samples in a scene of fixed size, which fitView() scales to the view.
 * draw() clears the scene first, so it can be called again for a new list. Its column count and
 * cell size both derive from columnsFor() with the same patch count, which keeps them in step.
 */
#include "widgets/SquarePatchGrid.h"

#include "widgets/ColorSample.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <cmath>

namespace SquarePatchGrid {

namespace {

const QRectF kSquare(0, 0, 10000, 10000);

// For 10 patches the root 3.16 is cut to 3, giving 4 columns. The square of the result is always
// above the count, so there are never more rows than columns; the added 1 also keeps cellSize()
// from dividing by zero when there are no patches.
int columnsFor(int count)
{
    return static_cast<int>(std::sqrt(static_cast<double>(count))) + 1;
}

} // namespace

void prepareView(QGraphicsScene* scene, QGraphicsView* view)
{
    view->setInteractive(true);
    view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::black);
    view->setRenderHint(QPainter::Antialiasing);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scene->setSceneRect(kSquare);
    scene->setBackgroundBrush(Qt::transparent);
    view->setScene(scene);
}

void fitView(QGraphicsView* view)
{
    view->fitInView(kSquare, Qt::KeepAspectRatio);
}

int cellSize(int count)
{
    return 10000 / columnsFor(count);
}

QList<ColorSample*> draw(QGraphicsScene* scene, const KcCT::PatchList_t& patches, QObject* view,
                         const std::function<void(int index)>& missing)
{
    // Deletes the samples of an earlier call, so pointers from its returned list must no longer be
    // used.
    scene->clear();
    QList<ColorSample*> samples;
    // Patches without a target are counted here too; skipping them leaves cells free at the end,
    // not gaps between samples.
    const int columns = columnsFor(patches.size());
    const int cell = cellSize(patches.size());
    int column = 0;
    int row = 0;
    for (int i = 0; i < patches.size(); ++i) {
        KcCT::ColorValue* target = nullptr;
        if (!patches.at(i).firstTargetColor(target) || !target) {
            if (missing)
                missing(i);
            continue;
        }
        if (column == columns) {
            column = 0;
            ++row;
        }
        const QPointF at(column * cell, row * cell);
        ++column;
        KcCT::Patch copy;
        copy.setTargetColor(*target);
        copy.location().setPosition(at);
        auto* sample = new ColorSample(copy, cell, view);
        sample->setPos(at);
        // The scene takes ownership of the sample; the returned list only refers to it.
        scene->addItem(sample);
        samples.append(sample);
    }
    return samples;
}

} // namespace SquarePatchGrid
