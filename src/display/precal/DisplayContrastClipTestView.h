#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayContrastClipTestModel;

// Measures white and grey by itself and moves on when the test is done.
class DisplayContrastClipTestView : public PreCalPageView
{
    Q_OBJECT

public:
    DisplayContrastClipTestView(DisplayContrastClipTestModel* model, std::string controllerName,
                                QWidget* parent = nullptr);

private slots:
    void onClipTestComplete();

private:
    QString instructionText() const override { return QString(); }
};
