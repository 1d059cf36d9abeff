/*
 * Decides from a snapshot of chart facts which controls of the page are shown or enabled, and
 * fills its combo boxes. The conditions are lambdas without captures, kept in static tables that
 * are built on first use, so they can judge only by the facts passed in. apply walks the
 * visibility and enabling tables, while fill picks the row of one combo box. Controls are found by
 * object name and a name without a widget is passed over silently, so a control renamed in the
 * form drops out of its rule. Nothing here watches for changes: the caller has to pass new facts.
 */
#include "printer/chartpages/TestChartViewRules.h"

#include "devices/MeasurementDevice.h"
#include "records/charts/PaperFormats.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QWidget>

#include <cmath>

namespace {

// TestChartViewControls.cpp compares the workflow with the same number written out, so the two
// have to stay in step.
constexpr int kPrintQA = 13;

// Free functions have no tr of their own; the explicit context lets them share the translations of
// the page class.
QString pageText(const char* text)
{
    return QCoreApplication::translate("TestChartView", text);
}

QMap<int, QString> paperFormats(const TestChartViewRules::Facts& f)
{
    return PaperFormats::instance()->formats(f.unit != 0);
}

// Cuts off instead of rounding: 8.27 becomes 82.7, then 82, and shows as 8.2.
double truncatedToTenth(double value)
{
    return std::trunc(value * 10.0) / 10.0;
}

// The custom entry carries the page size it stands for, so that the list shows the size in use.
QStringList paperItems(const TestChartViewRules::Facts& f)
{
    QStringList items;
    // The name is a copy, so adding the size leaves the format map alone. The map yields its names
    // by ascending id, which sets the order of the list.
    for (QString name : paperFormats(f)) {
        if (name.contains(pageText(QT_TRANSLATE_NOOP("TestChartView", "Custom Paper Size"))))
            name += pageText(f.unit != 0 ? QT_TRANSLATE_NOOP("TestChartView", "  %1 x %2 mm")
                                         : QT_TRANSLATE_NOOP("TestChartView", "  %1 x %2 in"))
                        .arg(truncatedToTenth(f.paperWidth))
                        .arg(truncatedToTenth(f.paperHeight));
        items << name;
    }
    return items;
}

} // namespace

bool TestChartViewRules::Facts::stripReader() const
{
    // Relies on the order of the device enumerators: one inserted between these two counts as a
    // strip reader as well.
    return device >= eNqScandor && device <= eNqScandor2Xl && workflowType != 5;
}

bool TestChartViewRules::Facts::mustSave() const
{
    // While this holds, the barcode warning is visible and both printing and saving as an image
    // are disabled.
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
             // The default colour space of -1 matches neither value, so the button stays hidden
             // until a real one is set.
             return (f.colorSpace == 0 || f.colorSpace == 1) && f.workflowType != kPrintQA;
         }},
        {{"_btnSaveAs"}, [](const Facts& f) { return f.offersImageSave; }},
    };
    return rules;
}

const QList<TestChartViewRules::Rule>& TestChartViewRules::enabling()
{
    // More than 7 patches are needed: 7 leave both buttons disabled, 8 enable them if the other
    // two conditions hold. Tight margins lock the barcode check box without changing its tick.
    static const QList<Rule> rules = {
        {{"dscaBarCodeEnabledCheckBox"}, [](const Facts& f) { return !f.tightMargins; }},
        {{"_btnPrint", "_btnSaveAs"},
         [](const Facts& f) { return !f.mustSave() && f.canPrint && f.patches > 7; }},
    };
    return rules;
}

const QStringList& TestChartViewRules::hiddenInEditionOptimization()
{
    // apply does not read this list; hiding these sections is up to the caller.
    static const QStringList names = {"_deviceSetupWidget", "deviceSetupLine",   "deviceSetupWidget",
                                      "_pageSetupWidget",   "paperSetupLine",    "paperSetupWidget",
                                      "_patchLayoutWidget", "patchLayoutWidget", "paperSetupLine_2",
                                      "_unitsWidget",       "paperSetupLine_3"};
    return names;
}

const QList<TestChartViewRules::Fill>& TestChartViewRules::fills()
{
    static const QList<Fill> table = {
        {"deviceTypeComboBox",
         [](const Facts& f) -> QStringList {
             return measurementDeviceChoices(eWorkflowType(f.workflowType)).values();
         },
         [](const Facts& f) {
             // An instrument that this workflow does not offer gives an empty text, so no entry is
             // selected by name.
             return measurementDeviceChoices(eWorkflowType(f.workflowType))
                 .value(static_cast<MeasurementDevice>(f.pageDevice));
         },
         false},
        {"paperFormatComboBox", paperItems,
         [](const Facts& f) { return paperFormats(f).value(f.paperFormat); }, false},
        {"paperDimensionUnitsComboBox",
         [](const Facts&) -> QStringList { return lengthUnitNames().values(); },
         [](const Facts& f) { return lengthUnitNames().value(f.unit); }, true},
    };
    return table;
}

void TestChartViewRules::fill(QWidget& page, const Facts& facts, const QString& combo)
{
    auto* box = page.findChild<QComboBox*>(combo);
    for (const Fill& row : fills()) {
        if (row.combo != combo || !box)
            continue;
        // Old entries have to go first, since addItems appends to what is there.
        box->clear();
        box->addItems(row.items(facts));
        const QString current = row.current(facts);
        // Without a match, the box stays on its first entry, which Qt selects when items enter an
        // empty combo box. With addMissingFirst the text is inserted at 0 and selected.
        int index = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0 && row.addMissingFirst) {
            box->insertItem(0, current);
            index = 0;
        }
        if (index >= 0)
            box->setCurrentIndex(index);
    }
}

void TestChartViewRules::apply(QWidget& page, const Facts& facts)
{
    // Widgets are set both ways, so a control hidden by an earlier call comes back once its rule
    // holds.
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
