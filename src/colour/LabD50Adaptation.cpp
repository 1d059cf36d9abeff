/*
 * Builds a Lab definition and an engine light once, then uses the pair to adapt single engine
 * colours to Lab. The constructor stops at the first step that fails and leaves the ready flag
 * false, so callers test isReady() before adapt(), which does not test it itself. The destructor
 * hands back both handles however far construction got.
 */
#include "colour/LabD50Adaptation.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/ViewingIlluminant.h"

namespace KcCT {

LabD50Adaptation::LabD50Adaptation(const ViewingIlluminant& illuminant, const QString& caller)
    : m_caller(caller)
{
    m_definition = KcCreateD502degLabColorSpaceDefinition();
    if (!m_definition) {
        KCCT_ERROR(m_caller + QStringLiteral("KcCreateD502degLabColorSpaceDefinition() failed."));
        return;
    }
    m_light = illuminant.createEngineIlluminant(m_caller);
    if (!m_light)
        return;
    int status = 0;
    KcSetColorSpaceDefinitionObserverCurve(m_definition, 0, &status);
    if (status != 0) {
        KCCT_ERROR(m_caller + QStringLiteral("KcSetColorSpaceDefinitionObserverCurve() failed."));
        return;
    }
    m_ready = true;
}

LabD50Adaptation::~LabD50Adaptation()
{
    KcIlluminantRelease(m_light);
    KcColorSpaceDefinitionRelease(m_definition);
}

bool LabD50Adaptation::adapt(KcColorRef source, int adaptation, LabColorValue& out) const
{
    int status = 0;
    // The engine works on arrays, so the one colour goes in as an array of length one, and only
    // results[0] is read before that one entry is released.
    KcColorRef* results = KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
        &source, 1, m_light, m_definition, ViewingIlluminant::chromaticAdaptationToEngine(adaptation),
        &status);
    if (status != 0 || !results) {
        KCCT_ERROR(m_caller +
                   QStringLiteral("KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation() failed."));
        KcReleaseChart(results, results ? 1 : 0);
        return false;
    }
    out.setKcColor(results[0]);
    KcReleaseChart(results, 1);
    return true;
}

} // namespace KcCT
