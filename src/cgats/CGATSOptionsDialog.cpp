#include "cgats/CGATSOptionsDialog.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "widgets/OverrideCursor.h"
#include "workflow/DensityStandards.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace KcCT;

namespace {

bool isSet(int state)
{
    return state != 0;
}

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(location, message);
}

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

QString systemProfilesFolder()
{
    return QStringLiteral("/usr/share/color/icc");
}

} // namespace

CGATSOptionsDialog::CGATSOptionsDialog(TestChartInfo& chart, const CGATSOptionsInfo& options, QWidget* parent)
    : QDialog(parent), m_patches(chart.currentPatches()), m_options(options)
{
    buildForm();
    QMetaObject::connectSlotsByName(this);
    open();
}

QCheckBox* CGATSOptionsDialog::addCheck(const char* name, const QString& label, int row, int column)
{
    auto* grid = findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(name));
    grid->addWidget(box, row, column);
    auto* text = new QLabel(label, this);
    text->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    grid->addWidget(text, row, column + 1);
    m_checks.insert(QLatin1String(name), box);
    m_labels.insert(QLatin1String(name), text);
    return box;
}

void CGATSOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("CGATSOptionsForm"));
    setWindowTitle(tr("CGATS file format options"));
    setWindowModality(Qt::ApplicationModal);
    resize(580, 527);
    setMinimumSize(475, 453);
    auto* layout = new QVBoxLayout(this);
    auto* headline = new QLabel(tr("Custom CGATS Options"), this);
    headline->setObjectName(QStringLiteral("label_11"));
    layout->addWidget(headline);
    layout->addWidget(new QLabel(tr("Data sets:"), this));
    m_conditions = new QComboBox(this);
    m_conditions->setObjectName(QStringLiteral("_measurementConditionComboBox"));
    layout->addWidget(m_conditions);
    layout->addWidget(new QLabel(tr("Data fields:"), this));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    layout->addLayout(grid);
    addCheck("_idCheckBox", tr("SampleID"), 0, 0);
    addCheck("_inkColorsCheckBox", tr("CMYK"), 0, 2);
    m_colorSpaceLabel = m_labels.value(QStringLiteral("_inkColorsCheckBox"));
    m_colorSpaceLabel->setObjectName(QStringLiteral("lblColorSpace"));
    addCheck("_xyzCheckBox", tr("XYZ"), 1, 0);
    addCheck("_xyYCheckBox", tr("xyY"), 1, 2);
    addCheck("_spectrumCheckBox", tr("Reflectance Spectrum"), 2, 0);
    addCheck("_LchCheckBox", tr("L*C*h"), 2, 2);
    addCheck("_LabCheckBox", tr("L*a*b*"), 3, 0);
    addCheck("_nameCheckBox", tr("SampleName"), 3, 2);
    m_sampleNames = new QComboBox(this);
    m_sampleNames->setObjectName(QStringLiteral("_sampleNameComboBox"));
    m_sampleNames->addItems({tr("Text"), tr("Location Info")});
    grid->addWidget(m_sampleNames, 3, 4);
    m_generate = new QPushButton(tr("Generate Target Colors"), this);
    m_generate->setObjectName(QStringLiteral("_generateTargetColorsButton"));
    grid->addWidget(m_generate, 4, 0, 1, 2);
    grid->addWidget(new QLabel(tr("CIE Standard Illuminant:"), this), 5, 0, 1, 2);
    m_illuminants = new QComboBox(this);
    m_illuminants->setObjectName(QStringLiteral("_cbCieIlluminants"));
    grid->addWidget(m_illuminants, 5, 2, 1, 3);
    grid->addWidget(new QLabel(tr("CIE Standard Observer :"), this), 6, 0, 1, 2);
    m_observers = new QComboBox(this);
    m_observers->setObjectName(QStringLiteral("_cbCieObservers"));
    m_observers->addItems({tr("2°"), tr("10° ")});
    grid->addWidget(m_observers, 6, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Density:"), this), 7, 0);
    addCheck("_densityCheckBox", QString(), 7, 1);
    m_densities = new QComboBox(this);
    m_densities->setObjectName(QStringLiteral("_densityStandardsComboBox"));
    grid->addWidget(m_densities, 7, 3);
    addCheck("_minusPaperCheckBox", tr("Minus Paper"), 8, 0);
    auto radios = [this, layout](const QString& title, const char* first, const QString& firstText,
                                 const char* second, const QString& secondText) {
        layout->addWidget(new QLabel(title, this));
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (auto [name, text] : {qMakePair(first, firstText), qMakePair(second, secondText)}) {
            auto* button = new QRadioButton(text, this);
            button->setObjectName(QLatin1String(name));
            group->addButton(button);
            layout->addWidget(button);
            m_radios.insert(QLatin1String(name), button);
        }
    };
    radios(tr("Decimal separator:"), "_periodRadioButton", tr("Period [ . ]"), "_commaRadioButton",
           tr("Comma [ , ]"));
    radios(tr("Output scale:"), "_zeroToOneRadioButton", tr("0.0 - 1.0"), "_zeroToHundredRadioButton",
           tr("0.0 - 100.0"));
    radios(tr("Spectral range:"), "_380To730RadioButton", tr("380 to 730 nm"), "_400To700RadioButton",
           tr("400 to 700 nm"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("_buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (const char* name : {"_idCheckBox", "_inkColorsCheckBox", "_spectrumCheckBox", "_LabCheckBox",
                             "_nameCheckBox", "_densityCheckBox"})
        m_checks.value(QLatin1String(name))->setChecked(true);
    m_radios.value(QStringLiteral("_380To730RadioButton"))->setChecked(true);
}

void CGATSOptionsDialog::open()
{
    m_options.SelectedCGATSVersion = 2;
    m_radios.value(QStringLiteral("_zeroToOneRadioButton"))->setChecked(true);
    m_radios.value(QStringLiteral("_380To730RadioButton"))->setChecked(true);
    m_radios.value(QStringLiteral("_periodRadioButton"))->setChecked(true);
    const int condition = m_options.SelectedMeasurementCondition;
    m_conditions->clear();
    m_conditions->addItem(tr("Save all available data sets"));
    if (!m_patches.isEmpty()) {
        for (int condition : m_patches.first().measurementConditions())
            m_conditions->addItem(conditionTitle(condition));
        m_conditions->setCurrentIndex(0);
        showColorSpaceOfFirstPatch();
        const bool inks = m_options.WriteInkColorValues;
        m_colorSpaceLabel->setEnabled(inks);
        m_generate->setVisible(!inks);
        m_checks.value(QStringLiteral("_inkColorsCheckBox"))->setEnabled(inks);
        m_checks.value(QStringLiteral("_inkColorsCheckBox"))->setChecked(inks);
        offerMeasurements();
    }
    selectCondition(condition);
    showOptions();
    fillDensityList();
    fillIlluminantList();
}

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

void CGATSOptionsDialog::offerMeasurements()
{
    const Patch& first = m_patches.first();
    MeasuredColorValue* found = nullptr;
    const bool s = first.findMeasurementWithColorSpaces({kKcColorSpaceSpectral}, found);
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
    m_radios.value(QStringLiteral("_380To730RadioButton"))->setChecked(true);
    if (!s) {
        m_illuminants->setCurrentIndex(0);
        m_observers->setCurrentIndex(0);
    }
}

void CGATSOptionsDialog::selectCondition(int condition)
{
    static const char* names[] = {"M0 (UV Included)", "M1 (D50)", "M2 (UV Excluded)"};
    int index = 0;
    if (condition >= 0 && condition <= 2) {
        const QString wanted = tr(names[condition]);
        for (int i = 0; i < m_conditions->count() && index == 0; ++i) {
            if (m_conditions->itemText(i).contains(wanted, Qt::CaseInsensitive))
                index = i;
        }
    }
    m_conditions->setCurrentIndex(index);
    on__measurementConditionComboBox_currentIndexChanged(m_conditions->currentText());
}

void CGATSOptionsDialog::showOptions()
{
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

void CGATSOptionsDialog::fillDensityList()
{
    m_densities->clear();
    const QMap<int, QString>& names = densityStatusNames();
    for (const QString& name : names)
        m_densities->addItem(name);
    m_densities->setCurrentIndex(names.key(PalvixSettings::instance()->selectedDensityType(), 0));
}

void CGATSOptionsDialog::fillIlluminantList()
{
    m_illuminants->clear();
    for (int id : {1, 3, 7, 10, 11, 12, 13, 14, 15, 16, 17})
        m_illuminants->addItem(ViewingIlluminant(id).name(), id);
}

void CGATSOptionsDialog::applyTo(TestChartInfo& chart) const
{
    if (!m_targetsGenerated)
        return;
    chart.currentPatches() = m_patches;
    chart.setColorSpace(m_generatedColorSpace);
}

bool CGATSOptionsDialog::generateTargets(PatchList_t& patches, const QString& profilePath, int& colorSpace)
{
    colorSpace = ColorValue::colorSpaceFromProfile(profilePath);
    if (colorSpace == -1) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CGATSOptionsDialog::extractImageColors(): colorspace is undefined."));
        return false;
    }
    PatchList_t converted = patches;
    for (Patch& patch : converted) {
        MeasuredColorValue* measurement = nullptr;
        LabColorValue lab;
        ColorValue* device = nullptr;
        if (!patch.findMeasurementWithColorSpaces(ColorValue::reflectiveColorSpaces(), measurement) ||
            !measurement->labValue(lab) || !lab.convertToDevice(profilePath, device)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Failed to convert LAB values to profile color space. Profiler[ %1 ]")
                         .arg(profilePath));
            return false;
        }
        patch.setTargetColor(*device);
        delete device;
    }
    patches = converted;
    return true;
}

void CGATSOptionsDialog::on__generateTargetColorsButton_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Profile"), systemProfilesFolder(),
                                                      tr("Profiles (*.icc *.icm)"));
    if (path.isEmpty())
        return;
    OverrideCursor wait(Qt::WaitCursor);
    int colorSpace = -1;
    if (!generateTargets(m_patches, path, colorSpace))
        return;
    m_targetsGenerated = true;
    m_generatedColorSpace = colorSpace;
    m_checks.value(QStringLiteral("_inkColorsCheckBox"))->setEnabled(true);
    showColorSpaceOfFirstPatch();
}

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

void CGATSOptionsDialog::on__spectrumCheckBox_stateChanged(int state)
{
    m_options.WriteSpectrum = isSet(state);
    for (const char* name : {"_380To730RadioButton", "_400To700RadioButton"})
        m_radios.value(QLatin1String(name))->setEnabled(isSet(state));
}

void CGATSOptionsDialog::on__densityCheckBox_stateChanged(int state)
{
    m_options.WriteDensity = isSet(state);
    PalvixSettings::instance()->setIncludeDensity(isSet(state));
}

void CGATSOptionsDialog::on__densityStandardsComboBox_activated(const QString& densitySelected)
{
    PalvixSettings::instance()->setSelectedDensityType(densitySelected);
}

void CGATSOptionsDialog::on__cbCieIlluminants_activated(int index)
{
    m_options.SelectedCieIlluminant = m_illuminants->itemData(index).toInt();
}

void CGATSOptionsDialog::on__cbCieObservers_activated(int index)
{
    m_options.SelectedCieObserver = index == 1 ? 1 : 0;
}

void CGATSOptionsDialog::on__minusPaperCheckBox_stateChanged(int state)
{
    m_options.WriteMinusPaper = isSet(state);
    PalvixSettings::instance()->setMinusPaper(isSet(state));
}

void CGATSOptionsDialog::on__zeroToOneRadioButton_clicked(bool checked)
{
    m_options.Use0_1Scale = checked;
}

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

void CGATSOptionsDialog::on__commaRadioButton_clicked(bool checked)
{
    m_options.UsePeriodSeparator = !checked;
}
