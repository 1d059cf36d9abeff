/*
 * Reads and writes the workflows' preferences through the settings object inherited from
 * BaseSettings. instance() makes one object, whose constructor opens the file, and then fills in
 * starting values. Getters ask the settings directly or through small helpers that supply a
 * fallback for an absent key, and setters hand the value to write under the same key. A few pairs
 * do more: charts and measurements choose their key by workflow kind, six coordinates share one
 * string, and the calibration flag depends on a folder.
 */
#include "services/WorkflowSettings.h"

#include <QDir>
#include <QSettings>

namespace {

WorkflowSettings* s_instance = nullptr;

// A stored marker, not display text: lastMeasurements compares against it, so translating or
// renaming it would leave existing files with a value that no longer matches.
const QString kDefault = QStringLiteral("Default");
const QString kCreationChart = QStringLiteral("LastProfileCreationTestChart");
// Stored files carry this spelling, so it must stay.
const QString kOptimizationChart = QStringLiteral("LastProfileOptmizationTestChart");
const QString kObcChart = QStringLiteral("LastOBCTestChart");
const QString kLinearizationChart = QStringLiteral("LastLinearizationTestChart");
const QString kCreationMeasurements = QStringLiteral("LastProfileCreationMeasurements");
const QString kOptimizationMeasurements = QStringLiteral("LastProfileOptimizationMeasurements");
const QString kObcMeasurements = QStringLiteral("LastOBCMeasurements");
const QString kLinearizationMeasurements = QStringLiteral("LastLinearizationMeasurements");
const QString kMeasurementTolerance = QStringLiteral("MeasurementTolerance");
const QString kMeasurementRGBTolerance = QStringLiteral("MeasurementRGBTolerance");

// The kinds arrive as plain int, so these numbers must match what callers pass. The enum is
// unscoped, which lets its names serve as case labels and compare with int without casts. Kind 8,
// for example, selects Obc and so "LastOBCTestChart".
enum PrinterWorkflow
{
    Pro = 6,
    Optimization = 7,
    Obc = 8,
    Linearization = 9
};

// An empty result means the kind has no chart key; callers test for it and must not use it as a
// key.
QString chartKey(int workflowType)
{
    switch (workflowType) {
    case Pro:
        return kCreationChart;
    case Optimization:
        return kOptimizationChart;
    case Obc:
        return kObcChart;
    case Linearization:
        return kLinearizationChart;
    default:
        return QString();
    }
}

QString measurementsKey(int workflowType)
{
    switch (workflowType) {
    case Pro:
        return kCreationMeasurements;
    case Optimization:
        return kOptimizationMeasurements;
    case Obc:
        return kObcMeasurements;
    case Linearization:
        return kLinearizationMeasurements;
    default:
        return QString();
    }
}

// Translated on each call, because translators are normally installed after static initialisation.
// The result follows the interface language, so a caller must not compare it with the English
// word.
QString noneText()
{
    return QObject::tr("None");
}

} // namespace

// rootPath() already ends in a slash, which gives "/automation" on Unix and usually
// "C:/automation" on Windows.
QString WorkflowSettings::s_automationFolder = QDir::rootPath() + QStringLiteral("automation");

WorkflowSettings* WorkflowSettings::instance()
{
    if (!s_instance) {
        s_instance = new WorkflowSettings();
        // initDefaults is virtual, and a call from the constructor would not reach an override. An
        // object made without instance() starts without these values.
        s_instance->initDefaults();
    }
    return s_instance;
}

void WorkflowSettings::deleteInstance()
{
    delete s_instance;
    // Clearing the pointer lets a later instance() build a fresh object instead of returning a
    // deleted one.
    s_instance = nullptr;
}

WorkflowSettings::WorkflowSettings()
{
    // open() takes no argument, so the file name has to be in place first.
    fileName = QStringLiteral("KcNqG2WorkflowSettings.ini");
    open();
}

WorkflowSettings::~WorkflowSettings() = default;

void WorkflowSettings::setAutomationFolder(const QString& folder)
{
    s_automationFolder = folder;
}

// Values for a first run. Some differ from the getters' own fallbacks: the lightness starts at 60
// here but projectorWhitePointLightness() falls back to 0, and easy mode starts on but falls back
// to off. Keys such as "HotFolder" are left out and rely on the getter's fallback alone.
void WorkflowSettings::initDefaults()
{
    for (const QString& key :
         {kCreationChart, kCreationMeasurements, QStringLiteral("LastUsedProfileConfiguration"),
          kOptimizationChart, kOptimizationMeasurements, kObcChart, kObcMeasurements, kLinearizationChart,
          kLinearizationMeasurements}) {
        writeMissing(key, kDefault);
    }
    writeMissing(QStringLiteral("ProjectorWhitePointLightness"), 60);
    writeMissing(QStringLiteral("ProjectorAlignmentMaxDeltaE"), 3);
    writeMissing(QStringLiteral("UseEasyMode"), true);
    writeMissing(QStringLiteral("NeedToClearCalibration"), true);
    writeMissing(kMeasurementTolerance, 1.5);
    writeMissing(kMeasurementRGBTolerance, 0.6);
}

// The default stands in only for an absent key; a key stored with empty text returns that empty
// text.
QString WorkflowSettings::text(const QString& key, const QString& defaultValue) const
{
    return settings->value(key, defaultValue).toString();
}

// Text that is not an integer gives 0, not the default: "abc" under "LastLuminanceValue" reads as
// 0, while a missing key reads as -1.
int WorkflowSettings::number(const QString& key, int defaultValue) const
{
    return settings->value(key, defaultValue).toInt();
}

// QVariant treats text as false when it is empty, "0" or "false" in either case, and as true
// otherwise, so "no" reads as true.
bool WorkflowSettings::flag(const QString& key, bool defaultValue) const
{
    return settings->value(key, defaultValue).toBool();
}

QStringList WorkflowSettings::nonEmptyList(const QString& key) const
{
    QStringList names = settings->value(key).toStringList();
    // An empty string equals a null one here, so both kinds of blank entry go: "A", "", "B"
    // becomes "A", "B".
    names.removeAll(QString());
    return names;
}

// Reads what setSixNumbers wrote. The text must split into exactly six parts; an absent key splits
// into one empty part and so fails, and a doubled space adds an empty part that breaks the count.
// Only the count is checked: a part that is not a number becomes 0.
bool WorkflowSettings::sixNumbers(const QString& key, double* values[6]) const
{
    const QStringList parts = settings->value(key).toString().split(QLatin1Char(' '));
    if (parts.size() != 6) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        *values[i] = parts.at(i).toDouble();
    }
    return true;
}

bool WorkflowSettings::setSixNumbers(const QString& key, const double values[6])
{
    QStringList parts;
    for (int i = 0; i < 6; ++i) {
        // QString::number keeps six significant digits and uses a point for decimals whatever the
        // locale: 0.31271234 is stored as 0.312712, so a value may come back slightly rounded.
        parts << QString::number(values[i]);
    }
    write(key, parts.join(QLatin1Char(' ')));
    return true;
}

QString WorkflowSettings::lastTestChart(int workflowType) const
{
    const QString key = chartKey(workflowType);
    // A kind without a key, such as 5, reads as "Default" without a look at the settings.
    return key.isEmpty() ? kDefault : text(key, kDefault);
}

void WorkflowSettings::setLastTestChart(int workflowType, const QString& name)
{
    // Pro and the kinds without a key of their own both end at the creation chart. Storing
    // "ChartA" for kind 5 therefore changes what lastTestChart returns for kind 6.
    const QString key = workflowType == Pro ? QString() : chartKey(workflowType);
    write(key.isEmpty() ? kCreationChart : key, name);
}

QString WorkflowSettings::lastMeasurements(int workflowType) const
{
    const QString key = measurementsKey(workflowType);
    // Unlike lastTestChart, an unknown kind gives an empty name here, not "Default".
    if (key.isEmpty()) {
        return QString();
    }
    const QString stored = text(key, kDefault);
    // An optimisation without its own measurement file measures the chart it printed.
    if (workflowType == Optimization && stored == kDefault) {
        // With "Default" stored as the measurements and "ChartA" as the optimisation chart, the
        // result is "ChartA"; if the chart key is absent too, it is "Default" after all.
        return text(kOptimizationChart, kDefault);
    }
    return stored;
}

void WorkflowSettings::setLastMeasurements(int workflowType, const QString& name)
{
    const QString key = workflowType == Pro ? QString() : measurementsKey(workflowType);
    write(key.isEmpty() ? kCreationMeasurements : key, name);
}

QString WorkflowSettings::lastUsedProfileConfiguration() const
{
    return text(QStringLiteral("LastUsedProfileConfiguration"), kDefault);
}

void WorkflowSettings::setLastUsedProfileConfiguration(const QString& name)
{
    write(QStringLiteral("LastUsedProfileConfiguration"), name);
}

QStringList WorkflowSettings::hotFolders() const
{
    // With no key stored the list has one entry, the translated "None", which is not a folder
    // path.
    return settings->value(QStringLiteral("HotFolder"), QStringList{noneText()}).toStringList();
}

void WorkflowSettings::setHotFolders(const QStringList& folders)
{
    write(QStringLiteral("HotFolder"), folders);
}

QString WorkflowSettings::lastHotFolderSelected() const
{
    return text(QStringLiteral("LastHotFolderSelected"), noneText());
}

void WorkflowSettings::setLastHotFolderSelected(const QString& folder)
{
    write(QStringLiteral("LastHotFolderSelected"), folder);
}

// Kept apart from saveToUserFolder, so both can be on or both off; with nothing stored, only the
// system folder is on.
bool WorkflowSettings::saveToSystemFolder() const
{
    return flag(QStringLiteral("SaveToSystemFolder"), true);
}

void WorkflowSettings::setSaveToSystemFolder(bool on)
{
    write(QStringLiteral("SaveToSystemFolder"), on);
}

bool WorkflowSettings::saveToUserFolder() const
{
    return flag(QStringLiteral("SaveToUserFolder"), false);
}

void WorkflowSettings::setSaveToUserFolder(bool on)
{
    write(QStringLiteral("SaveToUserFolder"), on);
}

QStringList WorkflowSettings::printerNames() const
{
    return nonEmptyList(QStringLiteral("PrinterNames"));
}

// The list is stored as given, and blank entries are dropped on reading by nonEmptyList. The
// company, location, client, brand, job ID and substrate lists work the same way.
void WorkflowSettings::setPrinterNames(const QStringList& names)
{
    write(QStringLiteral("PrinterNames"), names);
}

// Paper names keep their empty entries: the paper field offers them as they were stored.
QStringList WorkflowSettings::paperNames() const
{
    return settings->value(QStringLiteral("PaperNames")).toStringList();
}

void WorkflowSettings::setPaperNames(const QStringList& names)
{
    write(QStringLiteral("PaperNames"), names);
}

QStringList WorkflowSettings::companyNames() const
{
    return nonEmptyList(QStringLiteral("CompanyNames"));
}

void WorkflowSettings::setCompanyNames(const QStringList& names)
{
    write(QStringLiteral("CompanyNames"), names);
}

QStringList WorkflowSettings::locationNames() const
{
    return nonEmptyList(QStringLiteral("LocationNames"));
}

void WorkflowSettings::setLocationNames(const QStringList& names)
{
    write(QStringLiteral("LocationNames"), names);
}

QStringList WorkflowSettings::clientNames() const
{
    return nonEmptyList(QStringLiteral("ClientNames"));
}

void WorkflowSettings::setClientNames(const QStringList& names)
{
    write(QStringLiteral("ClientNames"), names);
}

QStringList WorkflowSettings::brandNames() const
{
    return nonEmptyList(QStringLiteral("BrandNames"));
}

void WorkflowSettings::setBrandNames(const QStringList& names)
{
    write(QStringLiteral("BrandNames"), names);
}

QStringList WorkflowSettings::jobIDNames() const
{
    return nonEmptyList(QStringLiteral("JobIDNames"));
}

void WorkflowSettings::setJobIDNames(const QStringList& names)
{
    write(QStringLiteral("JobIDNames"), names);
}

QStringList WorkflowSettings::substrateNames() const
{
    return nonEmptyList(QStringLiteral("SubstrateNames"));
}

void WorkflowSettings::setSubstrateNames(const QStringList& names)
{
    write(QStringLiteral("SubstrateNames"), names);
}

int WorkflowSettings::calibrationPreset() const
{
    return number(QStringLiteral("CalibrationPreset"), 1);
}

void WorkflowSettings::setCalibrationPreset(int preset)
{
    write(QStringLiteral("CalibrationPreset"), preset);
}

QString WorkflowSettings::lastPresetSelected() const
{
    // "Custom" is the same word in any interface language, unlike the translated noneText() that
    // the selection file getters fall back to.
    return text(QStringLiteral("LastPresetSelected"), QStringLiteral("Custom"));
}

void WorkflowSettings::setLastPresetSelected(const QString& preset)
{
    write(QStringLiteral("LastPresetSelected"), preset);
}

QString WorkflowSettings::lastIlluminantSelectionFile() const
{
    return text(QStringLiteral("LastIlluminantSelectionFile"), noneText());
}

void WorkflowSettings::setLastIlluminantSelectionFile(const QString& file)
{
    write(QStringLiteral("LastIlluminantSelectionFile"), file);
}

QString WorkflowSettings::lastLuminanceSelectionFile() const
{
    return text(QStringLiteral("LastLuminanceSelectionFile"), noneText());
}

void WorkflowSettings::setLastLuminanceSelectionFile(const QString& file)
{
    write(QStringLiteral("LastLuminanceSelectionFile"), file);
}

int WorkflowSettings::lastLuminanceValue() const
{
    // -1 tells the caller that nothing was stored; the getters for the luminance type, luminance
    // source and RGB primary use the same mark.
    return number(QStringLiteral("LastLuminanceValue"), -1);
}

void WorkflowSettings::setLastLuminanceValue(int value)
{
    write(QStringLiteral("LastLuminanceValue"), value);
}

int WorkflowSettings::lastLuminanceTypeSelected() const
{
    return number(QStringLiteral("LastLuminanceTypeSelected"), -1);
}

void WorkflowSettings::setLastLuminanceTypeSelected(int type)
{
    write(QStringLiteral("LastLuminanceTypeSelected"), type);
}

int WorkflowSettings::lastLuminanceSourceSelected() const
{
    return number(QStringLiteral("LastLuminanceSourceSelected"), -1);
}

void WorkflowSettings::setLastLuminanceSourceSelected(int source)
{
    write(QStringLiteral("LastLuminanceSourceSelected"), source);
}

bool WorkflowSettings::fastModeOn() const
{
    // Kept as text and compared exactly: "TRUE" or "1" in the file reads as off, where flag()
    // would read both as on.
    return text(QStringLiteral("FastModeOn"), QStringLiteral("false")) == QLatin1String("true");
}

void WorkflowSettings::setFastModeOn(bool on)
{
    write(QStringLiteral("FastModeOn"), on ? QStringLiteral("true") : QStringLiteral("false"));
}

int WorkflowSettings::lastRGBPrimary() const
{
    return number(QStringLiteral("LastRGBPrimary"), -1);
}

void WorkflowSettings::setLastRGBPrimary(int primary)
{
    write(QStringLiteral("LastRGBPrimary"), primary);
}

bool WorkflowSettings::setLastRGBPrimaryXy(double rx, double ry, double gx, double gy, double bx, double by)
{
    // This order is the storage format, and lastRGBPrimaryXy must list its targets the same way.
    // The arguments 0.64, 0.33, 0.3, 0.6, 0.15 and 0.06 are stored as "0.64 0.33 0.3 0.6 0.15
    // 0.06".
    const double values[6] = {rx, ry, gx, gy, bx, by};
    return setSixNumbers(QStringLiteral("LastRGBPrimary_xy"), values);
}

bool WorkflowSettings::lastRGBPrimaryXy(double& rx, double& ry, double& gx, double& gy, double& bx,
                                        double& by) const
{
    double* values[6] = {&rx, &ry, &gx, &gy, &bx, &by};
    return sixNumbers(QStringLiteral("LastRGBPrimary_xy"), values);
}

bool WorkflowSettings::setLastRGBPrimaryUv(double ru, double rv, double gu, double gv, double bu, double bv)
{
    const double values[6] = {ru, rv, gu, gv, bu, bv};
    return setSixNumbers(QStringLiteral("LastRGBPrimary_uv"), values);
}

bool WorkflowSettings::lastRGBPrimaryUv(double& ru, double& rv, double& gu, double& gv, double& bu,
                                        double& bv) const
{
    double* values[6] = {&ru, &rv, &gu, &gv, &bu, &bv};
    return sixNumbers(QStringLiteral("LastRGBPrimary_uv"), values);
}

int WorkflowSettings::projectorWhitePointLightness() const
{
    return number(QStringLiteral("ProjectorWhitePointLightness"), 0);
}

int WorkflowSettings::projectorAlignmentMaxDeltaE() const
{
    return number(QStringLiteral("ProjectorAlignmentMaxDeltaE"), 0);
}

bool WorkflowSettings::needToClearCalibration() const
{
    return flag(QStringLiteral("NeedToClearCalibration"), false);
}

void WorkflowSettings::setNeedToClearCalibration(bool value)
{
    // True is stored only while the automation folder does not exist; with the folder present,
    // true becomes false. The test happens at this moment, so creating or removing the folder
    // later does not change the stored flag.
    write(QStringLiteral("NeedToClearCalibration"), value && !QDir(s_automationFolder).exists());
}

bool WorkflowSettings::performCalibration() const
{
    // On when the key is absent; a stored text other than exactly "true", even "1", turns it off.
    return text(QStringLiteral("PerformCalibration"), QStringLiteral("true")) == QLatin1String("true");
}

QString WorkflowSettings::defaultDisplayDeviceName(const QString& defaultName) const
{
    // The caller's name is returned when none is stored, but it is not written, so
    // hasDefaultDisplayDeviceName() stays false.
    return text(QStringLiteral("DefaultDisplayDeviceName"), defaultName);
}

void WorkflowSettings::setDefaultDisplayDeviceName(const QString& name)
{
    write(QStringLiteral("DefaultDisplayDeviceName"), name);
}

bool WorkflowSettings::hasDefaultDisplayDeviceName() const
{
    return settings->contains(QStringLiteral("DefaultDisplayDeviceName"));
}

bool WorkflowSettings::lastLoadedBAImageTypeCustom() const
{
    return flag(QStringLiteral("LastLoadedBAImageTypeCustom"), false);
}

void WorkflowSettings::setLastLoadedBAImageTypeCustom(bool custom)
{
    write(QStringLiteral("LastLoadedBAImageTypeCustom"), custom);
}

QString WorkflowSettings::lastLoadedBAImage() const
{
    // The custom image has a key of its own, so choosing one does not overwrite this name. The
    // print preview images are kept in the same way, with a flag and two names.
    return text(QStringLiteral("LastLoadedBAImage"), QString());
}

void WorkflowSettings::setLastLoadedBAImage(const QString& image)
{
    write(QStringLiteral("LastLoadedBAImage"), image);
}

QString WorkflowSettings::lastLoadedCustomBAImage() const
{
    return text(QStringLiteral("LastLoadedCustomBAImage"), QString());
}

void WorkflowSettings::setLastLoadedCustomBAImage(const QString& image)
{
    write(QStringLiteral("LastLoadedCustomBAImage"), image);
}

bool WorkflowSettings::lastPrintPreviewImageTypeCustom() const
{
    return flag(QStringLiteral("LastPrintPreviewImageTypeCustom"), false);
}

void WorkflowSettings::setLastPrintPreviewImageTypeCustom(bool custom)
{
    write(QStringLiteral("LastPrintPreviewImageTypeCustom"), custom);
}

QString WorkflowSettings::lastPrintPreviewStandardImageName() const
{
    return text(QStringLiteral("LastPrintPreviewStandardImageName"), QString());
}

void WorkflowSettings::setLastPrintPreviewStandardImageName(const QString& name)
{
    write(QStringLiteral("LastPrintPreviewStandardImageName"), name);
}

QString WorkflowSettings::lastPrintPreviewCustomImageName() const
{
    return text(QStringLiteral("LastPrintPreviewCustomImageName"), QString());
}

void WorkflowSettings::setLastPrintPreviewCustomImageName(const QString& name)
{
    write(QStringLiteral("LastPrintPreviewCustomImageName"), name);
}

bool WorkflowSettings::perceptualNodeExpanded() const
{
    return flag(QStringLiteral("PerceptualNodeExpanded"), false);
}

void WorkflowSettings::setPerceptualNodeExpanded(bool expanded)
{
    write(QStringLiteral("PerceptualNodeExpanded"), expanded);
}

bool WorkflowSettings::whitePointNodeExpanded() const
{
    return flag(QStringLiteral("WhitePointNodeExpanded"), false);
}

void WorkflowSettings::setWhitePointNodeExpanded(bool expanded)
{
    write(QStringLiteral("WhitePointNodeExpanded"), expanded);
}

bool WorkflowSettings::tablesNodeExpanded() const
{
    return flag(QStringLiteral("TablesNodeExpanded"), false);
}

void WorkflowSettings::setTablesNodeExpanded(bool expanded)
{
    write(QStringLiteral("TablesNodeExpanded"), expanded);
}

bool WorkflowSettings::advancedNodeExpanded() const
{
    return flag(QStringLiteral("AdvancedNodeExpanded"), false);
}

void WorkflowSettings::setAdvancedNodeExpanded(bool expanded)
{
    write(QStringLiteral("AdvancedNodeExpanded"), expanded);
}

bool WorkflowSettings::deviceNodeExpanded() const
{
    return flag(QStringLiteral("DeviceNodeExpanded"), false);
}

void WorkflowSettings::setDeviceNodeExpanded(bool expanded)
{
    write(QStringLiteral("DeviceNodeExpanded"), expanded);
}

bool WorkflowSettings::paperNodeExpanded() const
{
    return flag(QStringLiteral("PaperNodeExpanded"), false);
}

void WorkflowSettings::setPaperNodeExpanded(bool expanded)
{
    write(QStringLiteral("PaperNodeExpanded"), expanded);
}

bool WorkflowSettings::patchNodeExpanded() const
{
    return flag(QStringLiteral("PatchNodeExpanded"), false);
}

void WorkflowSettings::setPatchNodeExpanded(bool expanded)
{
    write(QStringLiteral("PatchNodeExpanded"), expanded);
}

bool WorkflowSettings::useEasyMode() const
{
    return flag(QStringLiteral("UseEasyMode"), false);
}

void WorkflowSettings::setUseEasyMode(bool on)
{
    write(QStringLiteral("UseEasyMode"), on);
}

bool WorkflowSettings::checkUpdatesAtStartup() const
{
    // initDefaults does not set this key, so on a new file this fallback decides and the check is
    // on.
    return flag(QStringLiteral("CheckUpdatesAtStartup"), true);
}

void WorkflowSettings::setCheckUpdatesAtStartup(bool on)
{
    write(QStringLiteral("CheckUpdatesAtStartup"), on);
}

bool WorkflowSettings::appSettingsNode() const
{
    return flag(QStringLiteral("AppSettingsNode"), true);
}

void WorkflowSettings::setAppSettingsNode(bool on)
{
    write(QStringLiteral("AppSettingsNode"), on);
}

// The tolerances are re-read from the file so that a value edited while the
// program runs takes effect at the next measurement.
double WorkflowSettings::measurementTolerance() const
{
    // sync() also writes out pending changes and may touch the disk on each call, so fetch the
    // value once rather than inside a loop.
    settings->sync();
    return settings->value(kMeasurementTolerance, 1.5).toDouble();
}

void WorkflowSettings::setMeasurementTolerance(double tolerance)
{
    write(kMeasurementTolerance, tolerance);
}

double WorkflowSettings::measurementRGBTolerance() const
{
    settings->sync();
    // The fallback repeats the value in initDefaults, so deleting the entry from the file during a
    // run gives 0.6 again.
    return settings->value(kMeasurementRGBTolerance, 0.6).toDouble();
}

QString WorkflowSettings::measurementFilesFilter() const
{
    return text(QStringLiteral("MeasurementFilesFilter"), QStringLiteral("Measurement Files (*.mxf)"));
}

void WorkflowSettings::setMeasurementFilesFilter(const QString& filter)
{
    write(QStringLiteral("MeasurementFilesFilter"), filter);
}
