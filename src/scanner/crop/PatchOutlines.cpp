#include "scanner/crop/PatchOutlines.h"

#include "scanner/TargetImage.h"
#include "scanner/crop/GridItem.h"
#include "scanner/crop/ImageViewerScene.h"

namespace {

void addOutlines(ImageViewerScene& scene, const QList<QPoint>& quads)
{
    if (quads.isEmpty())
        return;
    auto* grid = new GridItem();
    grid->setPoints(quads);
    scene.addItem(grid);
}

// Outlines of an earlier extraction go first, so that a second signal for
// the same marks does not draw them twice.
void removeOutlines(ImageViewerScene& scene)
{
    for (QGraphicsItem* item : scene.items())
        if (item->type() == GridItem::Type) {
            scene.removeItem(item);
            delete item;
        }
}

} // namespace

bool markPatches(TargetImage& image, ImageViewerScene& scene)
{
    removeOutlines(scene);
    if (!image.extractPatches())
        return false;
    addOutlines(scene, image.patchQuads());
    addOutlines(scene, image.grayRampQuads());
    return true;
}
