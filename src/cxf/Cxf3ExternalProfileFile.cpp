/*
 * Fills a chart from the profile's forward table under condition 0, touching the chart only after
 * the table was read.
 */
#include "cxf/Cxf3ExternalProfileFile.h"

#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"

#include <QGuiApplication>

namespace {

// The product reads such profiles as measured with UV included, without
// asking.
constexpr int kConditionM0 = 0;

} // namespace

Cxf3ExternalProfileFile::Cxf3ExternalProfileFile(LogStream* log) : Cxf3ProfileFile(log) {}

bool Cxf3ExternalProfileFile::load(TestChartInfo& chart, int)
{
    KcCT::PatchList_t patches;
    if (!loadFromProfileA2B(profilePath(), patches, kConditionM0)) {
        return false;
    }
    // Qt stacks override cursors, so this takes off one level; the check skips the call when none
    // is set.
    if (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
    }
    chart.setSelectedMeasurementCondition(kConditionM0);
    chart.setPatches(patches, PatchCollection::Core);
    return true;
}
