#pragma once

#include "display/pages/BaseDeviceView.h"

#include <QList>

class DisplayDDCPageModel;
class QLabel;
class QProgressBar;
namespace KcCT {
class RgbColorValue;
}

// The full-screen page of automatic display control: white over the whole
// screen while the monitor adjusts itself, and a status bar beneath it with
// what is being optimised, the step under way and its progress.
class DisplayDDCPageView : public BaseDeviceView
{
    Q_OBJECT

public:
    explicit DisplayDDCPageView(DisplayDDCPageModel* model, QWidget* parent = nullptr);

    void startPage() override;
    void showAndStart();
    void setStep(int step);
    void setProgress(int value);

    QString titleText() const;
    QString stepText() const;
    bool isStepShown() const;

signals:
    void sgCalibrationDone(eCalibrationResult result, int statusCode);

private slots:
    void onPreviousPageClicked() override;
    void onDisplayPatchForDDC(int red, int green, int blue);
    void onCalibrationDone(eCalibrationResult calResult, int statusCode);
    void onIsAppleDisplay(bool isApple, bool isContrastSupported);
    void onDisplayHasInternalLUTs(bool) {}
    void onDisplayColor(KcCT::RgbColorValue& rgbColorValue);

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hideAll();

    DisplayDDCPageModel* m_model;
    QLabel* m_titleLabel;
    QLabel* m_stepLabel;
    QProgressBar* m_progressBar;
    int m_stepCounter = 0;
    int m_stepCount = 5;
    QList<int> m_seenSteps;
};
