#pragma once

// The device library's identifier texts of the instrument families, as the
// services compare and hand them on. They equal the library's exported
// identifiers, so code of both sides can be mixed freely.
namespace DeviceIdentifiers {

constexpr const char* Oculan = "Oculan";
constexpr const char* ColorTavik = "ColorTavik";
constexpr const char* Tintorra = "Tintorra";
constexpr const char* Vistrel3 = "Vistrel3";
constexpr const char* Tablix = "Tablix";
constexpr const char* NqScandor = "NqScandor";

} // namespace DeviceIdentifiers
