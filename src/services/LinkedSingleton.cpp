/*
 * Looks up a shared object by name on first use and keeps the pointer.
 */
#include "services/LinkedSingleton.h"

#include "services/CrossLibraryLinker.h"

LinkedSingleton::LinkedSingleton(std::string name, void* ownInstance)
    : m_object(ownInstance), m_name(std::move(name))
{
}

void* LinkedSingleton::get()
{
    if (!m_resolved) {
        m_object = CrossLibraryLinker::getOrRegisterSingleton(m_name, m_object);
        // Set even for a null result, so the lookup runs once.
        m_resolved = true;
    }
    return m_object;
}
