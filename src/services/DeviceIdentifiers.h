#pragma once

#include <QByteArray>

// The device library's identifier texts of the instrument families, as the
// services compare and hand them on.
namespace DeviceIdentifiers {

QByteArray oculan();
QByteArray colorTavik();
QByteArray tintorra();
QByteArray vistrel3();

} // namespace DeviceIdentifiers
