#pragma once

#include "display/measurement/CalibrationMatrix.h"

#include "devices/LumettoDeviceControllerListener.h"
#include "records/display/measurement/DisplayInfo.h"

#include <QList>
#include <QWidget>

Q_DECLARE_METATYPE(DisplayInfo)

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

// The strip at the top of the display pages where the user picks the display
// to work on and, with the colorimeter, each display's technology type. The
// first selector made fills the process's display list; every selector keeps
// the current display in step with the user's pick or the screen it is shown
// on, and moves the main window to the screen of the display clicked.
class MultipleDisplaySelectorWidget : public QWidget, public CorvaneDevice::LumettoDeviceControllerListener
{
    Q_OBJECT

public:
    static constexpr int kPanelCount = 4;

    explicit MultipleDisplaySelectorWidget(QWidget* parent = nullptr);
    ~MultipleDisplaySelectorWidget() override;

    int displayCount() const { return m_displayCount; }
    QPushButton* displayButton(int panel) const { return m_panels[panel].button; }
    QLabel* nameLabel(int panel) const { return m_panels[panel].name; }
    QLabel* serialLabel(int panel) const { return m_panels[panel].serial; }
    QComboBox* technologyCombo(int panel) const { return m_panels[panel].matrix; }
    QPushButton* selectDisplayButton() const { return m_select; }

    // A, A, B, B become A, A(2), B, B(3): one counter for all names.
    static void makeDisplayNamesUnique(QList<DisplayInfo>& displays);
    static void moveMainWindowToScreen(QWidget* window, const QRect& area);
    void fillCalibrationMatrices(const QList<CalibrationMatrix>& matrices);

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveCalibrations(CorvaneDevice::DeviceController* controller,
                                                const std::vector<std::string>& internalKeys) override;
    void deviceControllerDidGoOffline() override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>&) override
    {
    }
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController*, bool, int) override {}
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string&) override {}
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidFail(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}

signals:
    void displaySelected(DisplayInfo di);
    void noDisplaysFound();

private slots:
    void onDeviceClicked(QAbstractButton* display);
    void onDisplaySelected(QString displayName);
    void on_selectDisplayButton_clicked(bool checked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Panel
    {
        QWidget* container = nullptr;
        QPushButton* button = nullptr;
        QLabel* name = nullptr;
        QLabel* serial = nullptr;
        QComboBox* matrix = nullptr;
    };

    void buildForm();
    void buildDisplayPanels();
    void clearCalibrationMatrices();
    void updateTechnologyTypeControls();
    void listenToColorimeter(bool on);
    void selectDisplayOfScreen(const QString& screenName);
    void onCalMatrixActivated(int position);
    bool findScreenGeometry(const QList<DisplayInfo>& displays, const QString& name, QRect& area);
    int panelsInUse() const;

    Panel m_panels[kPanelCount];
    QPushButton* m_select = nullptr;
    QWidget* m_displays = nullptr;
    QButtonGroup* m_group = nullptr;
    int m_displayCount = 0;
    bool m_listening = false;
};
