/*
 * Holds the rules behind the profile settings: defaults, ink limits, ownership of the extra-ink
 * record, name tables and the string attributes. setDefaults() gives the starting state, and
 * setColorSpace() then moves the ink limit to that of the new space. Changes to a single extra ink
 * pass through changeExtraInk(), which reads a colour, alters it and writes it back. Attributes
 * store the untranslated table names, while the public name tables give the translated ones, so a
 * file reads the same in every language.
 */
#include "records/profiles/ProfileSettingsInfo.h"

#include "records/charts/ChartNameTables.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/profiles/BlackCurvePresets.h"
#include "services/Customization.h"

#include <QSettings>

namespace {

constexpr double kLowestInkLimit = 120.0;
// Marks a white point coordinate as not set; L runs from 0 to 100, so no real white has this
// value.
constexpr double kUnsetCoordinate = -999.0;
constexpr int kDefaultBlackCurve = 4;
// Without a remembered choice a new record builds version 4 profiles.
constexpr int kDefaultProfileVersion = 4;

const QString kTableType = QStringLiteral("TableType");
const QString kPerceptualType = QStringLiteral("PerceptualType");
const QString kProfileFilename = QStringLiteral("ProfileFilename");
const QString kWhitePointType = QStringLiteral("ProfileWhitePointType");
const QString kWhitePointL = QStringLiteral("ProfileWhitePoint_L");
const QString kWhitePointA = QStringLiteral("ProfileWhitePoint_a");
const QString kWhitePointB = QStringLiteral("ProfileWhitePoint_b");

// The untranslated names that files store, marked for the translation.
const QMap<int, QString>& tableTypeSourceNames()
{
    static const QMap<int, QString> names = {
        {0, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Custom"))},
        {1, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Optimize Quality"))},
        {2, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Optimize Size"))}};
    return names;
}

const QMap<int, QString>& perceptualTypeSourceNames()
{
    static const QMap<int, QString> names = {{0, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Custom"))},
                                             {1, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Colorful"))},
                                             {2, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Saturation"))}};
    return names;
}

// Looks each name up in the "QObject" context, the same one the QT_TRANSLATE_NOOP marks use; with
// another context the translations would not be found. Keys stay unchanged.
QMap<int, QString> translated(const QMap<int, QString>& names)
{
    QMap<int, QString> out;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        out.insert(it.key(), QObject::tr(it.value().toUtf8().constData()));
    return out;
}

QMap<int, QString> tableSizeNames()
{
    return translated({{-1, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "None"))},
                       {0, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Small"))},
                       {1, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Medium"))},
                       {2, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Large"))}});
}

// Returns the version remembered in the application's settings, or the given one if none is
// stored.
int storedProfileVersion(int current)
{
    const Customization* customization = Customization::instance();
    QSettings store(customization->organizationName(), customization->applicationName());
    return store.value(QStringLiteral("PrinterProfileVersion"), current).toInt();
}

// The engine counts sizes from 1: 0 to 3 become 1 to 4, and anything else, such as -1 for None,
// becomes 5.
int toEngineTableSize(int size)
{
    return size >= 0 && size <= 3 ? size + 1 : 5;
}

// Undoes toEngineTableSize(): 1 to 4 become 0 to 3. The 5 sent for None falls outside that range
// and so comes back as -1.
int fromEngineTableSize(int engineSize)
{
    return engineSize >= 1 && engineSize <= 4 ? engineSize - 1 : -1;
}

} // namespace

ProfileSettingsInfo::ProfileSettingsInfo() : m_extraInkInfo(new PlusNColorInfo(-1))
{
    m_ownsExtraInkInfo = true;
    m_enableCxfData = true;
    // Must come before setDefaults(), which passes this member on as the fallback for the
    // remembered version.
    m_profileVersion = kDefaultProfileVersion;
    setDefaults(true);
}

ProfileSettingsInfo::~ProfileSettingsInfo()
{
    if (m_ownsExtraInkInfo)
        delete m_extraInkInfo;
}

// Leaves the extra inks, the CxF switch, the profile file name and the black-and-white style name
// as they are. The paper white is reset only on request, so a caller can restore the other
// settings and keep the white.
void ProfileSettingsInfo::setDefaults(bool resetWhitePoint)
{
    m_colorSpace = -1;
    m_neutralizeGray = 0.0;
    m_saturation = m_smoothness = m_contrast = 50.0;
    m_inkLimit = 300.0;
    m_useMaximumBlack = false;
    m_useIntelligentBlack = true;
    m_maxBlack = 100.0;
    m_blackStart = 30;
    m_blackWidth = 50;
    // Without a remembered version the current one stays, even if it was changed since
    // construction.
    m_profileVersion = storedProfileVersion(m_profileVersion);
    if (resetWhitePoint) {
        m_whitePointType = 0;
        m_whitePoint = KcCT::LabColorValue(kUnsetCoordinate, kUnsetCoordinate, kUnsetCoordinate);
    }
    m_bitDepth = 16;
    m_geometry = 45.0;
    m_aToBTableSize = m_bToATableSize = 1;
    m_tableType = 0;
    m_perceptualType = 0;
    m_blackType = 0;
    m_blackCurveType = kDefaultBlackCurve;
    m_blackCoordinates.clear();
    // The preset is asked with the start and maximum set above, here curve 4 with 30 and 100, so
    // those must be assigned first. The built-in source returns no points.
    m_blackCoordinates =
        BlackCurvePresets::current()->presetPoints(kDefaultBlackCurve, m_blackStart, int(m_maxBlack));
    m_chromaticAdaptation = 0;
}

void ProfileSettingsInfo::setInkLimit(double limit)
{
    // Each space allows (m_colorSpace + 3) * 100 percent: space 0 caps at 300 and space 1 at 400,
    // so in space 1 a limit of 450 becomes 400 and one of 90 becomes 120. With no space chosen
    // (-1) there is no cap.
    if (m_colorSpace != -1)
        limit = qMin(limit, double((m_colorSpace + 3) * 100));
    m_inkLimit = qMax(limit, kLowestInkLimit);
}

void ProfileSettingsInfo::setColorSpace(int colorSpace)
{
    // Setting the same space again must not undo an ink limit that was lowered by hand.
    if (colorSpace == m_colorSpace)
        return;
    // The new space has to be stored first, since setInkLimit() takes its cap from the member.
    m_colorSpace = colorSpace;
    setInkLimit((colorSpace + 3) * 100);
}

void ProfileSettingsInfo::onInkLimitUpdated(int val)
{
    setInkLimit(val);
}

// Null is ignored, so the present record stays. With owned true this object takes over deleting
// the record; with false the caller keeps it and must let it live as long as it is in use here.
void ProfileSettingsInfo::setExtraInkInfo(PlusNColorInfo* info, bool owned)
{
    if (!info)
        return;
    // Passing the current record again only changes who owns it, so it must not be deleted here.
    if (m_ownsExtraInkInfo && m_extraInkInfo != info)
        delete m_extraInkInfo;
    m_extraInkInfo = info;
    m_ownsExtraInkInfo = owned;
}

void ProfileSettingsInfo::copyExtraInkInfo(const PlusNColorInfo* info)
{
    if (!info)
        return;
    // The copy is made before the old record is deleted, because info may point to that very
    // record.
    auto* copy = new PlusNColorInfo(*info);
    if (m_ownsExtraInkInfo)
        delete m_extraInkInfo;
    m_extraInkInfo = copy;
    m_ownsExtraInkInfo = true;
}

PlusNColor ProfileSettingsInfo::getExtraInkColor(int channel) const
{
    return m_extraInkInfo ? m_extraInkInfo->color(channel) : PlusNColor();
}

// Works on a copy of the channel's colour and stores it back through setColor(), so a setter
// alters one property and keeps the others.
template <typename Change> void ProfileSettingsInfo::changeExtraInk(int channel, Change change)
{
    if (!m_extraInkInfo)
        return;
    PlusNColor color = m_extraInkInfo->color(channel);
    change(color);
    m_extraInkInfo->setColor(channel, color);
}

double ProfileSettingsInfo::getExtraInkNeutralAmount(int channel) const
{
    return getExtraInkColor(channel).neutralAmount();
}

void ProfileSettingsInfo::setExtraInkNeutralAmount(int channel, double amount)
{
    changeExtraInk(channel, [amount](PlusNColor& color) { color.setNeutralAmount(amount); });
}

double ProfileSettingsInfo::getExtraInkHueLikeness(int channel) const
{
    return getExtraInkColor(channel).hueLikeness();
}

void ProfileSettingsInfo::setExtraInkHueLikeness(int channel, double likeness)
{
    changeExtraInk(channel, [likeness](PlusNColor& color) { color.setHueLikeness(likeness); });
}

bool ProfileSettingsInfo::getExtraInkPreserveGamut(int channel) const
{
    return getExtraInkColor(channel).preserveGamut();
}

void ProfileSettingsInfo::setExtraInkPreserveGamut(int channel, bool preserve)
{
    changeExtraInk(channel, [preserve](PlusNColor& color) { color.setPreserveGamut(preserve); });
}

int ProfileSettingsInfo::getExtraInkCurveType(int channel) const
{
    return getExtraInkColor(channel).curveType();
}

void ProfileSettingsInfo::setExtraInkCurveType(int channel, int type)
{
    changeExtraInk(channel, [type](PlusNColor& color) { color.setCurveType(type); });
}

QString ProfileSettingsInfo::extraInkColorToString(const PlusNColor& color)
{
    return PlusNColorInfo::colorToString(color);
}

QMap<int, QString> ProfileSettingsInfo::tableTypeNames()
{
    // Built on the first call and kept, so a translator has to be installed before then to take
    // effect.
    static const QMap<int, QString> names = translated(tableTypeSourceNames());
    return names;
}

QMap<int, QString> ProfileSettingsInfo::perceptualTypeNames()
{
    static const QMap<int, QString> names = translated(perceptualTypeSourceNames());
    return names;
}

QMap<int, QString> ProfileSettingsInfo::aToBTableSizeNames()
{
    static const QMap<int, QString> names = tableSizeNames();
    return names;
}

QMap<int, QString> ProfileSettingsInfo::bToATableSizeNames()
{
    static const QMap<int, QString> names = tableSizeNames();
    return names;
}

QMap<QString, QString> ProfileSettingsInfo::toAttributeMap() const
{
    QMap<QString, QString> map;
    // A number outside the table yields an empty name.
    map.insert(kTableType, tableTypeSourceNames().value(m_tableType));
    map.insert(kPerceptualType, perceptualTypeSourceNames().value(m_perceptualType));
    map.insert(kWhitePointType, QString::number(m_whitePointType));
    // With type 0 the coordinates may still be the -999 markers, so they are left out. Otherwise
    // they are written with four decimals: 95.12346 becomes "95.1235".
    if (m_whitePointType > 0) {
        map.insert(kWhitePointL, QString::number(m_whitePoint.L(), 'f', 4));
        map.insert(kWhitePointA, QString::number(m_whitePoint.a(), 'f', 4));
        map.insert(kWhitePointB, QString::number(m_whitePoint.b(), 'f', 4));
    }
    return map;
}

// Keys missing from the map leave their members unchanged. With useWhitePoint false the white
// point keys are skipped, and the present white stays.
void ProfileSettingsInfo::fromAttributeMap(const QMap<QString, QString>& map, bool useWhitePoint)
{
    const QMap<QString, int> coordinateIndex = {{kWhitePointL, 0}, {kWhitePointA, 1}, {kWhitePointB, 2}};
    // QMap runs through its keys in sorted order, and "ProfileWhitePointType" sorts before
    // "ProfileWhitePoint_L" because 'T' comes before '_'. The type is therefore known before the
    // coordinates that depend on it; a container without that order would break this.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString& key = it.key();
        const QString& value = it.value();
        if (key == kTableType)
            m_tableType = ChartNameTables::lookUp(tableTypeSourceNames(), value, 0);
        else if (key == kPerceptualType)
            m_perceptualType = ChartNameTables::lookUp(perceptualTypeSourceNames(), value, 0);
        else if (key == kProfileFilename)
            m_profileFilename = value;
        else if (!useWhitePoint)
            continue;
        else if (key == kWhitePointType) {
            bool ok = false;
            const int type = value.toInt(&ok, 10);
            // Text that is no number leaves the previous type in place.
            if (ok)
                m_whitePointType = type;
        } else if (coordinateIndex.contains(key)) {
            bool ok = false;
            const double coordinate = value.toDouble(&ok);
            if (ok && m_whitePointType > 0) {
                // Each key carries one coordinate, so the other two are taken from the present
                // white and the value is rebuilt whole.
                QVector<double> lab = {m_whitePoint.L(), m_whitePoint.a(), m_whitePoint.b()};
                lab[coordinateIndex.value(key)] = coordinate;
                m_whitePoint = KcCT::LabColorValue(lab[0], lab[1], lab[2]);
            }
        }
    }
}

int toEngineAToBTableSize(int size)
{
    return toEngineTableSize(size);
}

int toEngineBToATableSize(int size)
{
    return toEngineTableSize(size);
}

int fromEngineAToBTableSize(int engineSize)
{
    return fromEngineTableSize(engineSize);
}

int fromEngineBToATableSize(int engineSize)
{
    return fromEngineTableSize(engineSize);
}
