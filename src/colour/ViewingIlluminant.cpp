/*
 * Builds viewing lights, creates engine illuminants from them, and supplies the choice lists and
 * number tables that go with them. The source set by the constructor decides which engine call is
 * used later. Standard and daylight lights have their curve computed at once, while a spectrum
 * light keeps the curve it was given. The choice lists grow in layers: whitePointChoices() picks
 * an illuminantChoices() overload by workflow type, and the edition settings decide which entries
 * appear. The number conversions answer -1 for a value they do not know.
 */
#include "colour/ViewingIlluminant.h"

#include "colour/ColourLog.h"
#include "colour/IlluminantNames.h"

#include "services/Customization.h"

namespace KcCT {

namespace {

bool tintorraEdition()
{
    return Customization::instance()->isTintorraEdition();
}

// The free white points (daylight temperature, xy, u'v', measured) belong to
// the editions that offer them.
bool offersFreeWhitePoints()
{
    return !Customization::instance()->isClientPrinterEdition() && !tintorraEdition();
}

int fromTable(const QMap<int, int>& table, int number)
{
    return table.value(number, -1);
}

IlluminantChoice separator()
{
    return {-1, QStringLiteral("-")};
}

} // namespace

ViewingIlluminant::ViewingIlluminant() = default;

// An unlisted number gets the name "Unknown" and is still passed to the engine. The name stays set
// even if no curve can be computed.
ViewingIlluminant::ViewingIlluminant(int standardType) : m_standardType(standardType), m_source(Standard)
{
    const QMap<int, QString> names = standardIlluminantNames();
    m_name = names.contains(standardType) ? names.value(standardType) : tr("Unknown");
    computeCurve();
}

// The type 0 stored here is never reported: standardType() answers -1 unless the source is
// Standard. No curve is computed because the spectrum already is one.
ViewingIlluminant::ViewingIlluminant(const SpectralColorValue& spectrum)
    : m_standardType(0), m_spectrum(spectrum), m_source(Spectrum)
{
}

ViewingIlluminant::ViewingIlluminant(double daylightTemperature)
    : m_standardType(5), m_daylightTemperature(daylightTemperature), m_source(Daylight)
{
    computeCurve();
}

// Handles just the Standard and Daylight sources, as any source other than Standard is treated as
// daylight. If the engine gives no light, m_spectrum keeps its default value and nothing is
// logged.
void ViewingIlluminant::computeCurve()
{
    int status = 0;
    KcIlluminantRef light = m_source == Standard
                                ? KcIlluminantCreateForStandard(m_standardType, &status)
                                : KcIlluminantCreateForDaylight(m_daylightTemperature, &status);
    if (!light || status != 0) {
        KcIlluminantRelease(light);
        return;
    }
    // From 380 to 730 in steps of 10 makes 36 samples: 350 / 10 + 1.
    KcColorRef curve = KcComputeIlluminantCurve(light, 380.0, 730.0, 10.0);
    m_spectrum.setKcColor(curve);
    KcColorRelease(curve);
    KcIlluminantRelease(light);
}

// The caller owns the returned light and must release it. Each case sets its failure text before
// the outcome is known; the text is logged only if the shared check after the switch finds an
// error or a null light.
KcIlluminantRef ViewingIlluminant::createEngineIlluminant(const QString& caller) const
{
    int status = 0;
    KcIlluminantRef light = nullptr;
    QString failure;
    switch (m_source) {
    case Standard:
        light = KcIlluminantCreateForStandard(m_standardType, &status);
        failure = QStringLiteral("KcIlluminantCreateForStandard() failed");
        break;
    case Daylight:
        light = KcIlluminantCreateForDaylight(m_daylightTemperature, &status);
        failure = QStringLiteral("KcIlluminantCreateForDaylight() failed");
        break;
    case Spectrum: {
        // kcUpdate() works on a local copy, so this const method leaves m_spectrum as it is.
        SpectralColorValue curve(m_spectrum);
        light = KcIlluminantCreateForCustom(curve.kcUpdate(), &status);
        failure = QStringLiteral("KcIlluminantCreateForCustom() failed");
        // Only a spectrum light passes its name on, and only if it has one. If naming fails, the
        // finished light is released and the whole call fails.
        if (light && status == 0 && !m_name.isEmpty()) {
            KcUniStringRef name = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(m_name.utf16()));
            KcIlluminantSetName(light, name, &status);
            KcUniStringRelease(name);
            if (status != 0) {
                KCCT_ERROR(QString());
                KcIlluminantRelease(light);
                return nullptr;
            }
        }
        break;
    }
    // A default-constructed object, whose source is None, ends up here.
    default:
        KCCT_ERROR(QStringLiteral("Unknown illuminant type"));
        return nullptr;
    }
    if (!light || status != 0) {
        KCCT_ERROR(caller + failure);
        KcIlluminantRelease(light);
        return nullptr;
    }
    return light;
}

IlluminantChoices ViewingIlluminant::illuminantChoices(int workflowType)
{
    IlluminantChoices choices = {{0, tr("CIE Illuminant D50")},
                                 {1, tr("CIE Illuminant D55")},
                                 {2, tr("CIE Illuminant D65")},
                                 {3, tr("CIE Illuminant D75")}};
    // Without this separator "Native" follows D75 directly. The list then has 5 entries, against 6
    // when only the free white points are left out and 10 when they are offered.
    if (!tintorraEdition())
        choices.append(separator());
    choices.append({4, workflowType == 2 || workflowType == 4 ? tr("Native (recommended)") : tr("Native")});
    if (offersFreeWhitePoints()) {
        choices.append(separator());
        choices.append({5, tr("Daylight Temperature...")});
        choices.append({6, tr("xy...")});
        choices.append({7, tr("u'v'...")});
    }
    return choices;
}

IlluminantChoices ViewingIlluminant::illuminantChoices(int workflowType, bool withSaved,
                                                       bool withFromMeasurement)
{
    // Extends the basic list, so ids 0 to 7 keep their meaning and order. Separators all share id
    // -1, so an entry's position in the list is not its id.
    IlluminantChoices choices = illuminantChoices(workflowType);
    if (withSaved)
        choices.append({8, tr("Saved...")});
    if (offersFreeWhitePoints())
        choices.append({9, tr("Measure...")});
    if (withFromMeasurement) {
        choices.append(separator());
        choices.append({10, tr("From Measurement")});
    }
    return choices;
}

IlluminantChoices ViewingIlluminant::whitePointChoices(int workflowType, bool withSaved,
                                                       bool withFromMeasurement)
{
    // Type 3 ignores withSaved, types 2 and 4 ignore both flags, and an unknown type gets an empty
    // list.
    switch (workflowType) {
    case 1:
        return illuminantChoices(workflowType, withSaved, withFromMeasurement);
    case 3:
        return illuminantChoices(workflowType, false, withFromMeasurement);
    case 2:
    case 4:
        return illuminantChoices(workflowType);
    default:
        return {};
    }
}

int ViewingIlluminant::chromaticAdaptationToEngine(int index)
{
    static const QMap<int, int> codes = {{0, 2}, {1, 5}, {2, 3}, {3, 4}};
    return fromTable(codes, index);
}

int ViewingIlluminant::cieIlluminantToOptions(int number)
{
    // The accepted range is kept here alone, since the three conversions below call this one. For
    // example, 2 stays 2, while 4 becomes -1.
    return number >= 0 && number <= 3 ? number : -1;
}

int ViewingIlluminant::optionsToCieIlluminant(int number)
{
    return cieIlluminantToOptions(number);
}

int ViewingIlluminant::cieIlluminantToEngine(int number)
{
    return cieIlluminantToOptions(number);
}

int ViewingIlluminant::engineToCieIlluminant(int number)
{
    return cieIlluminantToOptions(number);
}

int ViewingIlluminant::whitePointKindToEngine(int kind)
{
    // Must stay the exact inverse of the table in engineToWhitePointKind(): kind 0 gives 5 here,
    // and 5 gives 0 there. No kind maps to engine type 2, so that type answers -1 on the way back.
    static const QMap<int, int> table = {{0, 5}, {1, 3}, {2, 4}, {3, 0}, {4, 1}, {5, 6}, {6, 7}};
    return fromTable(table, kind);
}

int ViewingIlluminant::engineToWhitePointKind(int type)
{
    static const QMap<int, int> table = {{0, 3}, {1, 4}, {3, 1}, {4, 2}, {5, 0}, {6, 5}, {7, 6}};
    return fromTable(table, type);
}

QMap<int, int>& ViewingIlluminant::cieIlluminantMap()
{
    // One map is shared by all callers, and changes made through the returned reference persist. A
    // map that has been emptied is refilled on the next call.
    static QMap<int, int> map;
    if (map.isEmpty())
        map = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
    return map;
}

const QMap<int, QString>& ViewingIlluminant::cieIlluminantNames()
{
    // Translated once, on the first call, so a translator installed later does not change these
    // names; illuminantChoices() translates on each call.
    static const QMap<int, QString> names = {{0, tr("CIE Illuminant D50")},
                                             {1, tr("CIE Illuminant D55")},
                                             {2, tr("CIE Illuminant D65")},
                                             {3, tr("CIE Illuminant D75")}};
    return names;
}

} // namespace KcCT
