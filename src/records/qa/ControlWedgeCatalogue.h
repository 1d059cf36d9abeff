#pragma once

#include "colour/Patch.h"

#include <QCoreApplication>
#include <QSet>

// The known control wedges by their CMYK patch tables: which wedge a patch
// list is, the per-wedge index tables the statistics read, and the matching
// of a reference measurement onto a wedge colour by colour. The tables are
// process-wide and read once.
class ControlWedgeCatalogue
{
    Q_DECLARE_TR_FUNCTIONS(ControlWedgeCatalogue)

public:
    // Index tables: 0 paper fillers that take no part in matching, 1 paper
    // patches, 2 the three-colour solid, 3 the supplementary patches, 4 the
    // cyan, magenta and yellow solids.
    static constexpr int kIndexTableCount = 5;
    static constexpr int kMinimumWedgePatches = 46;

    // The CMYK rows of a wedge type's table in patch order; empty for a type
    // without one.
    static const QVector<QVector<double>>& cmykTable(int type);
    static void patchesFromCmykTable(const QVector<QVector<double>>& table, KcCT::PatchList_t& list);
    static KcCT::PatchList_t wedgePatches(int type);
    static QSet<int> controlWedgeTableEntry(int type, int table);

    // The wedge type of the list measured with that device, -1 when none.
    static int detectControlWedge(const KcCT::PatchList_t& list, int device);
    // Adds to every counted wedge patch the measurements of the first
    // reference patch of its colour; false, logged, when one has none.
    static bool matchReferenceToControlWedge(KcCT::PatchList_t& wedge, const KcCT::PatchList_t& reference,
                                             const QSet<int>& excluded);
    // Both lists hold the same colours in the same order.
    static bool sameWedgeOrder(const KcCT::PatchList_t& a, const KcCT::PatchList_t& b, int count);
    static bool findPatchWithinTolerance(const KcCT::PatchList_t& list, const KcCT::Patch& patch,
                                         KcCT::Patch& out);
};
