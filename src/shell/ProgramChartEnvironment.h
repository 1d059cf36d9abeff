#pragma once

#include "records/charts/ChartEnvironment.h"

// The chart record's view of the running program: the workflow kind and step
// the user is in, the engine's correction patches around spot colours, and an
// error box for a chart file that cannot be imported as it stands.
class ProgramChartEnvironment : public ChartEnvironment
{
public:
    int workflowType() const override;
    int workflowStep() const override;
    bool createSpotClusters(const QString& profilePath, int engineCount, const KcCT::PatchList_t& spots,
                            KcCT::PatchList_t& out) override;
    void showImportProblem(const QString& text) override;
};
