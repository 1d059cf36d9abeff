/*
 * Lays a group's target colours out as a square grid in a fixed-size scene. setupView must run
 * before drawPatches, which takes the scene from the view. Subclasses supply the patches and the
 * scaling, which a resize triggers through resizeView.
 */
#include "display/patchsets/BasePatchSetView.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "widgets/ColorSample.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <cmath>

namespace {

constexpr int kSceneSide = 10000;

} // namespace

BasePatchSetView::BasePatchSetView(QWidget* parent) : QWidget(parent) {}

int BasePatchSetView::swatchesPerRow(int n)
{
    // The extra one lets the square hold n patches although the root is cut down: 24 gives 4 + 1 =
    // 5 per row, 25 gives 6. For 0 it gives 1, so cellSize does not divide by zero.
    return int(std::sqrt(double(n))) + 1;
}

int BasePatchSetView::cellSize(int n)
{
    // Integer division rounds down, so a full row stays inside the scene: 25 patches give 10000 /
    // 6 = 1666, and six cells span 9996.
    return kSceneSide / swatchesPerRow(n);
}

void BasePatchSetView::resizeEvent(QResizeEvent*)
{
    resizeView();
}

void BasePatchSetView::setupView(QGraphicsScene* scene, QGraphicsView* view)
{
    view->setInteractive(true);
    view->setAlignment(Qt::AlignCenter);
    view->setFrameStyle(0);
    // The grid is always fitted whole into the view.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setBackgroundBrush(QBrush(Qt::transparent));
    scene->setSceneRect(0, 0, kSceneSide, kSceneSide);
    scene->setBackgroundBrush(QBrush(Qt::transparent));
    view->setScene(scene);
    view->setRenderHints(QPainter::Antialiasing);
}

void BasePatchSetView::drawPatches(QGraphicsView* view)
{
    QGraphicsScene* scene = view->scene();
    const KcCT::PatchList_t& list = patches();
    const int n = list.size();
    const int perRow = swatchesPerRow(n);
    const double cell = cellSize(n);
    scene->clear();
    int column = 0;
    int row = 0;
    for (int i = 0; i < n; ++i) {
        if (column >= perRow) {
            column = 0;
            ++row;
        }
        KcCT::Patch swatch;
        KcCT::ColorValue* target = nullptr;
        if (!list.at(i).firstTargetColor(target) || !target || !swatch.setTargetColor(*target)) {
            loggerForFile(Customization::mainLogFileName())
                ->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("BasePatchSetView::drawPatches(): Couldn't set target color %1.").arg(i));
            // The column has not advanced yet, so a patch without a usable target leaves no gap in
            // the grid.
            continue;
        }
        const QPointF position(column * cell, row * cell);
        ++column;
        auto* item = new ColorSample(swatch, int(cell), view);
        item->setPos(position);
        scene->addItem(item);
    }
}

void BasePatchSetView::showError(const QString& text)
{
    // Restored before the box opens, so the user does not face it with a wait cursor.
    QApplication::restoreOverrideCursor();
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(nullptr),
                                        Customization::instance()->applicationName(), text, QMessageBox::Ok,
                                        QMessageBox::Ok);
}
