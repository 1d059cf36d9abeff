#pragma once

#include "colour/Patch.h"

#include <QMap>
#include <QString>
#include <QStringList>

// A chart's patches in named groups ("Core", "Image", "Colvera", "Secondary",
// "Spot"), with the sizes of the four counted groups that split a flat list
// and a cached flat list of all groups in that fixed order.
class PatchCollection
{
public:
    static const QString All;
    static const QString Core;
    static const QString Secondary;
    static const QString Image;
    static const QString Spot;
    static const QString Colvera;

    PatchCollection();
    PatchCollection(const PatchCollection& other);
    PatchCollection& operator=(const PatchCollection& other);

    // Five empty groups and zero counts.
    void reset();
    // Splits the list by the stored counts ("Core", "Secondary", "Image",
    // "Spot"); all of it becomes "Core" while every count is 0.
    void setPatches(const KcCT::PatchList_t& patches);
    void setGroup(const QString& name, const KcCT::PatchList_t& patches);
    void appendToGroup(const QString& name, const KcCT::PatchList_t& patches);
    // The number of groups removed (0 or 1).
    int removeGroup(const QString& name);
    KcCT::PatchList_t& group(const QString& name);
    int groupSize(const QString& name) const;
    int count(const QString& name) const { return m_counts.value(name, 0); }
    void setCount(const QString& name, int count);

    // The flat list, by reference: what a caller writes into it (measurements,
    // targets) is taken back into the groups before they are next used.
    KcCT::PatchList_t& allPatches(bool force = false);
    const KcCT::PatchList_t& cachedPatches() const { return m_flat; }
    void mergeGroups(KcCT::PatchList_t& out, bool force) const;
    void markChanged() { m_changed = true; }

private:
    static const QStringList& flatOrder();
    static bool isCounted(const QString& name);
    void copyGroups(const PatchCollection& other);
    void takeBackFlat() const;

    mutable QMap<QString, KcCT::PatchList_t> m_groups;
    QMap<QString, int> m_counts;
    KcCT::PatchList_t m_flat;
    bool m_changed = true;
    mutable bool m_flatLent = false;
};
