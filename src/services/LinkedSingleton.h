#pragma once

#include <string>

// Holds one shared object under a name: the first get() swaps the module's own
// instance for the one registered first in the process under that name.
class LinkedSingleton
{
public:
    LinkedSingleton(std::string name, void* ownInstance);

    void* get();

private:
    void* m_object;
    std::string m_name;
    bool m_resolved = false;
};
