// What an instrument on the simulated USB bus sees of the world, as a dictionary of numbers.
#pragma once

#include "src/Objects.h"

#include <string>

namespace CorvaneSim {

struct WorldReading
{
    static corvane::Ref<__KcDictionary> make(const std::string& path, const std::string& kind);
};

} // namespace CorvaneSim
