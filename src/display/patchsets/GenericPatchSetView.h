#pragma once

#include "display/patchsets/BasePatchSetView.h"

class BasePatchSetModel;

// Any display patch-set group in one graphics view that fills the widget.
class GenericPatchSetView : public BasePatchSetView
{
    Q_OBJECT

public:
    explicit GenericPatchSetView(BasePatchSetModel* model, QWidget* parent = nullptr);
    ~GenericPatchSetView() override;

    KcCT::PatchList_t& patches() override;
    void notifyPatchesChanged();
    QGraphicsScene* scene() const { return m_scene; }
    // Fits the swatches drawn rather than the whole square, so that a short list fills the width.
    void setFitsToPatches(bool on) { m_fitsToPatches = on; }

public slots:
    void onUpdateView() override;

protected slots:
    void resizeView() override;

private:
    BasePatchSetModel* m_model;
    QGraphicsScene* m_scene;
    QGraphicsView* m_graphicsView;
    bool m_fitsToPatches = false;
};
