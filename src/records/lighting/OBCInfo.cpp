/*
 * Keeps the state of the brightener compensation and turns it into string attributes and back. The
 * constructor builds both sets of reference patches once from GlossLevels, and the gloss level
 * later picks which set is handed out. The indices of the chosen patches and the reference lists
 * share one order, N8, N6.5, N5, N3.5, so position i in one belongs to position i in the other.
 * fromAttributeMap() overwrites only what it finds, and clear() supplies the starting state.
 */
#include "records/lighting/OBCInfo.h"

#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "records/lighting/GlossLevels.h"

using KcCT::Patch;
using KcCT::PatchList_t;
using KcCT::SpectralColorValue;

namespace {

const QString kTitle = QStringLiteral("TitleString");
const QString kGlossLevel = QStringLiteral("GlossLevel");
const QString kGrayChartType = QStringLiteral("GrayChartType");
const QString kN8 = QStringLiteral("N8Index");
const QString kN65 = QStringLiteral("N65Index");
const QString kN5 = QStringLiteral("N5Index");
const QString kN35 = QStringLiteral("N35Index");

// A grey standard is known only by its reflectance with UV excluded.
Patch referencePatch(const SpectralColorValue& spectrum)
{
    Patch patch;
    patch.addMeasurement(KcCT::kIlluminationM2, new SpectralColorValue(spectrum));
    return patch;
}

PatchList_t referenceList(const QList<const SpectralColorValue*>& spectra)
{
    PatchList_t patches;
    for (const SpectralColorValue* spectrum : spectra)
        patches.append(referencePatch(*spectrum));
    return patches;
}

} // namespace

OBCInfo::OBCInfo()
{
    GlossLevels* levels = GlossLevels::instance();
    m_referenceMatte =
        referenceList({&levels->matteN8(), &levels->matteN65(), &levels->matteN5(), &levels->matteN35()});
    m_referenceHighGloss = referenceList(
        {&levels->highGlossN8(), &levels->highGlossN65(), &levels->highGlossN5(), &levels->highGlossN35()});
    // clear() leaves the grey chart type alone, so the constructor sets it separately.
    clear();
    m_grayChartType = StandardGrayChart;
}

OBCInfo::~OBCInfo() = default;

void OBCInfo::clear()
{
    m_title.clear();
    m_grayPatches.clear();
    // -1 means that no patch is chosen; 0 is already a valid index, which is why hasN8Index()
    // tests for >= 0.
    m_n8Index = m_n65Index = m_n5Index = m_n35Index = -1;
    m_glossLevel = HighGloss;
}

void OBCInfo::setGrayPatches(const PatchList_t& patches)
{
    KcCT::PatchVec(m_grayPatches).setPatches(patches);
}

const PatchList_t& OBCInfo::referenceGrayPatches() const
{
    // The function returns a reference, so the empty list for an unknown level has to outlive the
    // call.
    static const PatchList_t none;
    switch (m_glossLevel) {
    case HighGloss:
        return m_referenceHighGloss;
    case Matte:
        return m_referenceMatte;
    default:
        return none;
    }
}

QVector<int> OBCInfo::getGrayPatchIndices() const
{
    return {m_n8Index, m_n65Index, m_n5Index, m_n35Index};
}

QMap<int, QString> OBCInfo::glossLevelNames()
{
    // Stored in files as they stand, so they are never translated.
    static const QMap<int, QString> names = {{UnknownGloss, QStringLiteral("Unknown")},
                                             {HighGloss, QStringLiteral("High Gloss")},
                                             {Matte, QStringLiteral("Matte")}};
    return names;
}

QMap<QString, QString> OBCInfo::toAttributeMap() const
{
    return {{kTitle, m_title},
            {kGlossLevel, glossLevelNames().value(m_glossLevel)},
            {kGrayChartType, QString::number(m_grayChartType)},
            {kN8, QString::number(m_n8Index)},
            {kN65, QString::number(m_n65Index)},
            {kN5, QString::number(m_n5Index)},
            {kN35, QString::number(m_n35Index)}};
}

bool OBCInfo::fromAttributeMap(const QMap<QString, QString>& map)
{
    // Maps each key to the member it fills, so one branch in the loop serves all four indices.
    const QMap<QString, int*> indices = {
        {kN8, &m_n8Index}, {kN65, &m_n65Index}, {kN5, &m_n5Index}, {kN35, &m_n35Index}};
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key() == kTitle)
            m_title = it.value();
        else if (it.key() == kGlossLevel)
            m_glossLevel = glossLevelNames().key(it.value(), HighGloss);
        else if (it.key() == kGrayChartType)
            setGrayChartType(it.value().toInt(nullptr, 10));
        else if (indices.contains(it.key()))
            *indices.value(it.key()) = it.value().toInt(nullptr, 10);
    }
    return true;
}

void OBCInfo::onTestChartUpdated()
{
    // The grey patches and their indices were taken from the previous chart; the grey chart type
    // survives.
    clear();
}

void OBCInfo::onGrayChartUpdated(OBCGrayChartType type)
{
    setGrayChartType(type);
}
