/*
 * Ties the clip test page to its model: when the model signals that the test is complete, the view
 * asks for the next page and hides itself, without a click from the user.
 */
#include "display/precal/DisplayContrastClipTestView.h"

#include "display/precal/DisplayContrastClipTestModel.h"

DisplayContrastClipTestView::DisplayContrastClipTestView(DisplayContrastClipTestModel* model,
                                                         std::string controllerName, QWidget* parent)
    : PreCalPageView(model, tr("Contrast Test"), std::move(controllerName), parent)
{
    connect(model, &DisplayContrastClipTestModel::sgClipTestComplete, this,
            &DisplayContrastClipTestView::onClipTestComplete);
}

void DisplayContrastClipTestView::onClipTestComplete()
{
    emit sgChangePage(NextPage);
    hidePage();
}
