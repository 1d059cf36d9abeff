// The name-value form of a chart definition, as chart, measurement and profile
// files carry it.

#include "records/charts/ChartEnvironment.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/PrinterTypes.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"

namespace {

// These strings are the stored keys, shared by attributes() and the readKeyOfSet functions, so
// changing a spelling makes values in existing files go unrecognised. Case matters twice: keys are
// compared exactly, and QMap sorts capitals before small letters, so "numLinearSteps" is applied
// after "PrinterType".
const QString kTitleString = QStringLiteral("TitleString");
const QString kPaperFormat = QStringLiteral("PaperFormat");
const QString kSelectedCondition = QStringLiteral("SelectedMeasurementCondition");
const QString kPaperOrientation = QStringLiteral("PaperOrientation");
const QString kMeasurementDevice = QStringLiteral("MeasurementDevice");
const QString kSerialNumber = QStringLiteral("MeasurementDeviceSerialNumber");
const QString kMeasurementPerPatch = QStringLiteral("MeasurementPerPatch");
const QString kMeasurementMode = QStringLiteral("MeasurementMode");
// Only the presence of this key matters: it selects how readKeyOfSet8 interprets
// "MeasurementMode". Its own value is not stored, because none of the key sets accepts it.
const QString kScanningMode = QStringLiteral("MeasurementScanningMode");
const QString kLowResolution = QStringLiteral("LowTestChartResolution");
const QString kOptimizeProfile = QStringLiteral("OptimizeProfile");
const QString kImagePath = QStringLiteral("ImagePath");
const QString kTestChartType = QStringLiteral("TestChartType");
const QString kDimensionUnit = QStringLiteral("DimensionUnit");
const QString kColorSpace = QStringLiteral("ColorSpace");
const QString kInkLimit = QStringLiteral("InkLimit");
const QString kCoreCount = QStringLiteral("numberCorePatches");
const QString kSecondaryCount = QStringLiteral("numberSecondaryPatches");
const QString kImageCount = QStringLiteral("numberImagePatches");
const QString kSpotCount = QStringLiteral("numberSpotPatches");
const QString kCorrectionCount = QStringLiteral("ColorCorrectionPatchCount");
const QString kMarginTop = QStringLiteral("PrintMarginTop");
const QString kMarginBottom = QStringLiteral("PrintMarginBottom");
const QString kMarginLeft = QStringLiteral("PrintMarginLeft");
const QString kMarginRight = QStringLiteral("PrintMarginRight");
const QString kHeaderEdge = QStringLiteral("HeaderEdgeSizePercent");
const QString kWidthPercent = QStringLiteral("PatchSizeWidthPercent");
const QString kHeightPercent = QStringLiteral("PatchSizeHeightPercent");
const QString kWidthValue = QStringLiteral("PatchSizeWidthValue");
const QString kHeightValue = QStringLiteral("PatchSizeHeightValue");
const QString kUseDefaults = QStringLiteral("UsePatchSettingDefaults");
const QString kUseLegacy = QStringLiteral("UseLegacyTestChart");
const QString kDarkLightRatio = QStringLiteral("DarkLightRatio");
const QString kPageWidth = QStringLiteral("PageWidth");
const QString kPageHeight = QStringLiteral("PageHeight");
const QString kPages = QStringLiteral("NumberPatchPages");
const QString kRows = QStringLiteral("NumberPatchRows");
const QString kColumns = QStringLiteral("NumberPatchColumns");
const QString kLockWriteProtection = QStringLiteral("LockWriteProtection");
const QString kWriteProtected = QStringLiteral("WriteProtected");
const QString kBarCode = QStringLiteral("BarCodeEnabled");
const QString kTightMargins = QStringLiteral("TightMarginsEnabled");
const QString kScramble = QStringLiteral("ScramblePatches");
const QString kLinearSteps = QStringLiteral("numLinearSteps");
const QString kLinearMeasurements = QStringLiteral("linearMeasurements");
const QString kPrinterType = QStringLiteral("PrinterType");
const QString kPaperType = QStringLiteral("PaperType");
const QString kPrinterName = QStringLiteral("PrinterName");
const QString kPaper = QStringLiteral("Paper");
const QString kPaperDescription = QStringLiteral("PaperDescription");

// Builds the key for one extra ink channel, so channel 2 gives "PLUS_2_COLOR". Both writing and
// recognising the keys go through here, which keeps the two spellings in step.
QString extraInkKey(int channel)
{
    return QStringLiteral("PLUS_%1_COLOR").arg(channel);
}

// Inverse of extraInkKey, found by building each of the four keys and comparing. "PLUS_3_COLOR"
// gives 3, while "PLUS_5_COLOR" or an unrelated key gives 0, which readKeyOfSet6 relies on as its
// "not an ink key" answer.
int extraInkChannel(const QString& key)
{
    for (int channel = 1; channel <= 4; ++channel) {
        if (key == extraInkKey(channel))
            return channel;
    }
    return 0;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Only the exact text written by boolText counts as true. "true", "1" and an empty string all read
// as false.
bool readBool(const QString& value)
{
    return value == QLatin1String("True");
}

QString mmText(double value)
{
    return QString::number(value, 'f', 2);
}

// Keeps six significant digits rather than a fixed number of decimals: 12.3456789 becomes
// "12.3457" and 100 stays "100".
QString percentText(double value)
{
    return QString::number(value, 'g', 6);
}

// Searches for the code anywhere in the text, so a longer label around "M1" still gives 1. The
// tests run in order, so a text holding both "M0" and "M2" gives 0, and -1 means that no code was
// found.
int conditionFromName(const QString& value)
{
    if (value.contains(QLatin1String("M0")))
        return 0;
    if (value.contains(QLatin1String("M1")))
        return 1;
    if (value.contains(QLatin1String("M2")))
        return 2;
    return -1;
}

// Shared by sets 7 and 8 so that both translate a mode name alike. It passes 1 as the last lookUp
// argument, where the other name lookups in these readers pass 0.
int modeBySet7Rule(const QString& value)
{
    return ChartNameTables::lookUp(ChartNameTables::measurementModeNames(), value, 1);
}

} // namespace

// Writes the current state under the names the readers know, turning enum values into table names
// and numbers into text. An id that its table lacks becomes an empty string, since value() returns
// a default entry. Measurement count per patch, low resolution and selected condition are read
// back only at version 8; versions 6 and 7 skip those keys.
QMap<QString, QString> TestChartInfo::attributes() const
{
    QMap<QString, QString> map;
    map.insert(kTitleString, m_title);
    // Stored as the numeric id, not a name, so reading it back depends on the numeric branch of
    // readPaperFormat.
    map.insert(kPaperFormat, QString::number(m_paperFormat));
    map.insert(kSelectedCondition, ChartNameTables::conditionNames().value(m_selectedMeasurementCondition));
    map.insert(kPaperOrientation, PaperFormats::paperOrientationNames().value(m_paperOrientation));
    map.insert(kMeasurementDevice, measurementDeviceName());
    map.insert(kSerialNumber, QString::number(m_measurementDeviceSerialNumber));
    map.insert(kMeasurementPerPatch, QString::number(m_measurementPerPatch));
    // No "MeasurementScanningMode" key is written alongside, so a map produced here has its mode
    // read through the name table even at version 8.
    map.insert(kMeasurementMode, ChartNameTables::measurementModeNames().value(m_measurementMode));
    map.insert(kLowResolution, boolText(m_lowTestChartResolution));
    map.insert(kOptimizeProfile, m_optimizeProfile);
    map.insert(kImagePath, m_imagePath);
    map.insert(kTestChartType, TestChartEnums::testChartTypeNames().value(m_testChartType));
    map.insert(kDimensionUnit, ChartNameTables::lengthUnitNames().value(m_dimensionUnit));
    map.insert(kColorSpace, TestChartEnums::colorSpaceNames().value(m_colorSpace));
    map.insert(kInkLimit, QString::number(m_inkLimit));
    map.insert(kCoreCount, QString::number(coreCount()));
    map.insert(kSecondaryCount, QString::number(secondaryCount()));
    map.insert(kImageCount, QString::number(imageCount()));
    map.insert(kSpotCount, QString::number(spotCount()));
    map.insert(kCorrectionCount,
               TestChartEnums::colorCorrectionCountNames().value(m_colorCorrectionPatchCount));
    map.insert(kMarginTop, mmText(m_printMarginTop));
    map.insert(kMarginBottom, mmText(m_printMarginBottom));
    map.insert(kMarginLeft, mmText(m_printMarginLeft));
    map.insert(kMarginRight, mmText(m_printMarginRight));
    map.insert(kHeaderEdge, QString::number(m_headerEdgeSizePercent));
    map.insert(kWidthPercent, percentText(m_patchSizeWidthPercent));
    map.insert(kHeightPercent, percentText(m_patchSizeHeightPercent));
    map.insert(kWidthValue, mmText(m_patchSizeWidthValue));
    map.insert(kHeightValue, mmText(m_patchSizeHeightValue));
    map.insert(kUseDefaults, boolText(m_usePatchSettingDefaults));
    map.insert(kUseLegacy, boolText(m_useLegacyTestChart));
    map.insert(kDarkLightRatio, QString::number(m_darkLightRatio));
    map.insert(kPageWidth, mmText(m_pageWidth));
    map.insert(kPageHeight, mmText(m_pageHeight));
    map.insert(kPages, QString::number(m_numberPatchPages));
    map.insert(kRows, QString::number(m_numberPatchRows));
    map.insert(kColumns, QString::number(m_numberPatchColumns));
    map.insert(kLockWriteProtection, boolText(m_lockWriteProtection));
    map.insert(kWriteProtected, boolText(m_writeProtected));
    map.insert(kBarCode, boolText(m_barCodeEnabled));
    map.insert(kTightMargins, boolText(m_tightMarginsEnabled));
    map.insert(kScramble, boolText(m_scramblePatches));
    map.insert(kLinearSteps, QString::number(m_numLinearSteps));
    map.insert(kLinearMeasurements, m_linearMeasurements);
    // The four ink keys appear together or not at all. When they are absent, reading the map
    // leaves the ink colours of the receiving chart as they were.
    if (m_extraInkColors) {
        for (int channel = 1; channel <= 4; ++channel)
            map.insert(extraInkKey(channel), extraInkColorToString(extraInkColor(channel)));
    }
    map.insert(kPrinterType, PrinterTypes::getInstance()->printerTypes().value(m_printerType));
    map.insert(kPaperType, PrinterTypes::getInstance()->paperTypes().value(m_paperType));
    map.insert(kPrinterName, m_printerName);
    map.insert(kPaper, m_paper);
    map.insert(kPaperDescription, m_paperDescription);
    return map;
}

// Applies a map to this object key by key. A field whose key is missing keeps its present value,
// apart from the two protection flags cleared below. With a version other than 6, 7 or 8 no key is
// applied, yet those flags are still cleared.
void TestChartInfo::readAttributes(const QMap<QString, QString>& map, int workflowType, int version)
{
    // Stays set for the whole loop, while the readers call setters such as setInkLimit and
    // setMeasurementDevice, and is cleared once the last key is done. An early return added in
    // between would leave it set.
    m_loading = true;
    // Cleared first because a map may lack these keys; otherwise a protected state from an earlier
    // load would carry over to the new chart.
    m_lockWriteProtection = false;
    m_writeProtected = false;
    // Keys are applied in key order, so "DimensionUnit" is known before "PaperFormat".
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString& key = it.key();
        const QString& value = it.value();
        // Each version tries its own key set and then falls through to the older ones until a
        // reader accepts the key. At version 8, "InkLimit" is refused by sets 8 and 7 and taken by
        // set 6. The newest rule must come first, since "MeasurementMode" is known to both 8 and
        // 7. The breaks leave the switch, not the loop over the keys.
        switch (version) {
        case 8:
            if (readKeyOfSet8(key, value, map))
                break;
            [[fallthrough]];
        case 7:
            if (readKeyOfSet7(key, value, workflowType))
                break;
            [[fallthrough]];
        case 6:
            // Last set in the chain, so its result is not needed: a key refused here is silently
            // ignored.
            readKeyOfSet6(key, value);
            break;
        default:
            break;
        }
    }
    m_loading = false;
}

// Handles the keys whose meaning is specific to version 8. Returning true stops the older sets
// from seeing the key; false passes it on. The whole map is needed because the mode rule depends
// on another key.
bool TestChartInfo::readKeyOfSet8(const QString& key, const QString& value, const QMap<QString, QString>& map)
{
    if (key == kMeasurementPerPatch)
        m_measurementPerPatch = value.toInt();
    else if (key == kMeasurementMode) {
        // Without the scanning key the mode is looked up by name as in set 7. With it, only a word
        // in the text counts, in any case: "strip" gives 1 and "Spot" gives 3. Any other text
        // leaves the mode unchanged, but the key still counts as handled, so set 7 does not
        // reinterpret it.
        if (!map.contains(kScanningMode))
            m_measurementMode = modeBySet7Rule(value);
        else if (value.contains(QLatin1String("Strip"), Qt::CaseInsensitive))
            m_measurementMode = 1;
        else if (value.contains(QLatin1String("Spot"), Qt::CaseInsensitive))
            m_measurementMode = 3;
    } else if (key == kLowResolution)
        m_lowTestChartResolution = readBool(value);
    else if (key == kSelectedCondition)
        setSelectedMeasurementCondition(conditionFromName(value));
    else
        return false;
    return true;
}

bool TestChartInfo::readKeyOfSet7(const QString& key, const QString& value, int workflowType)
{
    const QMap<QString, double*> lengths = {{kMarginTop, &m_printMarginTop},
                                            {kMarginBottom, &m_printMarginBottom},
                                            {kMarginLeft, &m_printMarginLeft},
                                            {kMarginRight, &m_printMarginRight},
                                            {kWidthPercent, &m_patchSizeWidthPercent},
                                            {kHeightPercent, &m_patchSizeHeightPercent},
                                            {kWidthValue, &m_patchSizeWidthValue},
                                            {kHeightValue, &m_patchSizeHeightValue},
                                            {kPageWidth, &m_pageWidth},
                                            {kPageHeight, &m_pageHeight}};
    const QMap<QString, int*> numbers = {{kSerialNumber, &m_measurementDeviceSerialNumber},
                                         {kHeaderEdge, &m_headerEdgeSizePercent},
                                         {kPages, &m_numberPatchPages},
                                         {kRows, &m_numberPatchRows},
                                         {kColumns, &m_numberPatchColumns}};
    const QMap<QString, bool*> flags = {{kUseDefaults, &m_usePatchSettingDefaults},
                                        {kUseLegacy, &m_useLegacyTestChart},
                                        {kBarCode, &m_barCodeEnabled},
                                        {kTightMargins, &m_tightMarginsEnabled}};
    if (lengths.contains(key))
        *lengths.value(key) = value.toDouble();
    else if (numbers.contains(key))
        *numbers.value(key) = value.toInt();
    else if (flags.contains(key))
        *flags.value(key) = readBool(value);
    else if (key == kPaperFormat)
        readPaperFormat(value);
    else if (key == kPaperOrientation)
        m_paperOrientation = ChartNameTables::lookUp(PaperFormats::paperOrientationNames(), value, 0);
    else if (key == kMeasurementDevice)
        readMeasurementDevice(value, workflowType);
    else if (key == kMeasurementMode)
        m_measurementMode = modeBySet7Rule(value);
    else if (key == kDimensionUnit)
        m_dimensionUnit = ChartNameTables::lookUp(ChartNameTables::lengthUnitNames(), value, 0);
    else
        return false;
    return true;
}

// Holds the oldest keys, which all three versions still share. "PaperFormat" appears here as well
// as in set 7, but this branch is reached only at version 6. "DimensionUnit" is not among these
// keys, so at version 6 the paper is looked up with the unit the object already has.
bool TestChartInfo::readKeyOfSet6(const QString& key, const QString& value)
{
    const QMap<QString, QString> counts = {{kCoreCount, PatchCollection::Core},
                                           {kSecondaryCount, PatchCollection::Secondary},
                                           {kImageCount, PatchCollection::Image},
                                           {kSpotCount, PatchCollection::Spot}};
    const QMap<QString, QString*> texts = {{kTitleString, &m_title},
                                           {kImagePath, &m_imagePath},
                                           {kLinearMeasurements, &m_linearMeasurements},
                                           {kPrinterName, &m_printerName},
                                           {kPaper, &m_paper},
                                           {kPaperDescription, &m_paperDescription}};
    const QMap<QString, bool*> flags = {{kScramble, &m_scramblePatches},
                                        {kLockWriteProtection, &m_lockWriteProtection},
                                        {kWriteProtected, &m_writeProtected}};
    // Channels start at 1, so 0 can serve as false here and lets the other tests run.
    if (const int channel = extraInkChannel(key))
        setExtraInkColor(channel, extraInkColorFromString(value));
    else if (texts.contains(key))
        *texts.value(key) = value;
    else if (flags.contains(key))
        *flags.value(key) = readBool(value);
    else if (counts.contains(key))
        m_chartPatches.setCount(counts.value(key), value.toInt());
    else if (key == kPaperFormat)
        readPaperFormat(value);
    else if (key == kLinearSteps)
        m_numLinearSteps = value.toInt();
    else if (key == kOptimizeProfile)
        setOptimizeProfile(value);
    else if (key == kTestChartType)
        m_testChartType = ChartNameTables::lookUp(TestChartEnums::testChartTypeNames(), value, 0);
    else if (key == kColorSpace)
        m_colorSpace = ChartNameTables::lookUp(TestChartEnums::colorSpaceNames(), value, 0);
    else if (key == kInkLimit)
        setInkLimit(value.toInt());
    else if (key == kCorrectionCount)
        m_colorCorrectionPatchCount =
            ChartNameTables::lookUp(TestChartEnums::colorCorrectionCountNames(), value, 0);
    else if (key == kDarkLightRatio)
        m_darkLightRatio = value.toInt();
    else if (key == kPrinterType)
        m_printerType = PrinterTypes::getInstance()->printerTypes().key(value, 0);
    else if (key == kPaperType)
        m_paperType = PrinterTypes::getInstance()->paperTypes().key(value, 0);
    else
        return false;
    return true;
}

// Tries the text as a paper name first and as a number second. The name lookup depends on
// m_dimensionUnit, so the unit has to be set before this runs.
void TestChartInfo::readPaperFormat(const QString& value)
{
    // Older files name the paper, current ones hold its id.
    m_paperFormat = PaperFormats::instance()->paperId(value, m_dimensionUnit != 0);
    // -1 means that no paper has this name. The text is then taken as an id if it is a whole
    // number from -1 to 25: "12" gives 12, while "26" or "abc" leaves -1.
    if (m_paperFormat == -1) {
        bool ok = false;
        const int id = value.toInt(&ok);
        if (ok && id >= -1 && id <= 25)
            m_paperFormat = id;
    }
    // Only id 0 turns the flag off; an unresolved paper, -1, leaves it on.
    m_usePaperFormat = m_paperFormat != 0;
}

// Turns a device name into an id. The order of the checks matters: the edition overrides the
// stored name, and one fixed name overrides the table for the workflow.
void TestChartInfo::readMeasurementDevice(const QString& value, int workflowType)
{
    if (ChartEnvironment::current()->isSimpleEdition()) {
        // Assigned directly, so the stored text is ignored and setMeasurementDevice is not called
        // on this path.
        m_measurementDevice = 11;
        return;
    }
    // This name gives 1 for every workflow type, which is why it is tested before the lookup in a
    // list that depends on workflowType.
    if (value == QLatin1String("Oculan 2nd Generation")) {
        setMeasurementDevice(1);
        return;
    }
    // The candidate names come from the workflow type given to readAttributes, so the same text
    // can be resolved against a different list in another workflow.
    setMeasurementDevice(
        ChartNameTables::lookUp(ChartNameTables::measurementDeviceChoices(workflowType), value, 0));
}
