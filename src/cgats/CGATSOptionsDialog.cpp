/*
 * Lets the user choose what is written to a CGATS file and, for charts without ink values,
 * generate target colours from a profile. The constructor builds the form, fills the lookup maps
 * and then shows the options, in that order. From then on the slots copy each change of a widget
 * into m_options, and a few also into the program settings. The slots are connected by their
 * names, so renaming a widget or a slot breaks the link without a compile error. Generated colours
 * reach the chart through applyTo.
 */
#include "cgats/CGATSOptionsDialog.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/KnownFolders.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/OverrideCursor.h"
#include "workflow/DensityStandards.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

using namespace KcCT;

namespace {

// Qt reports 0 for an unchecked box, so a partially checked one counts as set too.
bool isSet(int state)
{
    return state != 0;
}

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(location, message);
}

// The M0, M1 and M2 in these titles are more than display text: selectCondition looks for the
// titles in the list, and the combo box slot reads the condition back from them. Numbers without a
// title of their own, such as 3, become Custom.
QString conditionTitle(int condition)
{
    switch (condition) {
    case 0:
        return CGATSOptionsDialog::tr("M0 (UV Included)");
    case 1:
        return CGATSOptionsDialog::tr("M1 (D50)");
    case 2:
        return CGATSOptionsDialog::tr("M2 (UV Excluded)");
    case 4:
        return CGATSOptionsDialog::tr("Ambient Measurements");
    case 5:
        return CGATSOptionsDialog::tr("Emissive Measurements");
    default:
        return CGATSOptionsDialog::tr("Custom");
    }
}

} // namespace

CGATSOptionsDialog::CGATSOptionsDialog(TestChartInfo& chart, const CGATSOptionsInfo& options, QWidget* parent)
    : QDialog(parent), m_patches(chart.currentPatches()), m_options(options)
{
    setupUi(this);
    // takeForm needs the widgets made by setupUi, and openOptions needs the maps filled by
    // takeForm. In another order the lookups would give null pointers.
    takeForm();
    openOptions();
}

void CGATSOptionsDialog::takeForm()
{
    connect(_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_conditions = _measurementConditionComboBox;
    m_sampleNames = _sampleNameComboBox;
    m_densities = _densityStandardsComboBox;
    m_illuminants = _cbCieIlluminants;
    m_observers = _cbCieObservers;
    m_colorSpaceLabel = lblColorSpace;
    m_generate = _generateTargetColorsButton;
    // Each check box is paired with the label that is greyed together with it. The object names
    // become the map keys, so the names used in lookups elsewhere must match the form exactly; an
    // unknown name yields null.
    const QList<QPair<QCheckBox*, QLabel*>> checks = {{_idCheckBox, label_3},
                                                      {_inkColorsCheckBox, lblColorSpace},
                                                      {_xyzCheckBox, _xyzLabel},
                                                      {_xyYCheckBox, _xyYLabel},
                                                      {_spectrumCheckBox, _spectrumLabel},
                                                      {_LchCheckBox, _LchLabel},
                                                      {_LabCheckBox, _LabLabel},
                                                      {_nameCheckBox, label_4},
                                                      {_densityCheckBox, _label_Density},
                                                      {_minusPaperCheckBox, _minusPaperLabel}};
    for (const auto& check : checks) {
        m_checks.insert(check.first->objectName(), check.first);
        m_labels.insert(check.first->objectName(), check.second);
    }
    const QList<QPair<QRadioButton*, QRadioButton*>> groups = {
        {_zeroToOneRadioButton, _zeroToHundredRadioButton},
        {_380To730RadioButton, _400To700RadioButton},
        {_periodRadioButton, _commaRadioButton}};
    for (const auto& pair : groups) {
        // Each pair gets its own exclusive group, so choosing a number scale does not clear the
        // spectral range or the decimal separator. The dialog is the parent and frees the groups.
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        group->addButton(pair.first);
        group->addButton(pair.second);
        m_radios.insert(pair.first->objectName(), pair.first);
        m_radios.insert(pair.second->objectName(), pair.second);
    }
}

void CGATSOptionsDialog::openOptions()
{
    // Replaces whatever version the caller's options held.
    m_options.SelectedCGATSVersion = 2;
    m_radios.value(QStringLiteral("_zeroToOneRadioButton"))->setChecked(true);
    m_radios.value(QStringLiteral("_380To730RadioButton"))->setChecked(true);
    m_radios.value(QStringLiteral("_periodRadioButton"))->setChecked(true);
    // Must be read before the list is cleared and filled. Those steps change the current index,
    // and the slot for that overwrites SelectedMeasurementCondition.
    const int condition = m_options.SelectedMeasurementCondition;
    m_conditions->clear();
    // This entry is always at index 0 and names no condition, so the slot turns it into -1.
    m_conditions->addItem(tr("Save all available data sets"));
    if (!m_patches.isEmpty()) {
        for (int condition : m_patches.first().measurementConditions())
            m_conditions->addItem(conditionTitle(condition));
        m_conditions->setCurrentIndex(0);
        showColorSpaceOfFirstPatch();
        // Generating target colours is offered only when there are no ink values to write;
        // otherwise the button is hidden and the ink box is ticked.
        const bool inks = m_options.WriteInkColorValues;
        m_colorSpaceLabel->setEnabled(inks);
        m_generate->setVisible(!inks);
        m_checks.value(QStringLiteral("_inkColorsCheckBox"))->setEnabled(inks);
        m_checks.value(QStringLiteral("_inkColorsCheckBox"))->setChecked(inks);
        // Where this changes a check box, the box's slot also changes m_options. It therefore runs
        // before showOptions, which reads m_options.
        offerMeasurements();
    }
    selectCondition(condition);
    showOptions();
    fillDensityList();
    fillIlluminantList();
}

// Shows the first space in the list for which the first patch has a target colour. When there is
// none the label stays empty.
void CGATSOptionsDialog::showColorSpaceOfFirstPatch()
{
    static const QList<QPair<int, QString>> spaces = {{kKcColorSpaceRGB, QStringLiteral("RGB")},
                                                      {kKcColorSpaceCMYK, QStringLiteral("CMYK")},
                                                      {kKcColorSpaceCMYKPlus1, QStringLiteral("5Color")},
                                                      {kKcColorSpaceCMYKPlus2, QStringLiteral("6Color")},
                                                      {kKcColorSpaceCMYKPlus3, QStringLiteral("7Color")},
                                                      {kKcColorSpaceCMYKPlus4, QStringLiteral("8Color")}};
    if (m_patches.isEmpty())
        return;
    m_colorSpaceLabel->clear();
    for (const auto& space : spaces) {
        ColorValue* target = nullptr;
        if (m_patches.first().targetColor(space.first, target)) {
            m_colorSpaceLabel->setText(space.second);
            return;
        }
    }
}

// Enables what can be written, judging by the first patch alone, so the list must not be empty.
// With L*a*b* as the only data, Lab is ticked and Lch enabled, while XYZ, xyY, spectrum and
// density are disabled.
void CGATSOptionsDialog::offerMeasurements()
{
    const Patch& first = m_patches.first();
    MeasuredColorValue* found = nullptr;
    const bool s = first.findMeasurementWithColorSpaces({kKcColorSpaceSpectral}, found);
    // A spectrum is enough for both L*a*b* and XYZ, since they can be computed from it; the search
    // for stored values is then skipped.
    const bool l = s || first.findMeasurementWithColorSpaces({kKcColorSpaceLab}, found);
    const bool x = s || first.findMeasurementWithColorSpaces({kKcColorSpaceXYZ}, found);
    auto enable = [this](const char* name, bool on) {
        m_checks.value(QLatin1String(name))->setEnabled(on);
        m_labels.value(QLatin1String(name))->setEnabled(on);
    };
    for (const char* name : {"_xyzCheckBox", "_xyYCheckBox"}) {
        m_checks.value(QLatin1String(name))->setChecked(false);
        enable(name, x);
    }
    enable("_LabCheckBox", l);
    m_checks.value(QStringLiteral("_LabCheckBox"))->setChecked(l);
    enable("_LchCheckBox", l);
    m_checks.value(QStringLiteral("_LchCheckBox"))->setChecked(false);
    m_checks.value(QStringLiteral("_spectrumCheckBox"))->setChecked(s);
    enable("_spectrumCheckBox", s);
    enable("_densityCheckBox", s);
    enable("_minusPaperCheckBox", s);
    for (QWidget* widget : {static_cast<QWidget*>(m_illuminants), static_cast<QWidget*>(m_observers),
                            static_cast<QWidget*>(m_densities)})
        widget->setEnabled(s);
    for (const char* name : {"_380To730RadioButton", "_400To700RadioButton"})
        m_radios.value(QLatin1String(name))->setEnabled(s);
    // setChecked does not emit clicked, so this leaves m_options.Use380_730Range alone, and
    // showOptions can still select the range stored there.
    m_radios.value(QStringLiteral("_380To730RadioButton"))->setChecked(true);
    if (!s) {
        m_illuminants->setCurrentIndex(0);
        m_observers->setCurrentIndex(0);
    }
}

// Conditions outside 0 to 2, and those the list does not offer, fall back to index 0, which stands
// for all data sets.
void CGATSOptionsDialog::selectCondition(int condition)
{
    // These texts must stay equal to those in conditionTitle, so that both translate to the same
    // words.
    static const char* names[] = {"M0 (UV Included)", "M1 (D50)", "M2 (UV Excluded)"};
    int index = 0;
    if (condition >= 0 && condition <= 2) {
        const QString wanted = tr(names[condition]);
        // Index 0 doubles as not found, and the loop ends at the first match above it.
        for (int i = 0; i < m_conditions->count() && index == 0; ++i) {
            if (m_conditions->itemText(i).contains(wanted, Qt::CaseInsensitive))
                index = i;
        }
    }
    m_conditions->setCurrentIndex(index);
    // Called directly because setCurrentIndex emits nothing when the index stays the same. If
    // condition 1 is wanted but the list holds just M0 and M2, index 0 stays and the stored
    // condition becomes -1.
    on__measurementConditionComboBox_currentIndexChanged(m_conditions->currentText());
}

void CGATSOptionsDialog::showOptions()
{
    // Works from a copy, because ticking a box runs its slot and that writes to m_options in the
    // middle of this method. The copy is put back at the end.
    const CGATSOptionsInfo o = m_options;
    auto check = [this](const char* name, bool on) { m_checks.value(QLatin1String(name))->setChecked(on); };
    check("_idCheckBox", o.WriteSampleID);
    check("_nameCheckBox", o.WriteSAMPLE_NAME);
    m_sampleNames->setCurrentIndex(o.WriteSAMPLE_NAMELocationCode ? 1 : 0);
    check("_xyzCheckBox", o.WriteXYZ);
    check("_xyYCheckBox", o.WritexyY);
    check("_inkColorsCheckBox", o.WriteInkColorValues);
    check("_LabCheckBox", o.WriteLab);
    check("_LchCheckBox", o.WriteLch);
    check("_spectrumCheckBox", o.WriteSpectrum);
    // When this or the minus-paper box changes state, its slot also writes the program settings,
    // so showing the options can update them.
    check("_densityCheckBox", o.WriteDensity);
    check("_minusPaperCheckBox", o.WriteMinusPaper);
    m_radios
        .value(o.Use0_1Scale ? QStringLiteral("_zeroToOneRadioButton")
                             : QStringLiteral("_zeroToHundredRadioButton"))
        ->setChecked(true);
    m_radios
        .value(o.Use380_730Range ? QStringLiteral("_380To730RadioButton")
                                 : QStringLiteral("_400To700RadioButton"))
        ->setChecked(true);
    m_radios
        .value(o.UsePeriodSeparator ? QStringLiteral("_periodRadioButton")
                                    : QStringLiteral("_commaRadioButton"))
        ->setChecked(true);
    m_options = o;
}

// The map runs in key order and the key of the selected name is used as the list index, so the
// keys must run 0, 1, 2 and on without gaps. A name that is not in the map selects entry 0.
void CGATSOptionsDialog::fillDensityList()
{
    m_densities->clear();
    const QMap<int, QString>& names = densityStatusNames();
    for (const QString& name : names)
        m_densities->addItem(name);
    m_densities->setCurrentIndex(names.key(PalvixSettings::instance()->selectedDensityType(), 0));
}

// The ids have gaps, so each entry carries its id as item data: the third entry is id 7, not 2.
// Filling the list does not emit activated, so SelectedCieIlluminant is not changed here.
void CGATSOptionsDialog::fillIlluminantList()
{
    m_illuminants->clear();
    for (int id : {1, 3, 7, 10, 11, 12, 13, 14, 15, 16, 17})
        m_illuminants->addItem(ViewingIlluminant(id).name(), id);
}

// Does nothing until targets were generated successfully. The patches and the colour space go to
// the chart together, so that its colour space matches the new target colours.
void CGATSOptionsDialog::applyTo(TestChartInfo& chart) const
{
    if (!m_targetsGenerated)
        return;
    chart.currentPatches() = m_patches;
    chart.setColorSpace(m_generatedColorSpace);
}

// The measurement's D50 L*a*b*: computed from its XYZ or spectrum, else the
// L*a*b* it holds, so charts measured in L*a*b* alone get targets too.
namespace {

bool measuredLab(const MeasuredColorValue& measurement, LabColorValue& lab)
{
    LabColorValue* stored = nullptr;
    if (measurement.labValue(lab))
        return true;
    // The stored value is copied into lab, so the caller handles both sources alike. False means
    // that the measurement offers neither.
    if (!measurement.defaultLab(stored))
        return false;
    lab = *stored;
    return true;
}

} // namespace

// Gives every patch a target colour by converting its measured L*a*b* through the profile. It is
// all or nothing: one patch without a usable measurement or conversion makes it return false.
// colorSpace is written even then, and is -1 for a profile whose space is not known.
bool CGATSOptionsDialog::generateTargets(PatchList_t& patches, const QString& profilePath, int& colorSpace)
{
    colorSpace = ColorValue::colorSpaceFromProfile(profilePath);
    if (colorSpace == -1) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CGATSOptionsDialog::extractImageColors(): colorspace is undefined."));
        return false;
    }
    // The work is done on a copy that replaces patches only after the last conversion, so a
    // failure halfway leaves the caller's list as it was.
    PatchList_t converted = patches;
    for (Patch& patch : converted) {
        MeasuredColorValue* measurement = nullptr;
        LabColorValue lab;
        ColorValue* device = nullptr;
        // The order of the tests matters: measurement is dereferenced only once it was found, and
        // lab is converted only once it was filled.
        if (!patch.findMeasurementWithColorSpaces(ColorValue::reflectiveColorSpaces(), measurement) ||
            !measuredLab(*measurement, lab) || !lab.convertToDevice(profilePath, device)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Failed to convert LAB values to profile color space. Profiler[ %1 ]")
                         .arg(profilePath));
            return false;
        }
        patch.setTargetColor(*device);
        // The converted colour belongs to this loop and is freed in each round, after the patch
        // has received it.
        delete device;
    }
    patches = converted;
    return true;
}

// Cancelling, an empty selection or a failed conversion ends the slot before any member is set, so
// applyTo still leaves the chart alone.
void CGATSOptionsDialog::on__generateTargetColorsButton_clicked()
{
    // The profiles the system uses, those installed by this program among them, live in the system's
    // colour-profile folder.
    QFileDialog dialog(this, tr("Select Profile"), os::KnownFolders::colorProfileFolder(),
                       tr("Profiles (*.icc *.icm)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); }) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    OverrideCursor wait(Qt::WaitCursor);
    int colorSpace = -1;
    if (!generateTargets(m_patches, path, colorSpace))
        return;
    m_targetsGenerated = true;
    m_generatedColorSpace = colorSpace;
    // The box becomes available but is not ticked: writing the new ink values is left to the user.
    m_checks.value(QStringLiteral("_inkColorsCheckBox"))->setEnabled(true);
    showColorSpaceOfFirstPatch();
}

// Reads the condition from the entry's text: M2 (UV Excluded) gives 2, while ambient, emissive and
// custom entries give -1. Translations must therefore keep the M0, M1 and M2 marks.
void CGATSOptionsDialog::on__measurementConditionComboBox_currentIndexChanged(const QString& text)
{
    auto has = [&text](const char* word) { return text.contains(QLatin1String(word), Qt::CaseInsensitive); };
    m_options.SelectedMeasurementCondition = has("M0") ? 0 : has("M1") ? 1 : has("M2") ? 2 : -1;
}

void CGATSOptionsDialog::on__idCheckBox_stateChanged(int state)
{
    m_options.WriteSampleID = isSet(state);
}

void CGATSOptionsDialog::on__nameCheckBox_stateChanged(int state)
{
    m_options.WriteSAMPLE_NAME = isSet(state);
}

// Entry 0 writes the plain sample name and the other one the location code, matching the index
// that showOptions sets.
void CGATSOptionsDialog::on__sampleNameComboBox_activated(int index)
{
    m_options.WriteSAMPLE_NAMELocationCode = index != 0;
}

void CGATSOptionsDialog::on__xyzCheckBox_stateChanged(int state)
{
    m_options.WriteXYZ = isSet(state);
}

void CGATSOptionsDialog::on__xyYCheckBox_stateChanged(int state)
{
    m_options.WritexyY = isSet(state);
}

void CGATSOptionsDialog::on__inkColorsCheckBox_stateChanged(int state)
{
    m_options.WriteInkColorValues = isSet(state);
}

void CGATSOptionsDialog::on__LabCheckBox_stateChanged(int state)
{
    m_options.WriteLab = isSet(state);
}

void CGATSOptionsDialog::on__LchCheckBox_stateChanged(int state)
{
    m_options.WriteLch = isSet(state);
}

// The wavelength range matters only when a spectrum is written, so its two buttons follow the box.
void CGATSOptionsDialog::on__spectrumCheckBox_stateChanged(int state)
{
    m_options.WriteSpectrum = isSet(state);
    for (const char* name : {"_380To730RadioButton", "_400To700RadioButton"})
        m_radios.value(QLatin1String(name))->setEnabled(isSet(state));
}

// The choice is kept in the program settings as well as in the options of this dialog.
void CGATSOptionsDialog::on__densityCheckBox_stateChanged(int state)
{
    m_options.WriteDensity = isSet(state);
    PalvixSettings::instance()->setIncludeDensity(isSet(state));
}

// The density standard goes to the program settings alone, where fillDensityList reads it when the
// dialog opens.
void CGATSOptionsDialog::on__densityStandardsComboBox_activated(const QString& densitySelected)
{
    PalvixSettings::instance()->setSelectedDensityType(densitySelected);
}

// Stores the illuminant's id from the item data, not its position in the list.
void CGATSOptionsDialog::on__cbCieIlluminants_activated(int index)
{
    m_options.SelectedCieIlluminant = m_illuminants->itemData(index).toInt();
}

// Entry 1 gives 1, and any other index, -1 included, gives 0.
void CGATSOptionsDialog::on__cbCieObservers_activated(int index)
{
    m_options.SelectedCieObserver = index == 1 ? 1 : 0;
}

void CGATSOptionsDialog::on__minusPaperCheckBox_stateChanged(int state)
{
    m_options.WriteMinusPaper = isSet(state);
    PalvixSettings::instance()->setMinusPaper(isSet(state));
}

// A click on a radio button of an exclusive group leaves it checked, so checked is true here even
// when it was already selected.
void CGATSOptionsDialog::on__zeroToOneRadioButton_clicked(bool checked)
{
    m_options.Use0_1Scale = checked;
}

// The partner button writes the same option inverted: its click arrives as true and stores false.
// The range and separator pairs below work alike.
void CGATSOptionsDialog::on__zeroToHundredRadioButton_clicked(bool checked)
{
    m_options.Use0_1Scale = !checked;
}

void CGATSOptionsDialog::on__380To730RadioButton_clicked(bool checked)
{
    m_options.Use380_730Range = checked;
}

void CGATSOptionsDialog::on__400To700RadioButton_clicked(bool checked)
{
    m_options.Use380_730Range = !checked;
}

void CGATSOptionsDialog::on__periodRadioButton_clicked(bool checked)
{
    m_options.UsePeriodSeparator = checked;
}

// Selecting the comma stores false in UsePeriodSeparator, the one field that holds the decimal
// separator choice.
void CGATSOptionsDialog::on__commaRadioButton_clicked(bool checked)
{
    m_options.UsePeriodSeparator = !checked;
}
