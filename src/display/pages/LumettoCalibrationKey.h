#pragma once

#include <QString>

#include <string>

namespace CorvaneDevice {
class LumettoDeviceController;
}

// The colorimeter reads a display through the calibration matrix held under a key. Before a reading the
// unit is moved to the key the display needs; when it already holds that key the reading starts at once,
// otherwise the controller measures as soon as the unit confirms the new key. Without a colorimeter
// controller of that name, `missingLine` goes to the display log and nothing is sent.
// The controller is returned when one was found, with `switched` telling whether the key changed.
CorvaneDevice::LumettoDeviceController* measureOnCalibrationKey(const std::string& controllerName,
                                                                const std::string& key,
                                                                const QString& missingLine, bool* switched);
