#include "records/charts/PatchCollection.h"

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

PatchCollection::PatchCollection(const PatchCollection& other)
{
    copyGroups(other);
}

PatchCollection& PatchCollection::operator=(const PatchCollection& other)
{
    if (this != &other) {
        m_flat.clear();
        m_flatLent = false;
        copyGroups(other);
    }
    return *this;
}

// A copy counts the groups it holds: counts read ahead of their patches split
// only the collection that read them.
void PatchCollection::copyGroups(const PatchCollection& other)
{
    other.takeBackFlat();
    m_groups = other.m_groups;
    m_counts.clear();
    for (const QString& name : {Core, Secondary, Image, Spot})
        m_counts.insert(name, m_groups.value(name).size());
    m_changed = true;
}

void PatchCollection::takeBackFlat() const
{
    if (!m_flatLent)
        return;
    m_flatLent = false;
    int total = 0;
    for (const QString& name : flatOrder())
        total += m_groups.value(name).size();
    // A flat list whose length a caller changed no longer maps onto the groups.
    if (total != m_flat.size())
        return;
    int start = 0;
    for (const QString& name : flatOrder()) {
        PatchList_t& held = m_groups[name];
        const int size = held.size();
        held = m_flat.mid(start, size);
        start += size;
    }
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
    m_flatLent = false;
    m_flat.clear();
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
    takeBackFlat();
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
    takeBackFlat();
    m_groups[name] = patches;
    if (isCounted(name))
        m_counts[name] = patches.size();
    m_changed = true;
}

void PatchCollection::appendToGroup(const QString& name, const PatchList_t& patches)
{
    takeBackFlat();
    m_groups[name].append(patches);
    if (isCounted(name))
        m_counts[name] = m_groups.value(name).size();
    m_changed = true;
}

int PatchCollection::removeGroup(const QString& name)
{
    takeBackFlat();
    const int removed = m_groups.remove(name);
    if (isCounted(name))
        m_counts[name] = 0;
    m_changed = true;
    return removed;
}

PatchList_t& PatchCollection::group(const QString& name)
{
    takeBackFlat();
    // A caller may change the group it gets, so the flat list is rebuilt next time.
    m_changed = true;
    return m_groups[name];
}

int PatchCollection::groupSize(const QString& name) const
{
    takeBackFlat();
    return m_groups.value(name).size();
}

void PatchCollection::setCount(const QString& name, int count)
{
    if (isCounted(name))
        m_counts[name] = count;
}

PatchList_t& PatchCollection::allPatches(bool force)
{
    if (force || m_changed) {
        takeBackFlat();
        mergeGroups(m_flat, true);
        m_changed = false;
    }
    m_flatLent = true;
    return m_flat;
}

void PatchCollection::mergeGroups(PatchList_t& out, bool force) const
{
    if (!force && !m_changed)
        return;
    if (&out != &m_flat)
        takeBackFlat();
    out.clear();
    for (const QString& name : flatOrder())
        out.append(m_groups.value(name));
}
