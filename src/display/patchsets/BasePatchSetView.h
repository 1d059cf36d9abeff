#pragma once

#include "colour/Patch.h"

#include <QWidget>

class QGraphicsScene;
class QGraphicsView;

// The base of the display patch-set group views: a group's patches as a square grid of colour
// swatches in a 10000 by 10000 scene that the view scales to its size.
class BasePatchSetView : public QWidget
{
    Q_OBJECT

public:
    explicit BasePatchSetView(QWidget* parent = nullptr);

    virtual KcCT::PatchList_t& patches() = 0;

    // The grid's swatches per row for n patches, and the side of one cell in scene units.
    static int swatchesPerRow(int n);
    static int cellSize(int n);
    // Ends the wait cursor and tells the user what went wrong.
    static void showError(const QString& text);
    // Prepares a scene of the grid's size for a view that always fits it whole.
    static void setupView(QGraphicsScene* scene, QGraphicsView* view);

signals:
    void sgViewPatchesChanged(QString patchSetName, KcCT::PatchList_t& patches);

public slots:
    virtual void onUpdateView() = 0;

protected slots:
    virtual void resizeView() = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawPatches(QGraphicsView* view);
};
