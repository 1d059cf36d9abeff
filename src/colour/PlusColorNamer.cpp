/*
 * Keeps ink names in a map by index; a lookup that finds nothing returns false and leaves name
 * untouched.
 */
#include "colour/PlusColorNamer.h"

namespace KcCT {

bool PlusColorNamer::plusColorName(int index, QString& name) const
{
    const auto found = m_names.constFind(index);
    if (found == m_names.constEnd())
        return false;
    name = found.value();
    return true;
}

void PlusColorNamer::setPlusColorName(int index, const QString& name)
{
    m_names.insert(index, name);
}

} // namespace KcCT
