#pragma once

#include "display/pages/DeviceDisplayMeasurementBase.h"

#include <QPixmap>

class QDialog;
class QLabel;
class ReflectionContainerWidget;
namespace KcCT {
class YxyColorValue;
}

// What the spectrophotometer and colorimeter panels share: of the form's task
// pages, the panel's own task shows its pictures and instructions on the
// calibration page and on the measurement page, which shows what to do next
// or, once measured, the reading.
class StackedDisplayMeasurementBase : public DeviceDisplayMeasurementBase
{
    Q_OBJECT

public:
    // What a panel shows for the task.
    struct Pictures
    {
        QString calibration;
        QString measurement;
        QString calibrationText;
        QString measureText;
    };

    void refreshImages() override;

    QWidget* instructionMeasurePage() const { return m_instructionMeasurePage; }
    QLabel* calibrationText() const { return m_calibrationText; }
    QLabel* measureText() const { return m_measureText; }

protected:
    // pageName names the pages of the task: "ambient", "secondDisplay" or "paperInBooth".
    StackedDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                  CorvaneDevice::DeviceStatusControlBase* status, std::string deviceName,
                                  const QString& pageName, QWidget* parent);
    // The pictures and texts to show now; a panel without pictures of its own answers empty ones.
    virtual Pictures currentPictures() const { return {}; }
    // Whether the reading is light from a display or a booth, whose Y is a luminance in cd/m²; a
    // reflective reading has none.
    virtual bool readsLuminance() const { return true; }
    void showEvent(QShowEvent* event) override;
    // Refills the held reading from the first device measurement; false when that fails.
    bool holdFirst(const std::vector<CorvaneDevice::Measurement>& list);
    // Shows the reading's Yxy and lets the delegate judge it: accepted, copies of the values join the
    // held reading; refused, the held reading is emptied. The panel's buttons follow.
    bool judge(const KcCT::YxyColorValue& yxy, const QList<KcCT::ColorValue*>& keep);
    // The window of the patch the user drags onto the display to be measured, in the delegate's colour.
    QDialog* createPatchWindow();

private:
    struct TaskPageNames;

    // Takes the task's pages of the form: the own task's pages are shown and get their pictures, the
    // other tasks' pages claim no room.
    void takeTaskPages(const TaskPageNames& names, bool own);
    static void fitPicture(const QPixmap& picture, QLabel* label, ReflectionContainerWidget* container);

    QWidget* m_instructionMeasurePage;
    ReflectionContainerWidget* m_calibrationContainer;
    ReflectionContainerWidget* m_measurementContainer;
    QLabel* m_calibrationPicture;
    QLabel* m_measurementPicture;
    QLabel* m_calibrationText;
    QLabel* m_measureText;
};
