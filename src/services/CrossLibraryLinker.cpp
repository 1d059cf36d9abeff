/*
 * Keeps a map from names to object pointers, and a static pointer to the map in use. Lookups go
 * through that pointer, so setRegistry() on one object redirects the static calls too.
 */
#include "services/CrossLibraryLinker.h"

CrossLibraryLinker::CrossLibraryLinker()
{
    // Creating another linker therefore undoes an earlier setRegistry().
    useOwnRegistry();
}

CrossLibraryLinker::~CrossLibraryLinker() = default;

void CrossLibraryLinker::setRegistry(Registry* registry)
{
    currentRegistry() = registry;
}

CrossLibraryLinker::Registry* CrossLibraryLinker::registry()
{
    return currentRegistry();
}

void CrossLibraryLinker::useOwnRegistry()
{
    currentRegistry() = &ownRegistry();
}

void* CrossLibraryLinker::getOrRegisterSingleton(const std::string& name, void* object)
{
    // An unknown name gets a null entry first. Passing a null object leaves it null, so a later
    // call can still fill it.
    void*& stored = (*currentRegistry())[name];
    if (!stored) {
        stored = object;
    }
    return stored;
}

CrossLibraryLinker::Registry& CrossLibraryLinker::ownRegistry()
{
    static Registry registry;
    return registry;
}

// Function-local, so that a registration made while static objects are still
// being built finds the registry ready.
CrossLibraryLinker::Registry*& CrossLibraryLinker::currentRegistry()
{
    static Registry* current = &ownRegistry();
    return current;
}
