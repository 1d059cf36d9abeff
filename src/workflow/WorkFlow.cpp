#include "workflow/WorkFlow.h"

#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowEnvironment.h"

#include "logging/LogLocation.h"
#include "workflow/WorkflowModel.h"

#include "base/Exception.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"

#include <QApplication>

WorkFlow* WorkFlow::s_current = nullptr;
eWorkflowType WorkFlow::s_currentType = eWorkflowType::Unknown;

WorkFlow::WorkFlow(eWorkflowType type)
{
    s_currentType = type;
    if (type == eWorkflowType::PrinterProfileOptimization) {
        m_labelA = tr("Measurements");
        m_labelB = tr("Profile");
    } else if (type == eWorkflowType::DataAnalysis) {
        m_labelA = tr("Data set A");
        m_labelB = tr("Data set B");
    } else {
        m_labelA = tr("Measurements");
        m_labelB = tr("Reference");
    }
}

WorkFlow::~WorkFlow()
{
    if (s_current == this)
        s_current = nullptr;
}

WorkFlow* WorkFlow::getInstance()
{
    if (!s_current)
        throw Exception(
            QString("[%1] WorkFlow::getInstance: No WorkFlow object.").arg(TINTORRA_LOG_LOCATION));
    return s_current;
}

bool WorkFlow::hasInstance()
{
    return s_current != nullptr;
}

WorkFlow* WorkFlow::switchTo(eWorkflowType type)
{
    if (s_current) {
        s_current->disconnectPages();
        delete s_current;
    }
    s_current = WorkflowEnvironment::instance().makeWorkflow(type);
    if (s_current) {
        s_current->enter();
        s_current->connectPages();
    }
    return s_current;
}

eWorkflowType WorkFlow::currentType()
{
    return s_currentType;
}

// A plain workflow has no file of its own: reporting success here would tell
// the user a workflow was saved or opened when nothing was written or read.
bool WorkFlow::saveWorkflow(const QString&, QMap<QString, QString>&)
{
    return false;
}

bool WorkFlow::saveCustomAttributes(QMap<QString, QString>&)
{
    return true;
}

bool WorkFlow::loadWorkflow(const QString&, QMap<QString, QString>&)
{
    return false;
}

bool WorkFlow::loadCustomAttributes(QMap<QString, QString>&)
{
    return true;
}

bool WorkFlow::hasImportButton(eWorkflowStep) const
{
    return false;
}

QString WorkFlow::defineChartPageName() const
{
    return "Workflow";
}

bool WorkFlow::checkChart(WorkflowChart& chart)
{
    return checkChartColorSpace(chart) && checkPatchSize(chart);
}

bool WorkFlow::checkChartColorSpace(const WorkflowChart& chart)
{
    const int colorSpace = chart.colorSpace();
    if (colorSpace >= ColorSpaceRGB && colorSpace <= ColorSpaceCMYKPlus4)
        return true;
    showCritical(tr("Cannot import this file.\n\nColorspace setting not found or not supported."));
    return false;
}

bool WorkFlow::checkPatchSize(const WorkflowChart& chart)
{
    if (s_currentType != eWorkflowType::PatchSetEditor &&
        (chart.patchWidth() < 0.01 || chart.patchHeight() < 0.01)) {
        showInformation(
            tr("This file does not contain patch size information.\n\nDefault values for the patch "
               "size will be applied.\nAll patches will be imported, but the layout on the page may "
               "change."));
    }
    return true;
}

void WorkFlow::enter() {}

void WorkFlow::connectPages() {}

void WorkFlow::disconnectPages() {}

bool WorkFlow::requireWorkflowColorSpace(WorkflowChart& chart)
{
    const TestChartColorSpace wanted = WorkflowModel::colorSpace();
    TestChartColorSpace found = chart.colorSpace();
    if (found == ColorSpaceNone)
        found = chart.patchColorSpace();
    if (found == ColorSpaceNone) {
        if (!confirmChartColorSpace(wanted))
            throw Exception("Command canceled.");
        found = wanted;
        chart.setColorSpace(wanted);
    }
    if (found == wanted)
        return true;
    showCritical(
        tr("Chart not loaded.\n\nChart colorspace (%1) does not match the current workflow colorspace (%2).")
            .arg(colorSpaceName(found), colorSpaceName(wanted)));
    throw Exception("Command canceled.");
}

bool WorkFlow::confirmChartColorSpace(TestChartColorSpace colorSpace)
{
    return askQuestion(
        tr("The colorspace of this workflow is set to %1.\nThe chart does not contain a colorspace "
           "setting.\nDoes it contain measurements of %1 patches?")
            .arg(colorSpaceName(colorSpace)));
}

QString WorkFlow::colorSpaceName(TestChartColorSpace colorSpace)
{
    switch (colorSpace) {
    case ColorSpaceNone:
        return tr("Please select...");
    case ColorSpaceRGB:
        return tr("RGB");
    case ColorSpaceCMYK:
        return tr("CMYK");
    case ColorSpaceCMYKPlus1:
    case ColorSpaceCMYKPlus2:
    case ColorSpaceCMYKPlus3:
    case ColorSpaceCMYKPlus4:
        return tr("CMYK + %1").arg(colorSpace - ColorSpaceCMYK);
    }
    return QString();
}

// The arrow cursor replaces any wait cursor while the box waits for the user.
namespace {
int showBox(NativeMessageBox::eKind kind, const QString& text, QMessageBox::StandardButtons buttons)
{
    OverrideCursor arrow(Qt::ArrowCursor);
    return NativeMessageBox(kind, QCoreApplication::applicationName(), text, buttons,
                            QApplication::activeWindow())
        .exec();
}
} // namespace

void WorkFlow::showInformation(const QString& text)
{
    showBox(NativeMessageBox::Information, text, QMessageBox::Ok);
}

void WorkFlow::showWarning(const QString& text)
{
    showBox(NativeMessageBox::Warning, text, QMessageBox::Ok);
}

void WorkFlow::showCritical(const QString& text)
{
    showBox(NativeMessageBox::Critical, text, QMessageBox::Ok);
}

bool WorkFlow::askQuestion(const QString& text)
{
    return showBox(NativeMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
