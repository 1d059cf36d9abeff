#include "printer/chartpages/TestChartViewRules.h"

#include "devices/MeasurementDevice.h"

#include <QWidget>

namespace {

constexpr int kPrintQA = 13;

} // namespace

bool TestChartViewRules::Facts::stripReader() const
{
    return device >= eNqScandor && device <= eNqScandor2Xl && workflowType != 5;
}

bool TestChartViewRules::Facts::mustSave() const
{
    return stripReader() && barcode && !saved;
}

const QList<TestChartViewRules::Rule>& TestChartViewRules::visibility()
{
    static const QList<Rule> rules = {
        {{"MModeWidget"}, [](const Facts& f) { return f.device == eTablix2 && f.workflowType != kPrintQA; }},
        {{"enableBarcodeWidget", "enableTightMarginsWidget", "lblHeaderLength", "headerLengthGss",
          "_unitLabelHeaderLength"},
         [](const Facts& f) { return f.stripReader(); }},
        {{"barcodeWarningIcon", "lblSaveSettings"}, [](const Facts& f) { return f.mustSave(); }},
        // Print QA prints no chart of its own; the other colour spaces print through their own pages.
        {{"_btnPrint"},
         [](const Facts& f) {
             return (f.colorSpace == 0 || f.colorSpace == 1) && f.workflowType != kPrintQA;
         }},
    };
    return rules;
}

const QList<TestChartViewRules::Rule>& TestChartViewRules::enabling()
{
    static const QList<Rule> rules = {
        {{"dscaBarCodeEnabledCheckBox"}, [](const Facts& f) { return !f.tightMargins; }},
        {{"_btnPrint", "_btnSaveAs"},
         [](const Facts& f) { return !f.mustSave() && f.canPrint && f.patches > 7; }},
    };
    return rules;
}

const QStringList& TestChartViewRules::hiddenInEditionOptimization()
{
    static const QStringList names = {"_deviceSetupWidget", "deviceSetupLine",   "deviceSetupWidget",
                                      "_pageSetupWidget",   "paperSetupLine",    "paperSetupWidget",
                                      "_patchLayoutWidget", "patchLayoutWidget", "paperSetupLine_2",
                                      "_unitsWidget",       "paperSetupLine_3"};
    return names;
}

void TestChartViewRules::apply(QWidget& page, const Facts& facts)
{
    for (const Rule& rule : visibility()) {
        const bool shown = rule.holds(facts);
        for (const QString& name : rule.controls) {
            if (auto* widget = page.findChild<QWidget*>(name))
                widget->setVisible(shown);
        }
    }
    for (const Rule& rule : enabling()) {
        const bool enabled = rule.holds(facts);
        for (const QString& name : rule.controls) {
            if (auto* widget = page.findChild<QWidget*>(name))
                widget->setEnabled(enabled);
        }
    }
}
