/*
 * Lets the user choose the white point, luminance, tone response and contrast targets of a display
 * or projector run and shows them on a chromaticity diagram. The targets live in the model's
 * options record: a handler writes the choice through the model, then targetsChanged clears the
 * display measurements taken for the old targets and redraws the page from the record. In the
 * other direction, the model's signals lead to onUpdateView or to narrower refills that set the
 * controls from the record. White, luminance and black can also be measured in a panel held by
 * DisplayOptionsMeasuring, whose signals bring the result back later. After a workflow change, the
 * next showing fills the page first and then restores the remembered choices.
 */
#include "display/optionspages/DisplayProfileOptionsView.h"

#include "ui_DisplayProfileOptionsForm.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/UVPrimeColorValue.h"
#include "display/optionspages/DisplayOptionChoices.h"
#include "display/optionspages/DisplayOptionsMeasuring.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "display/pages/MeasureMode.h"
#include "profilepages/ChromaticityWidget.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include "KcTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

#include <array>
#include <cmath>

using namespace DisplayOptionChoices;

namespace {

// Both the full and the easy display kind count as display runs. The sections that projector runs
// must not show are switched on this test.
bool isDisplayRun(eWorkflowType type)
{
    return type == eWorkflowType::DisplayProfile || type == eWorkflowType::DisplayProfileEasy;
}

// Target primaries are a choice of the display kinds only, where the product offers them.
bool offersPrimaries(eWorkflowType type)
{
    return Customization::instance()->showsTargetPrimaries() && isDisplayRun(type);
}

} // namespace

DisplayProfileOptionsView::DisplayProfileOptionsView(DisplayProfileOptionsModel* model, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DisplayProfileOptionsForm>()), m_model(model),
      m_title(tr("Default Display Settings"))
{
    // The name is set before setupUi because generated form code names the widget only when it has
    // no name yet. setupUi also connects slots named on_object_signal to the form's children,
    // which is how handlers without a connect here, such as on_luminanceComboBox_activated, are
    // reached. Renaming a form object or such a slot breaks the link without a compile error.
    setObjectName(QStringLiteral("DisplayProfileOptionsView"));
    setAcceptDrops(true);
    m_model->setObjectName(QStringLiteral("DisplayProfileOptionsModel"));
    m_ui->setupUi(this);
    // The form's own minimum has to be read before the first combo is filled. Filling ends in
    // fitTargetBoxes, whose setFixedWidth overwrites the minimum, so a later reading would return
    // the fitted width and the boxes could not become narrower again.
    m_targetBoxWidth = m_ui->luminanceComboBox->minimumWidth();
    m_ui->lblDisplaySettingsIcon->setPixmap(
        QPixmap(QStringLiteral(":/Nqg2style/workflowbuttons/Display-Profiling-Opt-75x75.png")));
    connect(m_model, &DisplayProfileOptionsModel::sgUpdateView, this,
            &DisplayProfileOptionsView::onUpdateView);
    connect(m_model, &DisplayProfileOptionsModel::sgUpdateAmbientFilenames, this,
            &DisplayProfileOptionsView::onUpdateAmbientFilenames);
    connect(m_model, &DisplayProfileOptionsModel::sgUpdateWhitePoints, this,
            &DisplayProfileOptionsView::onUpdateWhitePoints);
    connect(m_model, &DisplayProfileOptionsModel::sgWhitePointMeasured, this,
            &DisplayProfileOptionsView::onWhitePointMeasured);
    connect(m_model, &DisplayProfileOptionsModel::sgLuminanceMeasured, this,
            &DisplayProfileOptionsView::onLuminanceMeasured);
    connect(m_model, &DisplayProfileOptionsModel::sgUpdateLuminanceComboBox, this,
            &DisplayProfileOptionsView::onUpdateLuminanceComboBox);
    connect(m_model, &DisplayProfileOptionsModel::sgWorkflowChanged, this,
            &DisplayProfileOptionsView::onWorkflowChanged);
    connect(m_model, &DisplayProfileOptionsModel::sgSetDisplaySettingsTitleString, this,
            &DisplayProfileOptionsView::onSetDisplaySettingsTitleString);
    connect(m_ui->chromaticityWidget, &ChromaticityWidget::sgShoeSoleViewChanged, this,
            &DisplayProfileOptionsView::onShoeSoleViewChanged);
    m_ui->chromaticityWidget->setLabelsVisible(Customization::instance()->showsChromaticityLabels());
    // Needs the widgets that setupUi created, and must exist before connectMeasuringPanel and
    // before onUpdateView at the end of the constructor, since both use it without a null check.
    m_measuring = std::make_unique<DisplayOptionsMeasuring>(m_ui->devicePage, m_ui->deviceStatusForWhitePoint,
                                                            m_ui->deviceStatusForLuminance);
    connectMeasuringPanel();
    connect(this, &DisplayProfileOptionsView::sgMoveMainFrame, this,
            &DisplayProfileOptionsView::onMoveMainFrame);
    prepareWarmupReminder();
    fillMeasureModeCombos();
    fillContrastCombo();
    // Connected by hand: the combos' own names do not lead to these handlers.
    connect(m_ui->gammaComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DisplayProfileOptionsView::on_GammaComboBoxChanged);
    // The signal activated reports the user's pick alone, so setting this box from code applies no
    // video standard. The gamma box above listens to currentIndexChanged instead, because its
    // number field must also follow selections made by code.
    connect(m_ui->photoVideoCombobox, QOverload<int>::of(&QComboBox::activated), this,
            &DisplayProfileOptionsView::on_VideoComboBoxChanged);
    // The luminance, ratio and gamma fields report on Return or when they lose focus, not at each
    // keystroke. Typing 120 therefore does not pass through 1 and 12 as targets, each of which
    // would clear the display measurements.
    connect(m_ui->luminanceSliderGss, &QSpinBox::editingFinished, this,
            &DisplayProfileOptionsView::on_luminanceSliderGss_dataChanged);
    connect(m_ui->contrastRatioGss, &QSpinBox::editingFinished, this,
            &DisplayProfileOptionsView::on_contrastRatioGss_dataChanged);
    connect(m_ui->gammaGss, &QDoubleSpinBox::editingFinished, this,
            &DisplayProfileOptionsView::on_gammaGss_dataChanged);
    connect(m_ui->colorTempSliderGss, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DisplayProfileOptionsView::on_colorTempSliderGss_dataChanged);
    // The four coordinate fields share one signal, so a table of field and handler pairs connects
    // them. Unlike the three fields above, they report each change of value, including one made by
    // code.
    for (const auto& [field, handler] :
         {std::make_pair(m_ui->xGss, &DisplayProfileOptionsView::on_xGss_dataChanged),
          std::make_pair(m_ui->yGss, &DisplayProfileOptionsView::on_yGss_dataChanged),
          std::make_pair(m_ui->uGss, &DisplayProfileOptionsView::on_uGss_dataChanged),
          std::make_pair(m_ui->vGss, &DisplayProfileOptionsView::on_vGss_dataChanged)}) {
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, handler);
    }
    // Only the user's click applies a preset; restoring a remembered one checks the button itself.
    connect(m_ui->photoRadioButton, &QRadioButton::clicked, this,
            &DisplayProfileOptionsView::on_photo_checked);
    connect(m_ui->videoRadioButton, &QRadioButton::clicked, this,
            &DisplayProfileOptionsView::on_video_checked);
    connect(m_ui->customRadioButton, &QRadioButton::clicked, this,
            &DisplayProfileOptionsView::on_custom_checked);
    // Runs after the gamma connection is in place, because the selection at the end of the fill
    // has to reach on_GammaComboBoxChanged, which shows or hides the gamma field.
    fillGammaCombo();
    m_ui->photoVideoCombobox->addItems(DisplayProfileOptionsModel::videoStandardNames());
    onUpdateView();
}

DisplayProfileOptionsView::~DisplayProfileOptionsView()
{
    // The message is held by a raw pointer and released here; deleting a null pointer does
    // nothing.
    delete m_measuredDataMessage;
}

// The panel comes and goes with each measurement; its holder stays, so the page listens to it once.
void DisplayProfileOptionsView::connectMeasuringPanel()
{
    connect(m_measuring.get(), &DisplayOptionsMeasuring::sgWhiteKept, this,
            &DisplayProfileOptionsView::onKeepWhitePointMeasurement);
    connect(m_measuring.get(), &DisplayOptionsMeasuring::sgWhiteLuminanceKept, this,
            &DisplayProfileOptionsView::onKeepWhiteLuminanceMeasurement);
    connect(m_measuring.get(), &DisplayOptionsMeasuring::sgBlackLuminanceKept, this,
            &DisplayProfileOptionsView::onKeepMeasuredBlackLuminance);
    connect(m_measuring.get(), &DisplayOptionsMeasuring::sgSaved, this,
            &DisplayProfileOptionsView::onSavedMeasurements);
    connect(m_measuring.get(), &DisplayOptionsMeasuring::sgCancelled, this,
            &DisplayProfileOptionsView::onCancelled);
    connect(m_measuring.get(), &DisplayOptionsMeasuring::sgDeviceOnline, this,
            &DisplayProfileOptionsView::onDeviceOnline);
}

// Both sides are cut to four decimals before they are compared. The limit 0.3f is about
// 0.300000012 as a double, so a plain comparison would refuse a typed 0.3; cut, both become 3000.
// At the top, 10.00009 becomes 100000 and passes, while 10.001 becomes 100010 and fails.
// Not-a-number fails both comparisons and is refused.
bool DisplayProfileOptionsView::isBlackLuminanceInRange(double value)
{
    const double scaled = std::trunc(value * 10000.0);
    return scaled >= std::trunc(double(0.3f) * 10000.0) && scaled <= std::trunc(double(10.0f) * 10000.0);
}

void DisplayProfileOptionsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The entries' widths are known once the style sheet has given the boxes their font.
    fitTargetBoxes();
    onUpdateView();
    showPresets();
    // Paired with detach in hideEvent, so the measuring side is attached while the page is shown.
    m_measuring->attach();
    if (m_noDisplaysFound) {
        showNoDisplaysWarning();
    }
    prepareMeasuredDataMessage();
    // The remembered choices come back once per workflow entry: the record keeps the targets while the
    // workflow runs, so leaving the page and coming back changes nothing.
    if (!m_choicesRestored) {
        // Set before the call, so a showing that happened during the restore would not start a
        // second one. onWorkflowChanged clears the flag.
        m_choicesRestored = true;
        restoreSettings();
    }
}

void DisplayProfileOptionsView::hideEvent(QHideEvent* event)
{
    m_measuring->detach();
    saveSettings();
    QWidget::hideEvent(event);
}

// The flag stays set: the warning comes at every showing until the program is restarted.
void DisplayProfileOptionsView::showNoDisplaysWarning()
{
    warn(tr("Failed to enumerate the displays correctly. Please re-start the application."));
}

void DisplayProfileOptionsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The diagram is drawn again for its new size once the base class has handled the event.
    m_ui->chromaticityWidget->refresh();
}

void DisplayProfileOptionsView::addItems(QComboBox* box, const QList<LuminanceItem>& items)
{
    box->clear();
    for (const LuminanceItem& item : items) {
        // The key -1 marks a separator and not a choice. A separator takes a row of its own, so a
        // row number is not a choice number: handlers read the key with itemData, and selectData
        // finds the row from the key.
        if (item.key == -1) {
            box->insertSeparator(box->count());
        } else {
            box->addItem(item.text, item.key);
        }
    }
    fitTargetBoxes();
}

// The white point, luminance, tone response and contrast ratio boxes stand one under another with their
// left edges in line: all four take the width the longest entry of any of them needs, never less than the
// form's.
void DisplayProfileOptionsView::fitTargetBoxes()
{
    QComboBox* const boxes[] = {m_ui->whitePointComboBox, m_ui->luminanceComboBox, m_ui->gammaComboBox,
                                m_ui->cbContrastRatio};
    // Starts from the form's width and grows to the widest hint. With a form width of 180 and
    // hints of 150, 210, 190 and 170, all four boxes become 210 wide; if no hint exceeds 180, they
    // stay at 180. The widths are set in a second loop because the maximum is known only after the
    // first.
    int width = m_targetBoxWidth;
    for (const QComboBox* box : boxes)
        width = qMax(width, box->sizeHint().width());
    for (QComboBox* box : boxes)
        box->setFixedWidth(width);
}

void DisplayProfileOptionsView::selectData(QComboBox* box, int choice)
{
    // For a choice the box does not list, findData gives -1, and the box then shows no selection
    // instead of a wrong one.
    box->setCurrentIndex(box->findData(choice));
}

// The instrument measures what the user names: the room's light, a second display or a paper in the
// viewing booth; the display kind of the further workflow measures only the room.
void DisplayProfileOptionsView::fillMeasureModeCombos()
{
    const QMap<int, QString> names = DisplayProfileOptionsInfo::measurementSourceNames();
    const bool ambientOnly = WorkflowModel::workflowType() == eWorkflowType::DisplayProfileEasy;
    for (QComboBox* box : {m_ui->cbMeasureModes, m_ui->cbLumMeasureModes}) {
        box->clear();
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            // The easy display kind keeps the ambient entry alone. Other kinds list the names in
            // ascending key order, as QMap iterates, so row 0 is the source with the lowest key.
            if (!ambientOnly || it.key() == eMeasureAmbient) {
                box->addItem(it.value(), it.key());
            }
        }
    }
}

int DisplayProfileOptionsView::measureModeOf(const QComboBox* box) const
{
    // An empty or unselected box counts as ambient. Without the test, its missing data would turn
    // into 0, whatever source that key stands for.
    return box->currentIndex() < 0 ? int(eMeasureAmbient) : box->currentData().toInt();
}

void DisplayProfileOptionsView::fillMeasurementFileCombos()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    const QStringList names = m_model->ambientMeasurementNames();
    // Both boxes list the same stored files, but each has its own place in the record. The stored
    // name is selected only when that target really comes from a stored measurement; otherwise the
    // box stays on its first name, which is what choosing a saved luminance then loads.
    const struct
    {
        QComboBox* box;
        bool used;
        QString stored;
    } combos[] = {{m_ui->cbWhitePointMeasurements, options->whitePointType() == WhitePointStoredMeasurement,
                   options->measuredWhiteName()},
                  {m_ui->cbLuminanceMeasurements,
                   options->luminanceSourceType() == LuminanceStoredMeasurement,
                   options->measuredLuminanceName()}};
    for (const auto& combo : combos) {
        combo.box->clear();
        combo.box->addItems(names);
        if (combo.used) {
            selectStoredFile(combo.box, combo.stored);
        }
    }
}

void DisplayProfileOptionsView::onUpdateWhitePoints(eWorkflowType)
{
    fillWhitePointCombo();
}

// The model has already recorded the measured white with its luminance; the diagram shows it.
void DisplayProfileOptionsView::onWhitePointMeasured(double, double)
{
    drawXyPlot();
}

void DisplayProfileOptionsView::onLuminanceMeasured(double)
{
    drawXyPlot();
}

void DisplayProfileOptionsView::onUpdateLuminanceComboBox(bool)
{
    fillLuminanceCombo();
}

void DisplayProfileOptionsView::fillContrastCombo()
{
    const QMap<int, QString> names = blackPointNames();
    m_ui->cbContrastRatio->clear();
    // The rows follow the ascending keys of the map. The first row has a special role:
    // fillProfileContrastCombo selects index 0 to go back to the native black point, so an entry
    // sorting before it would change that fallback.
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        m_ui->cbContrastRatio->addItem(it.value(), it.key());
    }
    fitTargetBoxes();
}

void DisplayProfileOptionsView::fillGammaCombo()
{
    {
        // Filling passes through the first entry, which must not overwrite the record's type.
        const QSignalBlocker blocker(m_ui->gammaComboBox);
        m_ui->gammaComboBox->clear();
        const QMap<int, QString>& names = gammaTypeNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            m_ui->gammaComboBox->addItem(it.value(), it.key());
        }
        // Filling an empty box selects its first row. Clearing that selection makes the next one a
        // real change, so currentIndexChanged is emitted even when the record's type is the first
        // entry.
        m_ui->gammaComboBox->setCurrentIndex(-1);
    }
    fitTargetBoxes();
    // Called outside the blocked scope on purpose: the signal must get through here to set the
    // visibility of the gamma field.
    selectGammaType(m_model->options()->gammaType());
}

// The title and the sections the workflow type offers.
void DisplayProfileOptionsView::onUpdateColorSpaceControls()
{
    // A projector run hides every section switched by the display test and keeps the white point.
    // The easy display run shows the luminance target but not the contrast section, and has no
    // icon beside its title. Primaries, flare correction and ambient light also need the product
    // to offer them.
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool display = isDisplayRun(type);
    m_ui->displaySettingsTitleLabel->setText(pageTitle(type));
    // The easy-mode titles name the task and take the icon's room.
    m_ui->lblDisplaySettingsIcon->setVisible(type != eWorkflowType::DisplayProfileEasy &&
                                             type != eWorkflowType::ProjectorProfileEasy);
    m_ui->customControlWidget->setVisible(display);
    // Projector runs take the projector's own light, so only displays get a luminance target, and
    // only the full display run sets a black point.
    m_ui->luminanceControlsWidget->setVisible(display);
    m_ui->contrastRatioWidget->setVisible(type == eWorkflowType::DisplayProfile);
    m_ui->primariesWidget->setVisible(offersPrimaries(type));
    // Projector runs keep flare correction off, so only display runs offer it.
    m_ui->veltrimWidget->setVisible(display && Customization::instance()->offersFlareCorrection());
    m_ui->ambientLightControlWidget->setVisible(display &&
                                                Customization::instance()->showsAmbientLightOptions());
    applyColorSpaceWhitePoint();
}

// Sets the controls from the record and is safe to repeat in the sense that it clears no
// measurements; a handler that changed a target calls targetsChanged as well. It is not purely a
// reader: selectGammaType and setGammaValue write the gamma type and value back into the record.
void DisplayProfileOptionsView::onUpdateView()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    onUpdateColorSpaceControls();
    m_ui->chkFlare->setChecked(options->useVeltrim());
    m_ui->chkAmbientLightSmartControl->setChecked(options->useCIECAM02());
    fillWhitePointCombo();
    fillMeasurementFileCombos();
    fillLuminanceCombo();
    selectData(m_ui->cbContrastRatio, options->contrastRatioType());
    // Remembers the accepted row, so that a refused contrast choice can return to it. A type
    // without a row gives index -1, which is raised to 0.
    m_contrastIndex = qMax(0, m_ui->cbContrastRatio->currentIndex());
    // The standard curves always mean 2.2, whatever gamma the record still holds.
    const int gammaType = options->gammaType();
    selectGammaType(gammaType);
    const bool standardCurve = gammaType == GammaStandard || gammaType == GammaSrgb;
    // For a standard curve, the field and the record both become 2.2: a record holding sRGB and
    // 1.8 leaves this line with 2.2. A custom curve keeps its 1.8.
    setGammaValue(standardCurve ? 2.2 : options->gamma());
    // The ratio field follows the record only while a custom ratio is in use. Otherwise it keeps
    // its number, which applyContrast takes when the user next picks the custom ratio.
    if (options->contrastRatioType() == ContrastCustomRatio) {
        m_ui->contrastRatioGss->setValue(options->contrastRatio());
    }
    if (options->contrastRatioType() == ContrastCustomBlackPoint) {
        showCustomBlackLuminance();
    }
    showMeasuredBlackLuminance();
    showWhiteSpinBoxes();
    // A black point is measured without a section of its own: the panel itself says a measurement runs.
    const bool measuring = m_measuring->panel() != nullptr;
    m_ui->deviceStatusForWhitePoint->setVisible(measuring && m_measuringWhite);
    m_ui->deviceStatusForLuminance->setVisible(measuring && !m_measuringWhite);
    // The device page and the diagram share one place, so the diagram is covered while a
    // measurement runs.
    m_ui->deviceStackedWidget->setCurrentWidget(measuring ? m_ui->devicePage : m_ui->shoeSolePage);
    // This only releases the lock once no panel exists; a running measurement keeps whatever lock
    // it has.
    if (!measuring) {
        setControlsLockedForMeasuring(false);
    }
    showDetails();
    drawXyPlot();
}

// The diagram shows the target: the white as a black mark (a native white only as its label) and
// the luminance line.
void DisplayProfileOptionsView::drawXyPlot()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    ChromaticityWidget* diagram = m_ui->chromaticityWidget;
    if (options->luminanceSourceType() == LuminanceNative) {
        diagram->setNativeLuminance();
    } else if (options->ambient() > 0) {
        // An ambient value above zero is handed over together with the target. The target is cut
        // to whole cd/m² as elsewhere on the page, so 120.9 is drawn as 120.
        diagram->setLuminance(options->ambient(), std::trunc(options->luminance()));
    } else {
        diagram->setLuminance(std::trunc(options->luminance()));
    }
    QList<double> white = options->whitePointValues();
    if (options->whitePointType() == WhitePointNative) {
        // A native white has no coordinates to mark, so the label is updated and the method ends
        // before a mark could be set from values still in the record.
        diagram->updateWhitePointLabel();
        diagram->refresh();
        return;
    }
    if (options->whitePointType() == WhitePointMeasuredSource) {
        KcCT::ColorValue* kept = nullptr;
        // The record's values are dropped first, so a measured white is drawn from the kept
        // measurement or not at all. If nothing was kept, the list stays empty and the diagram's
        // present mark is left alone.
        white.clear();
        if (m_model->whitePointMeasurement().getColorValue(kKcColorSpaceYxy, kept) && kept) {
            white = kept->coordinates().toList();
        }
    }
    double x = 0, y = 0;
    // The diagram is given x and y, so u′v′ targets are converted: u′ 0.1978 and v′ 0.4683 become
    // about x 0.313 and y 0.329. The leading 1.0 just fills the luminance place of the Y, x, y
    // triple and is not read below. If the conversion fails, the record's own values are used.
    if (options->whitePointType() == WhitePointUvPrime && options->whiteUvPrime().size() >= 2 &&
        KcCT::UVPrimeColorValue({options->whiteUvPrime().at(0), options->whiteUvPrime().at(1)}).toXy(x, y)) {
        white = {1.0, x, y};
    }
    // Positions 1 and 2 are x and y. A shorter list, such as the empty one of a missing
    // measurement, sets no mark.
    if (white.size() >= 3) {
        diagram->setWhitePoint(white.at(1), white.at(2), Qt::black);
    }
}

void DisplayProfileOptionsView::showDetails()
{
    showWhiteDetails();
    showRecordedLuminance();
    showContrastDetails();
    updateSameAsWhiteWidget();
}

// The black point's detail page follows the record; the native and the standard black points have none.
void DisplayProfileOptionsView::showContrastDetails()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    const QMap<int, QWidget*> pageOfType = {{ContrastCustomRatio, m_ui->customRatioPage},
                                            {ContrastFromPrinterProfile, m_ui->fromPrinterProfilePage},
                                            {ContrastCustomBlackPoint, m_ui->customBlackPointPage},
                                            {ContrastMeasuredBlackPoint, m_ui->measuredBlackPointPage}};
    // A type missing from the map gives null, and the whole stack is hidden below. The current
    // page is changed only for a real page.
    QWidget* page = pageOfType.value(options->contrastRatioType(), nullptr);
    if (page) {
        m_ui->contrastRatioStackedWidget->setCurrentWidget(page);
    }
    m_ui->contrastRatioStackedWidget->setVisible(page != nullptr);
    if (page == m_ui->fromPrinterProfilePage) {
        listContrastProfiles();
        m_ui->lblExtractedContrastRatio->setText(QString::number(options->contrastRatio()));
    }
}

// Common last step after the user changes a target. The model must already hold the new value,
// because the fields, details and diagram are redrawn from the record. Skipping this call would
// leave display measurements made for the earlier target in use.
void DisplayProfileOptionsView::targetsChanged()
{
    resetDisplayMeasurementInfo();
    showWhiteSpinBoxes();
    showDetails();
    drawXyPlot();
    emit sgGlowNext(true);
}

void DisplayProfileOptionsView::warn(const QString& text)
{
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                        Customization::instance()->applicationName(), text, QMessageBox::Ok,
                                        QMessageBox::Ok);
}

void DisplayProfileOptionsView::critical(const QString& text)
{
    NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this),
                                         Customization::instance()->applicationName(), text, QMessageBox::Ok);
}

void DisplayProfileOptionsView::on_cbWhitePointMeasurements_activated(int index)
{
    // The box lists names without an extension, while the model expects a file name, so the
    // extension is added here. The luminance files are handled the same way.
    m_model->setWhitePointFromFile(m_ui->cbWhitePointMeasurements->itemText(index) + QStringLiteral(".cxf"));
    followWhiteLuminance();
    trace("DisplayProfileOptionsView::on_cbWhitePointMeasurements_activated =====");
    targetsChanged();
}

// The model loads one of the remaining measurements as the white and tells the page to refill.
void DisplayProfileOptionsView::on_rmWhiteMeasureButton_pressed()
{
    m_model->removeAmbientMeasurement(m_ui->cbWhitePointMeasurements->currentText(), true);
    targetsChanged();
}

void DisplayProfileOptionsView::on_cbLuminanceMeasurements_activated(int index)
{
    m_model->setLuminanceFromFile(m_ui->cbLuminanceMeasurements->itemText(index) + QStringLiteral(".cxf"),
                                  LuminanceStoredMeasurement);
    targetsChanged();
}

void DisplayProfileOptionsView::on_rmLumMeasureButton_pressed()
{
    m_model->removeAmbientMeasurement(m_ui->cbLuminanceMeasurements->currentText(), false);
    targetsChanged();
}

void DisplayProfileOptionsView::onUpdateAmbientFilenames()
{
    fillWhitePointCombo();
    fillLuminanceCombo();
    fillMeasurementFileCombos();
    drawXyPlot();
}

// A native white cannot anchor a fixed black point: the two choices exclude each other.
bool DisplayProfileOptionsView::checkNativeLuminanceAllowed()
{
    // A ratio can go with an unknown white, but a black fixed in cd/m² needs a known white
    // luminance. The record is not touched on refusal; the caller puts the combo back.
    const int contrast = m_model->options()->contrastRatioType();
    if (contrast == ContrastCustomBlackPoint || contrast == ContrastMeasuredBlackPoint) {
        critical(
            tr("To select Native luminance, \nyou cannot have a contrast ratio with a fixed black point."));
        return false;
    }
    return true;
}

bool DisplayProfileOptionsView::checkFixedBlackPointAllowed()
{
    // The mirror of the check above. Both are needed because the user may choose the luminance or
    // the black point first.
    if (m_model->options()->luminanceSourceType() == LuminanceNative) {
        critical(
            tr("To select a fixed black point, \nyou must also select a fixed white point (white luminance "
               "cannot be Native)."));
        return false;
    }
    return true;
}

// Returns true when the record holds the new luminance. False means either that the choice was
// refused or that a measurement was started whose result comes later. The caller must tell these
// apart, because a started measurement must not send the combo back to its former row.
bool DisplayProfileOptionsView::applyLuminance(int choice)
{
    if (choice == kNativeLuminance && !checkNativeLuminanceAllowed()) {
        return false;
    }
    // A luminance measurement still running is ended before another choice takes effect. The
    // native check comes first, so a refused choice leaves the running measurement alone.
    if (m_measuringLuminance) {
        endMeasuring();
    }
    if (choice == kMeasureAmbient) {
        // Must be read before the next line overwrites the record's type, or the earlier source
        // would be lost.
        m_luminanceTypeBeforeMeasuring = m_model->options()->luminanceSourceType();
        m_model->setLuminanceSourceType(LuminanceStoredMeasurement);
        m_ui->cbLumMeasureModes->setCurrentIndex(0);
        showMeasuringPanel(DisplayOptionsMeasuring::WhiteLuminance, measureModeOf(m_ui->cbLumMeasureModes));
        return false;
    }
    if (choice == kLuminanceFromMeasurement) {
        // The measured value is taken over as a custom luminance in whole cd/m²; the fraction is
        // cut, not rounded, so 119.8 becomes 119.
        m_model->setCustomLuminance(int(m_model->options()->measuredLuminance()));
    } else if (choice == kSavedLuminance) {
        // Without stored files there is no name to load, and the path would be the bare extension.
        // Returning false lets the caller restore the earlier row.
        if (m_ui->cbLuminanceMeasurements->count() == 0) {
            return false;
        }
        m_model->setLuminanceFromFile(m_ui->cbLuminanceMeasurements->currentText() + QStringLiteral(".cxf"),
                                      LuminanceStoredMeasurement);
    } else if (choice == kNativeLuminance) {
        m_model->setNativeLuminance();
    } else if (choice == kCustomLuminance) {
        m_model->setCustomLuminance(m_ui->luminanceSliderGss->value());
    } else {
        // The remaining keys are the standard luminances, passed on unchanged as the index the
        // model expects.
        m_model->setStandardLuminance(choice);
    }
    return true;
}

void DisplayProfileOptionsView::on_luminanceComboBox_activated(int index)
{
    const int choice = m_ui->luminanceComboBox->itemData(index).toInt();
    if (choice == kMeasureAmbient) {
        // Not remembered as the last choice: the measurement's result is.
        applyLuminance(choice);
        return;
    }
    if (!applyLuminance(choice)) {
        // Goes back to the last accepted row. Setting the index from code does not emit activated,
        // so this handler is not entered again.
        m_ui->luminanceComboBox->setCurrentIndex(m_luminanceIndex);
        return;
    }
    // Reached only by accepted choices, which keeps the remembered row a valid place to return to.
    // The settings below read the luminance and its source from the record, so they must follow
    // applyLuminance.
    m_luminanceIndex = index;
    m_luminanceFromMeasurement = choice == kLuminanceFromMeasurement;
    // The choice and the luminance it gave are two things: each keeps a key of its own.
    WorkflowSettings* settings = WorkflowSettings::instance();
    settings->setLastLuminanceTypeSelected(choice);
    settings->setLastLuminanceValue(m_model->luminanceTruncated());
    settings->setLastLuminanceSourceSelected(m_model->options()->luminanceSourceType());
    rememberLuminance();
    trace("DisplayProfileOptionsView::handleLuminanceSelection ======");
    targetsChanged();
}

void DisplayProfileOptionsView::on_luminanceSliderGss_dataChanged()
{
    // The field also reports when it merely loses focus. The test stops that from replacing a
    // standard, stored or native luminance with the number left in the field. The contrast ratio
    // and gamma fields have the same guard.
    if (m_model->options()->luminanceSourceType() == LuminanceCustom) {
        m_model->setCustomLuminance(m_ui->luminanceSliderGss->value());
        WorkflowSettings::instance()->setLastLuminanceValue(m_ui->luminanceSliderGss->value());
        rememberLuminance();
        targetsChanged();
    }
}

// Returns true once the record holds the choice. False covers a refusal, a profile that gives no
// contrast, and a black measurement that has only been started; the record's contrast type is then
// not set here.
bool DisplayProfileOptionsView::applyContrast(int choice)
{
    const bool fixedBlack = choice == ContrastCustomBlackPoint || choice == ContrastMeasuredBlackPoint;
    if (fixedBlack && !checkFixedBlackPointAllowed()) {
        return false;
    }
    switch (choice) {
    case ContrastNative:
        m_model->setNativeBlackPoint();
        return true;
    case ContrastCustomRatio:
        m_model->setCustomContrastRatio(m_ui->contrastRatioGss->value());
        return true;
    case ContrastIsoBlackPoint:
        m_model->setIccPcsBlackPoint();
        return true;
    case ContrastFromPrinterProfile:
        return fillProfileContrastCombo();
    case ContrastCustomBlackPoint:
        // Writing the record's own value back looks idle, but this call is what makes the custom
        // black point the chosen type. The luminance itself stays as it was.
        m_model->setCustomBlackLuminance(m_model->options()->customBlackLuminance());
        return true;
    case ContrastMeasuredBlackPoint:
        // The black patch is measured off the second display; the result arrives when kept.
        showMeasuringPanel(DisplayOptionsMeasuring::BlackLuminance, eMeasureSecondDisplay);
        return false;
    default:
        critical(tr("Internal error: Unrecognized contrast ratio."));
        return false;
    }
}

// The printer profiles of the hot folders, by file name, with the record's profile chosen, else the
// first.
void DisplayProfileOptionsView::listContrastProfiles()
{
    QComboBox* box = m_ui->cbProfileContrastRatio;
    const QSignalBlocker quiet(box);
    box->clear();
    for (const QFileInfo& profile : m_model->contrastProfiles()) {
        // The row shows the file name and carries the full path as data. applyContrastProfile
        // needs the path, so both must be added together.
        box->addItem(profile.fileName(), QDir::toNativeSeparators(profile.canonicalFilePath()));
    }
    const QString kept = m_model->options()->profileForContrastRatio();
    // The kept profile is found by file name alone, so it is still recognised when its folder
    // differs. If it is no longer listed, findText gives -1 and the first profile is selected.
    box->setCurrentIndex(kept.isEmpty() ? 0 : qMax(0, box->findText(QFileInfo(kept).fileName())));
}

// Without any printer profile the combo goes back to Native and the record keeps its contrast.
bool DisplayProfileOptionsView::fillProfileContrastCombo()
{
    listContrastProfiles();
    if (m_ui->cbProfileContrastRatio->count() == 0) {
        // Row 0 also tells on_cbContrastRatio_activated that the combo has already been placed, so
        // the handler does not move it back to the earlier row.
        m_ui->cbContrastRatio->setCurrentIndex(0);
        return false;
    }
    return applyContrastProfile(m_ui->cbProfileContrastRatio->currentIndex());
}

bool DisplayProfileOptionsView::applyContrastProfile(int index)
{
    const QString path = m_ui->cbProfileContrastRatio->itemData(index).toString();
    if (!m_model->setContrastFromProfile(path)) {
        warn(tr("Could not calculate contrast ratio from profile: %1").arg(path));
        return false;
    }
    return true;
}

void DisplayProfileOptionsView::on_cbProfileContrastRatio_activated(int index)
{
    applyContrastProfile(index);
}

void DisplayProfileOptionsView::on_cbContrastRatio_activated(int index)
{
    if (!applyContrast(m_ui->cbContrastRatio->itemData(index).toInt())) {
        // If no printer profile exists, the combo was already set to row 0 and stays there. After
        // another refusal, say a fixed black point with native luminance, it still shows the
        // refused row and returns to the remembered one.
        if (m_ui->cbContrastRatio->currentIndex() != 0) {
            m_ui->cbContrastRatio->setCurrentIndex(m_contrastIndex);
        }
        return;
    }
    m_contrastIndex = index;
    // Refills the page before the measurements are cleared, so the black point fields and the
    // remembered row match the new type.
    onUpdateView();
    targetsChanged();
}

void DisplayProfileOptionsView::on_contrastRatioGss_dataChanged()
{
    if (m_model->options()->contrastRatioType() == ContrastCustomRatio) {
        m_model->setCustomContrastRatio(m_ui->contrastRatioGss->value());
        targetsChanged();
    }
}

void DisplayProfileOptionsView::showCustomBlackLuminance()
{
    m_ui->edCustomBlackPointLum->setText(QString::number(m_model->options()->customBlackLuminance(), 'f', 3));
}

void DisplayProfileOptionsView::showMeasuredBlackLuminance()
{
    // Three decimals in a width of six: 0.35 is shown as 0.350 with one space before it. The
    // character added at the end is the superscript two of cd/m².
    m_ui->lblMeasuredBlackPointLuminance->setText(
        QStringLiteral("%1 cd/m").arg(m_model->options()->measuredBlackLuminance(), 6, 'f', 3) +
        QChar(0x00B2));
}

void DisplayProfileOptionsView::on_edCustomBlackPointLum_returnPressed()
{
    // Return makes a line edit emit returnPressed and then editingFinished. The flag lets the
    // second handler skip its turn, so one entry is applied once and a bad value does not bring
    // the same warning twice.
    m_blackLuminanceReturnPressed = true;
    updateCustomBlackLuminance();
}

void DisplayProfileOptionsView::on_edCustomBlackPointLum_editingFinished()
{
    if (m_blackLuminanceReturnPressed) {
        m_blackLuminanceReturnPressed = false;
        return;
    }
    updateCustomBlackLuminance();
}

// An empty field takes the record's value. A value that is no number or out of range is refused
// with a message, leaves the record alone and puts the record's value back into the field, so the
// field never shows a luminance the profile will not use.
void DisplayProfileOptionsView::updateCustomBlackLuminance()
{
    if (m_ui->edCustomBlackPointLum->text().trimmed().isEmpty())
        showCustomBlackLuminance();
    // Read after the empty case has refilled the field, so an empty entry continues with the
    // record's value shown to three decimals.
    const QString text = m_ui->edCustomBlackPointLum->text();
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number) {
        warn(tr("Input is not a valid floating-point number: %1").arg(text));
        showCustomBlackLuminance();
        return;
    }
    if (!isBlackLuminanceInRange(value)) {
        // Six significant digits print the lower limit, about 0.300000012 as a double, as 0.3.
        warn(tr("Black luminance must be between %1 and %2.")
                 .arg(double(0.3f), 0, 'g', 6)
                 .arg(10.0, 0, 'g', 6));
        showCustomBlackLuminance();
        return;
    }
    m_model->setCustomBlackLuminance(value);
    targetsChanged();
}

void DisplayProfileOptionsView::on_gammaComboBox_activated(int index)
{
    const int type = m_ui->gammaComboBox->itemData(index).toInt();
    // When the pick changes the row, the combo emits currentIndexChanged before activated, so the
    // gamma field has already been shown or hidden. This handler settles the value: a fixed one
    // for the two standard curves, the field's number otherwise.
    m_model->setGammaType(m_ui->gammaComboBox->itemText(index));
    if (type == GammaSrgb) {
        m_model->setGamma(double(2.2f));
    } else if (type == GammaStandard) {
        m_model->setGamma(2.2);
    } else {
        m_model->setGamma(m_ui->gammaGss->value());
    }
    targetsChanged();
}

// Only a custom curve takes its gamma from the field.
void DisplayProfileOptionsView::on_GammaComboBoxChanged(int index)
{
    // An index of -1 means that the selection was cleared, which says nothing about the type, so
    // the record is left alone.
    if (index < 0) {
        return;
    }
    // This writes the type of the new row to the record. It selects the row that is already
    // current, which emits no further signal, so the two methods do not call each other endlessly.
    selectGammaType(m_ui->gammaComboBox->itemData(index).toInt());
    // The row number is compared with type constants. That relies on the rows of the combo, filled
    // in key order, having the same numbers as the types; a gap in the keys would hide the field
    // for the wrong entry.
    const bool customGamma = index != GammaStandard && index != GammaSrgb;
    m_ui->gammaLabel->setVisible(customGamma);
    m_ui->gammaGss->setVisible(customGamma);
}

void DisplayProfileOptionsView::selectGammaType(int type)
{
    // A type without a name, or a name missing from the box, leaves both the combo and the record
    // as they are.
    if (!gammaTypeNames().contains(type)) {
        return;
    }
    const int index = m_ui->gammaComboBox->findText(gammaTypeNames().value(type),
                                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        return;
    }
    m_ui->gammaComboBox->setCurrentIndex(index);
    // Written even when the row was already current, because no signal would then carry the type
    // to the record.
    m_model->setGammaType(m_ui->gammaComboBox->itemText(index));
}

void DisplayProfileOptionsView::setGammaValue(double gamma)
{
    // The spin box may round to its own decimals, while the record receives the exact number.
    // Setting the value from code does not emit editingFinished, so no measurements are cleared
    // here.
    m_ui->gammaGss->setValue(gamma);
    m_model->setGamma(gamma);
}

void DisplayProfileOptionsView::on_gammaGss_dataChanged()
{
    if (m_model->options()->gammaType() == GammaCustomCurve) {
        m_model->setGamma(m_ui->gammaGss->value());
        targetsChanged();
    }
}

void DisplayProfileOptionsView::rememberPreset(const char* preset)
{
    writeSetting(QStringLiteral("DefaultConfiguration"), QLatin1String(preset));
}

// The photo and video presets set the white, luminance and tone response themselves.
void DisplayProfileOptionsView::lockPresetControls(bool locked)
{
    m_ui->whitePointComboBox->setEnabled(!locked);
    m_ui->luminanceComboBox->setEnabled(!locked);
    m_ui->gammaComboBox->setEnabled(!locked);
}

void DisplayProfileOptionsView::on_photo_checked(bool checked)
{
    if (!checked) {
        return;
    }
    // The preset goes into the record first; the page is then refilled from it, and the old
    // display measurements are cleared last.
    m_model->applyPhotoPreset();
    m_ui->photoVideoCombobox->setEnabled(false);
    lockPresetControls(true);
    rememberPreset("photo");
    onUpdateView();
    targetsChanged();
}

void DisplayProfileOptionsView::on_video_checked(bool checked)
{
    if (!checked) {
        return;
    }
    m_ui->photoVideoCombobox->setEnabled(true);
    m_ui->photoVideoCombobox->setCurrentIndex(0);
    lockPresetControls(true);
    rememberPreset("video");
    // Setting the combo to its first row above does not emit activated, so the standard is applied
    // by a direct call.
    on_VideoComboBoxChanged(0);
}

void DisplayProfileOptionsView::on_custom_checked(bool checked)
{
    if (!checked) {
        return;
    }
    // Going to custom only unlocks the controls. The targets of the earlier preset stay as the
    // starting point, so there is nothing to redraw and no measurement is cleared.
    m_ui->photoVideoCombobox->setEnabled(false);
    lockPresetControls(false);
    rememberPreset("custom");
    writeSetting(QStringLiteral("LuminanceSourceType"), int(LuminanceCustom));
}

void DisplayProfileOptionsView::on_VideoComboBoxChanged(int index)
{
    m_model->applyVideoStandard(m_ui->photoVideoCombobox->itemText(index));
    onUpdateView();
    targetsChanged();
}

// The chosen colour space brings its white and gamma; the custom kinds also their primaries.
void DisplayProfileOptionsView::on_primariesWidget_sgUseCustomColorSpace(bool isCustom)
{
    // A type of -1 means that no colour space is chosen. The record is then left unchanged, as it
    // is for runs that do not offer primaries.
    const int colorSpace = m_ui->primariesWidget->currentType();
    if (!offersPrimaries(WorkflowModel::workflowType()) || colorSpace < 0) {
        return;
    }
    Customization::instance()->setUsesCustomColorSpace(isCustom);
    m_model->setColorSpace(colorSpace);
    // Has to follow setColorSpace, which brings a white of its own and would otherwise replace the
    // native one.
    if (colorSpace == 6) {
        m_model->setNativeWhitePoint();
    }
    double x = 0, y = 0;
    DisplayProfileOptionsInfo* options = m_model->options();
    // An editor point goes into the record only when redXy succeeds, so an unreadable entry keeps
    // the record's red. Green and blue work the same way, and non-custom kinds skip all three.
    if (isCustom && m_ui->primariesWidget->redXy(x, y)) {
        options->setRedPrimary(x, y);
    }
    if (isCustom && m_ui->primariesWidget->greenXy(x, y)) {
        options->setGreenPrimary(x, y);
    }
    if (isCustom && m_ui->primariesWidget->blueXy(x, y)) {
        options->setBluePrimary(x, y);
    }
    onUpdateView();
    // Drawn separately because onUpdateView redraws the white and the luminance but not the
    // triangle.
    drawPrimaries(colorSpace, isCustom);
}

// The triangle of the chosen primaries: the editors' values for the custom kinds, the record's for
// NTSC and PAL/SECAM, otherwise the standard chromaticities of the preset.
void DisplayProfileOptionsView::drawPrimaries(int colorSpace, bool isCustom)
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    // The order is red x, red y, green x, green y, blue x, blue y. These starting values are drawn
    // for a non-custom type that has no branch below, such as 1; type 0 differs from them only in
    // green.
    std::array<double, 6> xy{0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
    if (isCustom) {
        RGBPrimariesWidget* chooser = m_ui->primariesWidget;
        chooser->redXy(xy[0], xy[1]);
        chooser->greenXy(xy[2], xy[3]);
        chooser->blueXy(xy[4], xy[5]);
    } else if (colorSpace > 10) {
        return;
    } else if (colorSpace == 0) {
        xy = {0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
    } else if (colorSpace == 4) {
        xy = {0.68, 0.32, 0.265, 0.69, 0.15, 0.06};
    } else if (colorSpace == 9 || colorSpace == 10) {
        xy = {options->redPrimary().first,    options->redPrimary().second, options->greenPrimary().first,
              options->greenPrimary().second, options->bluePrimary().first, options->bluePrimary().second};
    }
    m_ui->chromaticityWidget->setPrimaries(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]);
}

// The diagram's view decides which custom form the chooser edits.
void DisplayProfileOptionsView::onShoeSoleViewChanged(bool isUPrimeVPrime)
{
    const int colorSpace = m_ui->primariesWidget->currentType();
    // Kind 7 belongs to the xy view and kind 8 to the u′v′ view, so switching the view swaps one
    // for the other. Other types are not affected by the view.
    if (isUPrimeVPrime && colorSpace == 7) {
        m_ui->primariesWidget->switchCustomKind(8);
    } else if (!isUPrimeVPrime && colorSpace == 8) {
        m_ui->primariesWidget->switchCustomKind(7);
    }
}

// Entering a workflow starts from the record's defaults, so the remembered choices apply again.
void DisplayProfileOptionsView::onWorkflowChanged(eWorkflowType)
{
    // The restore itself waits for the next showEvent. If the page is visible now, it shows the
    // record's values until it is shown again.
    m_choicesRestored = false;
    onUpdateView();
    trace("DisplayProfileOptionsView::onWorkflowChanged ===========");
}

// The workflows started from the easy-mode landing page name the task instead of the settings file.
QString DisplayProfileOptionsView::pageTitle(eWorkflowType type) const
{
    if (type == eWorkflowType::DisplayProfileEasy) {
        return tr("Choose your display's target white point and luminance");
    }
    if (type == eWorkflowType::ProjectorProfileEasy) {
        return tr("Choose your projector's target white point");
    }
    return m_title;
}

void DisplayProfileOptionsView::onSetDisplaySettingsTitleString(QString title)
{
    // The title is stored even while an easy kind covers it with its task text, so it appears once
    // a full workflow runs.
    m_title = title;
    m_ui->displaySettingsTitleLabel->setText(pageTitle(WorkflowModel::workflowType()));
}
