#pragma once

#include "colour/Patch.h"

#include <QString>

// What the chart record asks of the rest of the program: the current workflow
// type and step, the product edition, the engine's spot-colour clusters and a
// place to tell the user why a file cannot be imported. The workflow layer
// installs its own; without one the record sees no workflow, the simple
// edition, no spot-cluster generation and logs what it would have shown.
class ChartEnvironment
{
public:
    virtual ~ChartEnvironment();

    virtual int workflowType() const;
    virtual int workflowStep() const;
    virtual bool isSimpleEdition() const;
    virtual bool isClientPrinterEdition() const;
    virtual int defaultMeasurementDevice() const;
    // The engine's clusters of correction patches around the spot colours, made
    // through the profile; engineCount is 1, 2 or 3 (5, 17 or 25 per colour).
    // False, with out untouched, when the engine refuses.
    virtual bool createSpotClusters(const QString& profilePath, int engineCount,
                                    const KcCT::PatchList_t& spots, KcCT::PatchList_t& out);
    virtual bool convertTargetsWithProfile(KcCT::PatchList_t& patches, const QString& profilePath);
    virtual void showImportProblem(const QString& text);

    // The environment in use; never null.
    static ChartEnvironment* current();
    // Installs an environment (not owned); null goes back to the built-in one.
    static void setCurrent(ChartEnvironment* environment);
};
