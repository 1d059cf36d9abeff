// The printer, colour space, chart size, paper and unit choices of the Tavik chart page.
#include "printer/tavikpages/TavikTestChartView.h"

#include "ui_TavikTestChartForm.h"

#include "os/PrinterList.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/TavikTestChartTypes.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "workflow/WorkflowModel.h"

#include <QKeyEvent>

QString TavikTestChartView::remotePrinterEntry(const QString& colorSpaceName)
{
    return tr("Remote Printer (%1)").arg(colorSpaceName);
}

// With no printers the list gives way to a label and the second chart's print step loses its green
// mark. The items already in cbPrinter are not cleared in that case.
void TavikTestChartView::fillPrinterList()
{
    const QStringList names =
        m_clientPrinterMode ? printers()->getClientPrinterNames() : printers()->getPrinterNames();
    if (names.isEmpty()) {
        m_form->lblPrinterName->setText(tr("No printers found"));
        m_form->lblPrinterName->show();
        m_form->cbPrinter->hide();
        emit sgWorkflowStepSetGreen(eWorkflowStep::SecondChartPrint, false);
    } else {
        m_form->cbPrinter->clear();
        addPrinterItems(names);
    }
    // A name the model already holds is kept, even if the list lacks it. On an empty list
    // currentIndex() is -1, printerNameAt() gives an empty string and the model's name stays
    // empty.
    if (m_chartModel->printerName().isEmpty())
        m_chartModel->setPrinterName(printerNameAt(m_form->cbPrinter->currentIndex()));
}

// The visible text may differ from the system's name, so the real name travels as item data. The
// remote entries are added elsewhere without data, which is why the lookups below fall back to the
// text.
void TavikTestChartView::addPrinterItems(const QStringList& printerNames)
{
    for (const QString& name : printerNames)
        m_form->cbPrinter->addItem(os::PrinterList::shownName(name), name);
}

// Accepts a real name as well as a shown one. Data is searched first, so a real name wins over an
// equal shown text of another entry; -1 means neither was found.
int TavikTestChartView::printerIndex(const QString& name) const
{
    const int own = m_form->cbPrinter->findData(name);
    return own >= 0 ? own : m_form->cbPrinter->findText(name);
}

// Entries without data, such as the remote ones, are named by their text. An index of -1 gives an
// empty string.
QString TavikTestChartView::printerNameAt(int index) const
{
    const QString own = m_form->cbPrinter->itemData(index).toString();
    return own.isEmpty() ? m_form->cbPrinter->itemText(index) : own;
}

// Turns the shown text that cbPrinter reports into the real name. A name that is not in the list
// comes back unchanged, so a remote entry can be passed in before it has been added.
QString TavikTestChartView::printerNameOf(const QString& name) const
{
    const int index = printerIndex(name);
    return index < 0 ? name : printerNameAt(index);
}

// A name missing from the list leaves the present selection alone. QComboBox emits activated only
// on user action, so selecting here does not run on_cbPrinter_activated again.
void TavikTestChartView::selectPrinter(const QString& printerName)
{
    const int index = printerIndex(printerName);
    if (index >= 0)
        selectPrinterIndex(index);
}

void TavikTestChartView::markLaterStepsNotDone()
{
    for (eWorkflowStep step : {eWorkflowStep::Measurement, eWorkflowStep::SecondChartPrint,
                               eWorkflowStep::SecondChartMeasurement, eWorkflowStep::IccProfile})
        emit sgWorkflowStepSetGreen(step, false);
}

// Also called directly by the remote printing check box, which sets the remote flag beforehand.
// The flag decides here whether the name is remembered as the remote or the local printer.
void TavikTestChartView::on_cbPrinter_activated(const QString& chosen)
{
    const QString printerName = printerNameOf(chosen);
    PalvixSettings* settings = PalvixSettings::instance();
    if (settings->remotePrintingEnabled())
        settings->setRemotePrinterName(printerName);
    else
        settings->setLocalPrinterName(printerName);
    const eWorkflowType type = WorkflowModel::workflowType();
    if (type == eWorkflowType::TavikPrinterProfile || type == eWorkflowType::TavikBWPrinterProfile) {
        const bool simple = ChartEnvironment::current()->isSimpleEdition();
        m_form->colorSpaceWidget->setVisible(simple);
        m_form->chooseColorSpaceWidget->setVisible(!simple);
    }
    if (!printerName.isEmpty()) {
        const QString remoteCmyk = remotePrinterEntry(QStringLiteral("CMYK"));
        const QString remoteRgb = remotePrinterEntry(QStringLiteral("RGB"));
        // The remote CMYK entry is recognised by its text, so it has to be built by
        // remotePrinterEntry() wherever it is added or compared. Other names are looked up in the
        // printer list.
        const bool cmyk = printerName == remoteCmyk || printers()->isCMYKPrinter(printerName);
        bool colorSpaceChanged = false;
        // Choosing a remote entry again always counts as a change.
        if (cmyk && (m_chartColorSpace != 1 || printerName == remoteCmyk)) {
            m_chartColorSpace = 1;
            colorSpaceChanged = true;
        } else if (!cmyk && (m_chartColorSpace != 0 || printerName == remoteRgb)) {
            m_chartColorSpace = 0;
            colorSpaceChanged = true;
        }
        updateColorSpaceIcon();
        // The colour space must reach the workflow before applyChartSize() runs, because that
        // reads WorkflowModel::colorSpace().
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(m_chartColorSpace));
        // When the user picks an entry the list has already moved to it, so the comparison with
        // the model is what detects the change. The list comparison matters for calls made from
        // code.
        const bool printerChanged = printerNameAt(m_form->cbPrinter->currentIndex()) != printerName ||
                                    m_chartModel->printerName() != printerName;
        if (printerChanged) {
            m_chartModel->setPrinterName(printerName);
            emit sgPrinterNameChanged();
        }
        // Going from one local CMYK printer to another leaves m_chartColorSpace at 1 and
        // colorSpaceChanged false, so the chart size in use is kept. With RGB the size is applied
        // on each choice.
        if (m_chartColorSpace == 0 || colorSpaceChanged)
            applyChartSize(m_chartColorSpace == 1);
        m_patchSetModel->updateForWorkflowType(colorSpaceChanged || printerChanged);
    } else {
        layOutWithoutPrinter();
    }
    selectPrinter(printerName);
    markLaterStepsNotDone();
    emit sgPrinterNameChanged();
}

// The colour space comes from the workflow instead of a printer; a value other than 0 counts as
// CMYK.
void TavikTestChartView::layOutWithoutPrinter()
{
    m_chartColorSpace = WorkflowModel::colorSpace() == 0 ? 0 : 1;
    updateColorSpaceIcon();
    applyChartSize(m_chartColorSpace == 1);
    m_patchSetModel->updateForWorkflowType(true);
}

void TavikTestChartView::updateColorSpaceIcon()
{
    const QString file = m_chartColorSpace == 1 ? QStringLiteral("CMYK.png") : QStringLiteral("RGB.png");
    m_form->lblColorSpace->setPixmap(QPixmap(Customization::instance()->imageFolder() + file));
}

// Both maps are built on the first call and kept for the life of the program, so the returned
// reference stays valid. The mode is checked on each call and may change in between.
const QMap<int, QString>& TavikTestChartView::chartSizeNames() const
{
    static const QMap<int, QString> normal = tavikChartSizeNames();
    static const QMap<int, QString> client = clientPrinterChartSizeNames();
    return m_clientPrinterMode ? client : normal;
}

// An unknown or empty name gives 0, which cannot be told apart from a real key 0.
int TavikTestChartView::chartSizeKey(const QString& name) const
{
    return chartSizeNames().key(name, 0);
}

// The size starts at 0, or at 1 in the simple edition with a colour space other than RGB. If the
// size choice is offered and the chart is CMYK, the list's current text overrides both: a text
// with key 3 selects 3, an empty list selects 0.
void TavikTestChartView::applyChartSize(bool cmyk)
{
    int size = 0;
    if (ChartEnvironment::current()->isSimpleEdition() && WorkflowModel::colorSpace() != 0)
        size = 1;
    if (Customization::instance()->showTavikChartSizeChoice() && cmyk) {
        m_form->chartSizeWidget->show();
        size = chartSizeKey(m_form->cbTestChartSize->currentText());
    }
    m_patchSetModel->selectChartSize(size);
}

void TavikTestChartView::on_rbRGB_clicked()
{
    setColorSpace(0);
}

// The list is filled after the colour space is set, because the simple edition derives its default
// from it. Clicking CMYK again changes no colour space but still puts the size back to the
// default.
void TavikTestChartView::on_rbCMYK_clicked()
{
    setColorSpace(1);
    fillChartSizes();
}

void TavikTestChartView::setColorSpace(int colorSpace)
{
    // Without this return, clicking the active button would update the patch set for nothing.
    if (colorSpace == WorkflowModel::colorSpace())
        return;
    m_chartColorSpace = colorSpace;
    WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), TestChartColorSpace(colorSpace));
    applyChartSize(colorSpace == 1);
    m_patchSetModel->updateForWorkflowType(true);
}

void TavikTestChartView::fillChartSizes()
{
    // The simple edition leaves the list as it is and goes straight to size 1 for CMYK or 0 for
    // RGB.
    if (ChartEnvironment::current()->isSimpleEdition()) {
        onDefaultChart(WorkflowModel::colorSpace() != 0 ? 1 : 0);
        return;
    }
    const QMap<int, QString>& names = chartSizeNames();
    m_form->cbTestChartSize->clear();
    int defaultKey = 0;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        m_form->cbTestChartSize->addItem(it.value());
        // The default is found by the marker in its name. If several names carry it the highest
        // key wins, as QMap runs in key order; if none does, 0 is used.
        if (it.value().contains(QLatin1String("(default)")))
            defaultKey = it.key();
    }
    onDefaultChart(defaultKey);
}

// A size whose name is not in the list leaves the box without a selection, yet the chart model and
// the patch set both still receive the number.
void TavikTestChartView::onDefaultChart(int defaultTestChart)
{
    m_form->cbTestChartSize->setCurrentIndex(m_form->cbTestChartSize->findText(
        chartSizeNames().value(defaultTestChart), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_chartModel->setTavikChart(defaultTestChart);
    m_patchSetModel->selectChartSize(defaultTestChart);
}

void TavikTestChartView::on_cbTestChartSize_activated(int index)
{
    // Size choices apply to CMYK charts only; for RGB the choice is ignored and the later steps
    // keep their state.
    if (m_chartColorSpace == 0)
        return;
    m_patchSetModel->selectChartSize(chartSizeKey(m_form->cbTestChartSize->itemText(index)));
    markLaterStepsNotDone();
}

bool TavikTestChartView::isMetric() const
{
    return m_chartModel->dimensionUnit() == 2;
}

void TavikTestChartView::fillPaperSizes()
{
    const QMap<int, QString> formats = PaperFormats::instance()->formats(isMetric());
    const QString custom = tr("Custom Paper Size");
    m_form->cbPaperSize->clear();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        // Custom sizes are left out by their translated text, so this string has to match the
        // wording used in the format names.
        if (!it.value().contains(custom))
            m_form->cbPaperSize->addItem(it.value(), it.key());
    }
    const int index = m_form->cbPaperSize->findData(m_chartModel->paperFormat());
    if (index >= 0) {
        m_form->cbPaperSize->setCurrentIndex(index);
        return;
    }
    // The model's format is not among those of the current unit, for instance after a change of
    // unit. The first entry takes its place, or 0 if the list is empty, and the model is told so
    // that it agrees with the box.
    m_chartModel->onPaperFormatChanged(
        m_form->cbPaperSize->count() > 0 ? m_form->cbPaperSize->itemData(0).toInt() : 0);
    m_form->cbPaperSize->setCurrentIndex(0);
}

void TavikTestChartView::fillUnits()
{
    const QMap<int, QString>& units = ChartNameTables::lengthUnitNames();
    m_form->cbUnit->clear();
    for (auto it = units.cbegin(); it != units.cend(); ++it)
        m_form->cbUnit->addItem(it.value(), it.key());
    // findData() gives -1 for an unknown unit, which qMax turns into the first entry.
    const int index = qMax(0, m_form->cbUnit->findData(m_chartModel->dimensionUnit()));
    m_form->cbUnit->setCurrentIndex(index);
    // Setting the index from code emits no activated signal, so the slot is called by hand; it
    // also fills the paper sizes.
    on_cbUnit_activated(index);
}

// The unit goes to the model first, since fillPaperSizes() reads it back through isMetric().
void TavikTestChartView::on_cbUnit_activated(int index)
{
    m_chartModel->setDimensionUnit(m_form->cbUnit->itemData(index).toInt());
    fillPaperSizes();
}

// The model needs the new format before the patches are generated again. A new paper description,
// in contrast, only redraws the preview.
void TavikTestChartView::on_cbPaperSize_activated(int index)
{
    m_chartModel->onPaperFormatChanged(m_form->cbPaperSize->itemData(index).toInt());
    m_patchSetModel->generatePatches();
}

void TavikTestChartView::onPaperDescriptionChanged(const QString& paperDescription)
{
    m_chartModel->setPaperDescription(paperDescription);
    updateChartPreview();
}
