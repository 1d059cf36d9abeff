/*
 * Supplies the paper task's mode, picture and text to the shared colorimeter panel, and opens on
 * the result page if a reading is already held.
 */
#include "display/pages/LumettoPaperInBooth.h"

#include "CorvaneDevice.h"

#include <QLabel>
#include <QStackedWidget>

LumettoPaperInBooth::LumettoPaperInBooth(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : LumettoDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("paperInBooth"),
                                    QStringLiteral(":/deviceimages/Lumetto/Lumetto-WhitePaper_sm.png"),
                                    parent)
{
    // Called from the constructor, the virtual function resolves to this class's version.
    measureText()->setText(taskInstruction());
}

std::string LumettoPaperInBooth::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

QString LumettoPaperInBooth::taskInstruction() const
{
    return tr(
        "Place your paper in the light booth. Point your device at the paper and click the Measure button.");
}

void LumettoPaperInBooth::showMeasurementPage()
{
    LumettoDisplayMeasurementBase::showMeasurementPage();
    KcCT::ColorValue* found = nullptr;
    // Only the presence of a value at index 0 counts; found itself is not used. The choice follows
    // the base call, which brings up the stack.
    measurementStack()->setCurrentWidget(measurement().getColorValue(0, found) ? shoeSolePage()
                                                                               : instructionMeasurePage());
}
