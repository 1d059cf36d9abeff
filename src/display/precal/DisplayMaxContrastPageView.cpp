/*
 * Supplies the title and instruction of the maximum contrast page; the controller name is left
 * empty because its model reports that it measures nothing.
 */
#include "display/precal/DisplayMaxContrastPageView.h"

#include "display/precal/DisplayMaxContrastPageModel.h"

DisplayMaxContrastPageView::DisplayMaxContrastPageView(DisplayMaxContrastPageModel* model, QWidget* parent)
    : PreCalPageView(model, tr("Contrast"), std::string(), parent)
{
}

QString DisplayMaxContrastPageView::instructionText() const
{
    return tr("Set the contrast of your display to its maximum using your display's control panel.");
}
