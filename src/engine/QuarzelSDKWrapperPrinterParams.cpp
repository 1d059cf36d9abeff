// The wrapper's printer-profile parameters: the engine's parameter object
// filled from the profile settings, the viewing light and the chart.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"

#include "KcBlackGeneration.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/BlackGenerationConversions.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <vector>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// A curve as two lists of equal length, fraction i belonging to position i. The engine gets both
// as plain arrays with a single count, taken from fractions, so a curve with fewer positions would
// be read past its end.
struct InkCurve
{
    std::vector<double> fractions;
    std::vector<double> positions;
};

// The fixed extra-ink curves by ink-curve type; unknown types take type 2.
InkCurve inkCurve(int type)
{
    switch (type) {
    case 0:
        return {{0, 0, 1, 1}, {0, 24, 64, 100}};
    case 1:
        return {{0, 0, 1, 1}, {0, 11, 56, 100}};
    case 3:
        return {{0.5, 1, 1}, {0, 56, 100}};
    case 4:
        return {{1, 1}, {0, 100}};
    default:
        return {{0, 1, 1}, {0, 56, 100}};
    }
}

int engineTableSize(int size)
{
    // Sizes 0 to 3 move up by one and all others become 5: 2 gives 3, while -1 and 7 both give 5.
    return size >= 0 && size <= 3 ? size + 1 : 5;
}

int engineAdaptation(int index)
{
    // The engine's numbers do not follow the order of the settings' index, so this has to stay a
    // table: 1 gives 5, but 2 gives 3. An unknown index goes to the engine as -1.
    switch (index) {
    case 0:
        return 2;
    case 1:
        return 5;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return -1;
    }
}

int extraInkCount(int engineColorSpace)
{
    // Engine colour spaces 13 to 16 have one to four extra inks, so 14 gives 2. All others, 12 and
    // 17 included, give -1, which also keeps a loop running from 1 to the count from starting.
    return engineColorSpace >= 13 && engineColorSpace <= 16 ? engineColorSpace - 12 : -1;
}

// Appends the entries to the parameters' attributes, or attaches them when
// there are none yet; the map is released either way.
bool mergeAttributes(KcProfileParamsRef params, const QMap<QString, QString>& entries)
{
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (!map || status != 0)
        return false;
    QuarzelUtilities::qmapToNameValueMap(map, entries);
    // Entries already in the parameters have to survive, because fillPrinterParams(),
    // setViewIlluminant() and createPrinterParamsWithAttributes() each add their own in turn.
    // Setting the new map directly is therefore left to the case where there is none yet.
    KcNameValueMapRef existing = KcProfilePrinterParamsGetCustomAttributes(params, &status);
    // Whether there are attributes is decided by the pointer alone. A status left by the lookup
    // must not count as a failure of the steps below.
    status = 0;
    if (existing) {
        KcNameValueMapAppend(existing, map, &status);
        if (status == 0)
            KcProfilePrinterParamsSetCustomAttributes(params, existing, &status);
    } else {
        KcProfilePrinterParamsSetCustomAttributes(params, map, &status);
    }
    KcNameValueMapRelease(map);
    return status == 0;
}

} // namespace

KcBlackGenerationRef QuarzelSDKWrapper::createBlackGen(const ProfileSettingsInfo& settings, int* status)
{
    // Black types other than 0, 1 and 2 are refused before the engine is called, with status 47
    // and no object. Otherwise the caller owns the object returned and has to release it.
    if (settings.getBlackType() < 0 || settings.getBlackType() > 2) {
        *status = 47;
        return nullptr;
    }
    const BlackCoordinates curve = settings.getBlackCoordinates();
    // The engine wants the curve as two arrays with one count, so K and L are filled in the same
    // pass and stay equally long, point i being K[i] and L[i].
    std::vector<double> K;
    std::vector<double> L;
    for (const BlackCoordinate& point : curve) {
        K.push_back(point.K);
        L.push_back(point.L);
    }
    // The black-and-white workflow of this edition forces maximum black, even when the settings
    // leave it off.
    const bool maximumBlack =
        settings.useMaximumBlack() || (Customization::instance()->isTintorraEdition() &&
                                       WorkflowModel::workflowType() == eWorkflowType::TavikBWPrinterProfile);
    const int preset = toEngineBlackGenerationPreset(settings.getBlackCurveType());
    return KcBlackGenerationCreate(maximumBlack, settings.intelligentBlack(), double(settings.blackWidth()),
                                   K.data(), L.data(), int(K.size()), preset, status);
}

int QuarzelSDKWrapper::createExtraColorInkGenerations(const ProfileSettingsInfo& settings,
                                                      int engineColorSpace, KcProfileParamsRef params)
{
    // The result is the number of inks set, or -1. As -1 also stands for a colour space without
    // extra inks, the caller has to ask extraInkCount() to tell that from a failure. After a
    // failure the inks before it stay set in params, so params should then be dropped.
    const int inks = extraInkCount(engineColorSpace);
    for (int i = 1; i <= inks; ++i) {
        const InkCurve curve = inkCurve(settings.getExtraInkCurveType(i));
        int status = 0;
        KcInkGenerationRef generation =
            KcInkGenerationCreate(settings.getExtraInkNeutralAmount(i), settings.getExtraInkHueLikeness(i),
                                  settings.getExtraInkPreserveGamut(i), curve.fractions.data(),
                                  curve.positions.data(), int(curve.fractions.size()), &status);
        if (!generation || status != 0) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error %1 in KcInkGenerationCreate()").arg(status));
            return -1;
        }
        KcProfilePrinterParamsSetExtraColorInkGeneration(params, generation, i, &status);
        // Released before the status is tested, so that the error return below does not leak it;
        // the parameters hold their own reference.
        KcInkGenerationRelease(generation);
        if (status != 0) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Error %1 in KcProfilePrinterParamsSetExtraColorInkGeneration()").arg(status));
            return -1;
        }
    }
    return inks;
}

bool QuarzelSDKWrapper::fillPrinterParams(KcProfileParamsRef params, const ProfileSettingsInfo& settings)
{
    // Takes the parameters over on failure: each error after this test releases them, so a caller
    // that gets false must not touch them again. On true they are still the caller's.
    if (!params) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error calling KcProfilePrinterParamsCreate()"));
        return false;
    }
    KcInkLimitRef inkLimit = nullptr;
    KcBlackGenerationRef blackGeneration = nullptr;
    // Captures by reference, so it releases whatever the two variables hold at the moment of the
    // failure and not the nulls they start with. It answers false so that an error can log,
    // release and return in one statement.
    auto failed = [&](const char* text) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(text));
        KcInkLimitRelease(inkLimit);
        KcBlackGenerationRelease(blackGeneration);
        KcProfilePrinterParamsRelease(params);
        return false;
    };
    // The ink limit, the number of extra inks and the colour space set further down all come from
    // this one value, which keeps them in agreement.
    const int colorSpace = TestChartEnums::toEngineColorSpace(settings.getColorSpace());
    int status = 0;
    KcProfilePrinterParamsSetProfileVersion(params, profileVersion(settings.getProfileVersion()), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetProfileVersion()");
    inkLimit = KcInkLimitCreate(colorSpace, int(settings.getInkLimit()), &status);
    if (!inkLimit || status != 0)
        return failed("Error calling KcInkLimitCreate()");
    KcProfilePrinterParamsSetInkLimit(params, inkLimit, &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetInkLimit()");
    blackGeneration = createBlackGen(settings, &status);
    if (!blackGeneration || status != 0)
        return failed("Error calling createBlackGen()");
    KcProfilePrinterParamsSetBlackGeneration(params, blackGeneration, &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetBlackGeneration()");
    const int inks = createExtraColorInkGenerations(settings, colorSpace, params);
    // An answer of -1 is a failure only where extra inks are expected. Colour space 14 expects
    // two, so -1 stops the build; colour space 12 expects none, and -1 is the normal answer.
    if (extraInkCount(colorSpace) > 0 && inks < 0)
        // Building without the extra inks' generation would give a profile
        // that ignores them.
        return failed("Error calling createExtraColorInkGenerations()");
    // The names are numbered like the inks, from 1, so names[0] belongs to ink 1. The strings are
    // owned here and are released before the status is tested, so an error does not leak them.
    if (inks > 0 && inks < 5) {
        std::vector<KcUniStringRef> names;
        for (int i = 1; i <= inks; ++i)
            names.push_back(EngineString(settings.getExtraInkColor(i).name()).createUniString());
        KcProfilePrinterParamsSetExtraColorNames(params, names.data(), inks, &status);
        for (KcUniStringRef name : names)
            KcUniStringRelease(name);
        if (status != 0)
            return failed("Error calling KcProfilePrinterParamsSetAdditionalColors()");
    }
    KcProfilePrinterParamsSetSaturation(params, settings.getSaturation(), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetSaturation()");
    KcProfilePrinterParamsSetSmoothness(params, settings.getSmoothness(), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetSmoothness()");
    KcProfilePrinterParamsSetContrast(params, settings.getContrast(), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetContrast()");
    KcProfilePrinterParamsSetNeutralizeGray(params, settings.getNeutralizeGray(), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetNeutralizeGray()");
    KcProfilePrinterParamsSetTableBitDepth(params, settings.getBitDepth(), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetTableBitDepth()");
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, engineTableSize(settings.getAtoBTableSize()),
                                                   &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetTableSizeAToBWithEnum()");
    KcProfilePrinterParamsSetTableSizeBToAWithEnum(params, engineTableSize(settings.getBtoATableSize()),
                                                   &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetTableSizeBToAWithEnum()");
    KcProfilePrinterParamsSetColorSpace(params, colorSpace, &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetColorSpace()");
    KcProfilePrinterParamsSetChromaticAdaptation(params, engineAdaptation(settings.getChromaticAdaptation()),
                                                 &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetChromaticAdaptation()");
    // The parameters keep their own references from here on.
    KcInkLimitRelease(std::exchange(inkLimit, nullptr));
    KcBlackGenerationRelease(std::exchange(blackGeneration, nullptr));
    if (!mergeAttributes(params, settings.toAttributeMap()))
        return failed("Failed to set custom attributes into the profile params.");
    KcProfilePrinterParamsSetEnableCxfData(params, settings.getEnableCxfData(), &status);
    if (status != 0)
        return failed("Error calling KcProfilePrinterParamsSetEnableCxfData()");
    return true;
}

bool QuarzelSDKWrapper::setViewIlluminant(KcProfileParamsRef params,
                                          const KcCT::ViewingIlluminant& illuminant)
{
    // Unlike fillPrinterParams(), this leaves params with the caller on failure as well, and the
    // callers here release them. If only the attributes fail, the illuminant has already been set.
    int status = 0;
    KcViewingEnvironmentRef environment = createViewingEnvRef(illuminant, status);
    if (!environment || status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error calling createViewingEnvRef()"));
        return false;
    }
    KcProfilePrinterParamsSetViewIlluminant(params, environment, &status);
    // Released whether or not the set call worked, and before the status is tested, so both ways
    // out are covered.
    KcViewingEnvironmentRelease(environment);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error calling KcProfilePrinterParamsSetViewIlluminant()"));
        return false;
    }
    // The light is also written as attributes next to the illuminant itself, added to those
    // already present.
    if (!mergeAttributes(params, LightingInfo::viewingIlluminantAttributes(illuminant))) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error calling KcProfilePrinterParamsSetCustomAttributes()"));
        return false;
    }
    return true;
}

KcProfileParamsRef QuarzelSDKWrapper::newPrinterParams()
{
    // The caller owns the object, which holds no settings yet.
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    if (!params || status != 0) {
        // A failed creation answers nothing rather than an unfilled object.
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error calling KcProfilePrinterParamsCreate()"));
        KcProfilePrinterParamsRelease(params);
        return nullptr;
    }
    return params;
}

KcProfileParamsRef QuarzelSDKWrapper::createPrinterParams(const ProfileSettingsInfo& settings)
{
    KcProfileParamsRef params = newPrinterParams();
    // Null after a failed fill without a release here, because fillPrinterParams() has released
    // the parameters already; releasing them again would be one release too many.
    return params && fillPrinterParams(params, settings) ? params : nullptr;
}

KcProfileParamsRef QuarzelSDKWrapper::createPrinterParams(const ProfileSettingsInfo& settings,
                                                          const KcCT::ViewingIlluminant& illuminant)
{
    KcProfileParamsRef params = createPrinterParams(settings);
    if (params && !setViewIlluminant(params, illuminant)) {
        // Here the release is needed, since setViewIlluminant() leaves the parameters alone when
        // it fails.
        KcProfilePrinterParamsRelease(params);
        return nullptr;
    }
    return params;
}

KcProfileParamsRef
QuarzelSDKWrapper::createPrinterParamsWithViewIlluminant(const KcCT::ViewingIlluminant& illuminant)
{
    // For parameters that carry the light alone: no settings are filled in, so values such as ink
    // limit and black generation are not set here.
    KcProfileParamsRef params = newPrinterParams();
    if (params && !setViewIlluminant(params, illuminant)) {
        KcProfilePrinterParamsRelease(params);
        return nullptr;
    }
    return params;
}

KcProfileParamsRef QuarzelSDKWrapper::createPrinterParamsWithAttributes(
    const ProfileSettingsInfo& settings, const KcCT::ViewingIlluminant& illuminant,
    const TestChartInfo& chart, const QMap<QString, QString>& extra)
{
    KcProfileParamsRef params = createPrinterParams(settings, illuminant);
    if (!params) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to create profile params ref from profile setting."));
        return nullptr;
    }
    // insert() replaces the value of a key already present, so the extra entries win over the
    // chart's: if both have a key, the extra value is the one written.
    QMap<QString, QString> attributes = chart.attributes();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        attributes.insert(it.key(), it.value());
    if (!mergeAttributes(params, attributes)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to set custom attributes into the profile params."));
        KcProfilePrinterParamsRelease(params);
        return nullptr;
    }
    // fillPrinterParams() has already set this flag from the same settings and checked the result,
    // so the status is not looked at this time.
    int ignored = 0;
    KcProfilePrinterParamsSetEnableCxfData(params, settings.getEnableCxfData(), &ignored);
    return params;
}

void QuarzelSDKWrapper::releasePrinterParamsObjects(KcProfileParamsRef params, KcInkLimitRef inkLimit,
                                                    KcBlackGenerationRef blackGeneration,
                                                    KcViewingEnvironmentRef environment, KcColorRef* colours1,
                                                    KcColorRef* colours2, int count)
{
    // Gives up one reference to each object. Both colour arrays are taken to hold count entries,
    // and a null array is skipped. Only the colours are released, not the arrays, and they must be
    // references the caller owns: colours that belong to a patch do not go in here.
    KcProfilePrinterParamsRelease(params);
    KcInkLimitRelease(inkLimit);
    KcBlackGenerationRelease(blackGeneration);
    KcViewingEnvironmentRelease(environment);
    for (KcColorRef* colours : {colours1, colours2}) {
        for (int i = 0; colours && i < count; ++i)
            KcColorRelease(colours[i]);
    }
}

KcProfileParamsRef QuarzelSDKWrapper::createDefaultPrinterParams(const int* chartColorSpace,
                                                                 const PlusNColorInfo* extraInks)
{
    ProfileSettingsInfo settings;
    // The defaults come first so that the two optional arguments can replace part of them. A null
    // argument leaves the default in place. The caller owns the result, which is null on failure.
    settings.setDefaults(true);
    if (extraInks)
        settings.copyExtraInkInfo(extraInks);
    if (chartColorSpace)
        settings.setColorSpace(*chartColorSpace);
    return createPrinterParams(settings);
}

namespace {

[[noreturn]] void failWith(const QString& text)
{
    // The text has to contain a %1, which takes the log location. As this never returns, callers
    // can go on after their test without an else branch.
    throw Exception(text.arg(TINTORRA_LOG_LOCATION));
}

// The engine colour of a patch's measurement of the condition, its first
// spectral or L*a*b* value; owned by the patch. A missing measurement and a
// measurement without such a value fail with their own texts.
KcColorRef reflectiveColour(const KcCT::Patch& patch, int condition, const QString& lookupFailed,
                            const QString& valueFailed)
{
    // The colour returned is borrowed, so the list that holds the patch has to live until the
    // engine has read the colour. Failure comes as an exception, which means that this may be
    // called only inside a try block.
    KcCT::MeasuredColorValue* measurement = nullptr;
    if (!patch.measuredColor(condition, measurement))
        failWith(lookupFailed);
    KcCT::ColorValue* value = nullptr;
    if (!measurement->findColorValue(KcCT::ColorValue::reflectiveColorSpaces(), value))
        failWith(valueFailed);
    return value->kcUpdate();
}

QString paramsText(const char* what)
{
    // Leaves the %1 in place for failWith() to fill in.
    return QStringLiteral("%1 -> QuarzelSDKWrapper::createPrinterProfileParams(): ") + QLatin1String(what);
}

} // namespace

KcProfileParamsRef QuarzelSDKWrapper::createPrinterProfileParams(const ProfileSettingsInfo& settings,
                                                                 const KcCT::ViewingIlluminant& illuminant,
                                                                 const TestChartInfo& chart,
                                                                 const OBCInfo& obc,
                                                                 const QMap<QString, QString>& extra)
{
    // Both references are declared outside the try block so that the end of the method can release
    // whatever had been created when an exception came.
    KcProfileParamsRef params = nullptr;
    KcProfileOBCParamsRef obcParams = nullptr;
    try {
        params = createPrinterParamsWithAttributes(settings, illuminant, chart, extra);
        if (!params)
            failWith(QStringLiteral("%1 -> Failed to create profile params ref from profile setting."));
        int status = 0;
        obcParams = KcProfileOBCParamsCreate(&status);
        if (!obcParams || status != 0)
            throw Exception(QStringLiteral("%1 -> Failed to create OBC Params Ref. Error Code: %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(status));
        // A copy held in a local variable: the colours collected below belong to these patches and
        // have to stay alive until the engine call after the loop.
        KcCT::PatchList_t greys = obc.getGrayPatches();
        if (!greys.isEmpty()) {
            // Three arrays filled in step, so entry i of each belongs to grey patch i and
            // targets.size() is the count for all three. One patch lacking its target, M0 or M2
            // fails the whole call, since skipping a single value would shift those after it.
            QVector<KcColorRef> targets, m0, m2;
            for (const KcCT::Patch& grey : greys) {
                KcCT::ColorValue* target = nullptr;
                if (!grey.targetColorAt(0, target))
                    failWith(paramsText("targetColor() failed."));
                KcColorRef uvIncluded = reflectiveColour(grey, 0, paramsText("gray M0 lookup failed."),
                                                         paramsText("gray M0 colorValue failed."));
                KcColorRef uvExcluded = reflectiveColour(grey, 2, paramsText("gray M2 lookup failed."),
                                                         paramsText("gray M2 colorValue failed."));
                targets.append(target->kcUpdate());
                m0.append(uvIncluded);
                m2.append(uvExcluded);
            }
            KcProfileOBCParamsSetGrayPatches(obcParams, targets.constData(), m2.constData(), m0.constData(),
                                             targets.size(), &status);
            if (status != 0)
                throw Exception(QStringLiteral("%1 -> QuarzelSDKWrapper::createPrinterProfileParams(): "
                                               "KcProfileOBCParamsSetGrayPatches() failed. Error=%2")
                                    .arg(TINTORRA_LOG_LOCATION)
                                    .arg(status));
        }
        KcCT::PatchList_t patches = chart.cachedPatches();
        // The OBC parameters are attached only in this branch. A chart without cached patches, or
        // without both conditions, still gives valid printer parameters, but they carry no OBC
        // parameters and thus none of the grey patches set above.
        if (!patches.isEmpty() && KcCT::PatchVec(patches).hasMeasurementConditions({0, 2})) {
            // Filled pairwise, so m0[i] and m2[i] come from the same patch and one count serves
            // both.
            QVector<KcColorRef> m0, m2;
            for (const KcCT::Patch& patch : patches) {
                KcColorRef uvIncluded = reflectiveColour(patch, 0, paramsText("M0 lookup failed."),
                                                         paramsText("M0 colorValue failed."));
                KcColorRef uvExcluded =
                    reflectiveColour(patch, 2, paramsText("M2 failed."), paramsText("M2 colorValue failed."));
                m0.append(uvIncluded);
                m2.append(uvExcluded);
            }
            KcProfileOBCParamsSetMeasuredUVSpectrals(obcParams, m0.constData(), m2.constData(), m0.size(),
                                                     &status);
            if (status != 0)
                failWith(QStringLiteral("%1 -> QuarzelSDKWrapper::createPrinterProfileParams():"
                                        "KcProfileOBCParamsSetMeasuredUVSpectrals() failed."));
            KcNameValueMapRef map = KcNameValueMapCreate(&status);
            QuarzelUtilities::qmapToNameValueMap(map, obc.toAttributeMap());
            KcProfileOBCParamsSetOBCCustomAttributes(obcParams, map, &status);
            // Released before the status is tested, because the error below throws past this
            // point.
            KcNameValueMapRelease(map);
            if (status != 0)
                throw Exception(
                    QStringLiteral("%1 -> Failed to set obc custom attributes in the obc params ref. "
                                   "Error Code: %2")
                        .arg(TINTORRA_LOG_LOCATION)
                        .arg(status));
            // Comes last, when the spectra and attributes are complete, so parameters from a
            // failed step never get attached.
            KcProfilePrinterParamsSetOBCParams(params, obcParams, &status);
            if (status != 0)
                throw Exception(
                    QStringLiteral("%1 -> Failed to set obc params ref in the profile params ref. Error "
                                   "Code: %2")
                        .arg(TINTORRA_LOG_LOCATION)
                        .arg(status));
        }
        // The printer parameters keep their own reference.
        KcProfileOBCParamsRelease(obcParams);
        // Passes to the caller, who has to release it. The release of the OBC parameters above
        // gives up only this method's own reference.
        return params;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unknown error in createPrinterProfileParams"));
    }
    // Both kinds of exception end here, having only been logged, and the caller gets null without
    // a reason. A reference is still null if the failure came before it was created.
    KcProfileOBCParamsRelease(obcParams);
    KcProfilePrinterParamsRelease(params);
    return nullptr;
}
