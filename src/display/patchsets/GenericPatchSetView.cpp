/*
 * Draws a model's patches into a graphics scene and scales the view to them. A change signal from
 * the model leads to onUpdateView(), which redraws, schedules a fit and passes the list on through
 * sgViewPatchesChanged. The patches stay in the model; this class only hands out a reference to
 * them.
 */
#include "display/patchsets/GenericPatchSetView.h"

#include "display/patchsets/BasePatchSetModel.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>
#include <QVBoxLayout>

GenericPatchSetView::GenericPatchSetView(BasePatchSetModel* model, QWidget* parent)
    : BasePatchSetView(parent), m_model(model), m_scene(new QGraphicsScene(this)),
      m_graphicsView(new QGraphicsView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_graphicsView);
    setupView(m_scene, m_graphicsView);
    connect(m_model, &BasePatchSetModel::sgPatchesChanged, this, &GenericPatchSetView::onUpdateView);
}

GenericPatchSetView::~GenericPatchSetView()
{
    // The view goes before the scene it displays. Deleting a child also removes it from its
    // parent, so QWidget's destructor does not delete either again.
    delete m_graphicsView;
    delete m_scene;
}

KcCT::PatchList_t& GenericPatchSetView::patches()
{
    return m_model->patches();
}

void GenericPatchSetView::notifyPatchesChanged()
{
    emit sgViewPatchesChanged(m_model->patchSetName(), patches());
}

void GenericPatchSetView::onUpdateView()
{
    drawPatches(m_graphicsView);
    QTimer::singleShot(200, this, &GenericPatchSetView::resizeView);
    notifyPatchesChanged();
}

void GenericPatchSetView::resizeView()
{
    // The graphics view takes its new size from the layout after this widget's resize.
    QTimer::singleShot(0, this, [this] {
        const QRectF drawn = m_scene->itemsBoundingRect();
        // With 10000 x 2000 of swatches in a 1000 x 200 view, the full square scales by about 0.02
        // and the swatches come out 200 wide; fitting the drawn area scales by about 0.1 and fills
        // the 1000.
        m_graphicsView->fitInView(m_fitsToPatches && !drawn.isEmpty() ? drawn : QRectF(0, 0, 10000, 10000),
                                  Qt::KeepAspectRatio);
    });
}
