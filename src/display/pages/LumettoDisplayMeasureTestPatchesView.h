#pragma once

#include "display/pages/DisplayMeasureTestPatchesView.h"

// The patch page with the colorimeter: two slow flashes of its LED tell a user who is not watching
// the screen that the patch run has ended.
class LumettoDisplayMeasureTestPatchesView : public DisplayMeasureTestPatchesView
{
    Q_OBJECT

public:
    using DisplayMeasureTestPatchesView::DisplayMeasureTestPatchesView;

    void finishMeasuring(bool success, const QString& message) override;
};
