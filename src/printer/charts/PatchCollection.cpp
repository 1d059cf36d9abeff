/*
 * Keeps patches in named groups and joins them into one flat list on demand. Changes to a group
 * set m_changed, and allPatches rebuilds the cached list only when that flag is set or it is
 * forced to. Counts are kept beside the groups for four names, Colvera not among them, and tell
 * setPatches how to cut a single list into groups. The cutting order differs from the order of the
 * flat list.
 */
#include "printer/charts/PatchCollection.h"

using KcCT::PatchList_t;

const QString PatchCollection::All = QStringLiteral("All");
const QString PatchCollection::Core = QStringLiteral("Core");
const QString PatchCollection::Secondary = QStringLiteral("Secondary");
const QString PatchCollection::Image = QStringLiteral("Image");
const QString PatchCollection::Spot = QStringLiteral("Spot");
const QString PatchCollection::Colvera = QStringLiteral("Colvera");

PatchCollection::PatchCollection()
{
    reset();
}

const QStringList& PatchCollection::flatOrder()
{
    static const QStringList order = {Core, Image, Colvera, Secondary, Spot};
    return order;
}

bool PatchCollection::isCounted(const QString& name)
{
    return name == Core || name == Secondary || name == Image || name == Spot;
}

void PatchCollection::reset()
{
    m_groups.clear();
    m_counts.clear();
    for (const QString& name : flatOrder())
        m_groups.insert(name, {});
    for (const QString& name : {Core, Secondary, Image, Spot})
        m_counts.insert(name, 0);
    m_changed = true;
}

void PatchCollection::setPatches(const PatchList_t& patches)
{
    // With counts Core 10 and Secondary 5, a list of 12 gives Core 10 patches and Secondary the
    // remaining 2. If all counts are 0, the whole list becomes Core.
    const QStringList splitOrder = {Core, Secondary, Image, Spot};
    int total = 0;
    for (const QString& name : splitOrder)
        total += count(name);
    if (total == 0) {
        setGroup(Core, patches);
        return;
    }
    int start = 0;
    for (const QString& name : splitOrder) {
        const int size = qMax(0, qMin(count(name), patches.size() - start));
        m_groups[name] = patches.mid(start, size);
        start += size;
    }
    m_changed = true;
}

void PatchCollection::setGroup(const QString& name, const PatchList_t& patches)
{
    m_groups[name] = patches;
    if (isCounted(name))
        m_counts[name] = patches.size();
    m_changed = true;
}

void PatchCollection::appendToGroup(const QString& name, const PatchList_t& patches)
{
    m_groups[name].append(patches);
    if (isCounted(name))
        m_counts[name] = m_groups.value(name).size();
    m_changed = true;
}

void PatchCollection::removeGroup(const QString& name)
{
    m_groups.remove(name);
    if (isCounted(name))
        m_counts[name] = 0;
    m_changed = true;
}

PatchList_t& PatchCollection::group(const QString& name)
{
    // A caller may change the group it gets, so the flat list is rebuilt next time.
    m_changed = true;
    // A missing group is created empty. Fetch the group anew for each edit, since writing through
    // a kept reference does not set the flag again.
    return m_groups[name];
}

int PatchCollection::groupSize(const QString& name) const
{
    return m_groups.value(name).size();
}

void PatchCollection::setCount(const QString& name, int count)
{
    // The flat list stays valid, because a count alone moves no patches.
    if (isCounted(name))
        m_counts[name] = count;
}

PatchList_t& PatchCollection::allPatches(bool force)
{
    if (force || m_changed) {
        rebuildInto(m_flat, true);
        m_changed = false;
    }
    // This is the cache itself: edits to it do not reach the groups and vanish at the next
    // rebuild.
    return m_flat;
}

void PatchCollection::rebuildInto(PatchList_t& out, bool force) const
{
    // Without force and without a change, out is left exactly as the caller passed it.
    if (!force && !m_changed)
        return;
    out.clear();
    for (const QString& name : flatOrder())
        out.append(m_groups.value(name));
}
