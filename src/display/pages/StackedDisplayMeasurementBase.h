#pragma once

#include "display/pages/DeviceDisplayMeasurementBase.h"

#include <QPixmap>

class QDialog;
class QLabel;
class ReflectionContainerWidget;
namespace KcCT {
class YxyColorValue;
}

// The page layout the spectrophotometer and colorimeter panels share: a
// calibration page with a picture and its instruction, a measurement page that
// shows what to do next or the reading, and the page for an instrument that
// cannot measure the panel's kind at all.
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

    QStackedWidget* measurementStack() const { return m_measurementStack; }
    QWidget* shoeSolePage() const { return m_shoeSolePage; }
    // A page of the measurement stack by its name, such as "illuminantPage".
    QWidget* measurementStackPage(const QString& name) const;
    QWidget* instructionMeasurePage() const { return m_instructionMeasurePage; }
    QLabel* calibrationText() const { return m_calibrationText; }
    QLabel* measureText() const { return m_measureText; }
    QWidget* errorPage() const { return m_errorPage; }

protected:
    // pageName names the pages of the task: "ambient", "secondDisplay" or "paperInBooth".
    StackedDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                  CorvaneDevice::DeviceStatusControlBase* status, std::string deviceName,
                                  const QString& pageName, QWidget* parent);
    // The pictures and texts to show now; a panel without pictures of its own answers empty ones.
    virtual Pictures currentPictures() const { return {}; }
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Refills the held reading from the first device measurement; false when that fails.
    bool holdFirst(const std::vector<CorvaneDevice::Measurement>& list);
    // Shows the reading's Yxy and lets the delegate judge it: accepted, copies of the values join the
    // held reading; refused, the held reading is emptied. The panel's buttons follow.
    bool judge(const KcCT::YxyColorValue& yxy, const QList<KcCT::ColorValue*>& keep);
    // The window of the patch the user drags onto the display to be measured, in the delegate's colour.
    QDialog* createPatchWindow();

private:
    struct TaskPageNames;

    // Builds one task's calibration and measurement pages; the panel's own task's widgets are kept.
    void buildTaskPages(const TaskPageNames& names, bool own);
    QWidget* addMeasurementPage(const QString& name);
    static void fitPicture(const QPixmap& picture, QLabel* label, ReflectionContainerWidget* container);
    void buildErrorPage();

    QStackedWidget* m_measurementStack;
    QWidget* m_instructionMeasurePage;
    QWidget* m_shoeSolePage;
    ReflectionContainerWidget* m_calibrationContainer;
    ReflectionContainerWidget* m_measurementContainer;
    QLabel* m_calibrationPicture;
    QLabel* m_measurementPicture;
    QLabel* m_calibrationText;
    QLabel* m_measureText;
    QWidget* m_errorPage;
};
