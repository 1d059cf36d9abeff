/*
 * Measures the white of another display in a patch window that is created on first use and then
 * kept. Showing the window enables Measure, and finishing it or showing the page anew disables it.
 * A measurement request first compares the unit's calibration key with the one recorded for the
 * screen under the patch, and reaches the base only when they match.
 */
#include "display/pages/LumettoSecondDisplay.h"
#include "display/pages/DisplayPatchMeasureDelegate.h"

#include "devices/DisplaySelector.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

LumettoSecondDisplay::LumettoSecondDisplay(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : LumettoDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("secondDisplay"),
                                    QStringLiteral(":/deviceimages/Lumetto/Lumetto-DisplayCal_White_sm.png"),
                                    parent)
{
    measureText()->setText(taskInstruction());
}

LumettoSecondDisplay::~LumettoSecondDisplay()
{
    // The window exists only if the user has asked for the patch at least once.
    if (m_whitePatch) {
        m_whitePatch->hide();
        delete m_whitePatch;
    }
}

std::string LumettoSecondDisplay::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

QString LumettoSecondDisplay::taskInstruction() const
{
    const DisplayPatchMeasureDelegate* delegate = measureDelegate();
    // A text supplied by the delegate takes precedence; the built-in one serves when there is no
    // delegate or its text is empty.
    if (delegate && !delegate->instructionText.isEmpty()) {
        return delegate->instructionText;
    }
    return tr("Click the White Patch button and drag the white patch window to the target display. Mount the "
              "device in the center of the white patch window and click the Measure button.");
}

void LumettoSecondDisplay::showMeasurementPage()
{
    LumettoDisplayMeasurementBase::showMeasurementPage();
    KcCT::ColorValue* found = nullptr;
    measurementStack()->setCurrentWidget(measurement().getColorValue(0, found) ? shoeSolePage()
                                                                               : instructionMeasurePage());
}

bool LumettoSecondDisplay::patchWindowShown() const
{
    return m_whitePatch && m_whitePatch->isVisible();
}

// Measure follows the patch window: there is nothing to read without it.
void LumettoSecondDisplay::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                         const std::string& mode)
{
    LumettoDisplayMeasurementBase::deviceControllerDidChangeMode(controller, mode);
    // Must follow the base call, which sets the same button from the mode alone.
    measureButton()->setEnabled(patchWindowShown());
}

void LumettoSecondDisplay::onWhitePatch()
{
    // The connection is made together with the window, so showing the patch repeatedly does not
    // connect the slot twice.
    if (!m_whitePatch) {
        m_whitePatch = createPatchWindow();
        connect(m_whitePatch, &QDialog::finished, this, &LumettoSecondDisplay::onWhitePatchFinished);
    }
    m_whitePatch->show();
    measureButton()->setEnabled(true);
}

void LumettoSecondDisplay::onWhitePatchFinished(int)
{
    measureButton()->setEnabled(false);
}

// The unit reads the display through that display's matrix; a switch comes first, and the user
// measures again once it is done.
void LumettoSecondDisplay::onTakeMeasurement()
{
    // The screen is looked up on each request because the user may have dragged the patch since
    // the last one; -1 stands for no visible patch.
    const int screen = patchWindowShown() ? QApplication::desktop()->screenNumber(m_whitePatch) : -1;
    CorvaneDevice::LumettoDeviceController* controller = lumettoController();
    if (!controller) {
        return;
    }
    const std::string current = controller->currentCalibrationKey();
    const std::string wanted = DisplaySelector::getInstance()->calibrationMatrix(screen).toStdString();
    if (current != wanted) {
        controller->selectCalibration(wanted);
        // No reading is taken on this click. If the unit holds key A and the screen needs B, this
        // click selects B, and a later one measures once the unit reports B as current.
        return;
    }
    LumettoDisplayMeasurementBase::onTakeMeasurement();
}

void LumettoSecondDisplay::showEvent(QShowEvent* event)
{
    // The page hides the patch when it is hidden itself, so it comes back with Measure disabled
    // until the patch is shown again.
    measureButton()->setEnabled(false);
    LumettoDisplayMeasurementBase::showEvent(event);
}

void LumettoSecondDisplay::hideEvent(QHideEvent* event)
{
    if (patchWindowShown()) {
        // The patch is a window of its own, so it is hidden explicitly when the page goes.
        m_whitePatch->hide();
    }
    LumettoDisplayMeasurementBase::hideEvent(event);
}
