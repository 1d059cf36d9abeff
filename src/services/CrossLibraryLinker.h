#pragma once

#include <map>
#include <string>

// Lets modules loaded into one process agree on one instance of a shared
// object: the first module that registers a name wins, and every later one
// that asks with the same name gets the first one's object.
class CrossLibraryLinker
{
public:
    using Registry = std::map<std::string, void*>;

    // Points the current registry at the program's own map.
    CrossLibraryLinker();
    virtual ~CrossLibraryLinker();

    // Makes another module's map the current registry.
    virtual void setRegistry(Registry* registry);
    virtual Registry* registry();

    static void useOwnRegistry();
    // The object registered under the name, registering object when there is none.
    static void* getOrRegisterSingleton(const std::string& name, void* object);

private:
    static Registry& ownRegistry();
    static Registry*& currentRegistry();
};
