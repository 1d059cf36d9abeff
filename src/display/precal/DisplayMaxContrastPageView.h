/*
 * Declares the instruction-only contrast page, which adds just its text to the common page view.
 */
#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayMaxContrastPageModel;

class DisplayMaxContrastPageView : public PreCalPageView
{
    Q_OBJECT

public:
    explicit DisplayMaxContrastPageView(DisplayMaxContrastPageModel* model, QWidget* parent = nullptr);

private:
    QString instructionText() const override;
};
