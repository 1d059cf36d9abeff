#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "core/UniString.h"

#include <vector>

namespace os {
struct DisplayRecord;
}

namespace quarzel::display {

// One attached display as the display list hands it out, its texts held as
// engine strings so the getters can lend them.
class DisplayInfo : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dinf");

    // The display at `index` of the list; its EDID, when the system has one,
    // wins over the names the windowing system reports.
    DisplayInfo(const os::DisplayRecord& record, int index);

    const core::UniString& displayName() const { return *displayName_; }
    const core::UniString& deviceName() const { return *deviceName_; }
    const core::UniString& hardwareId() const { return *hardwareId_; }
    const core::UniString& manufacturerId() const { return *manufacturerId_; }
    const QString& serialNumber() const { return serial_; }
    int displayId() const { return id_; }
    int frequency() const { return frequency_; }
    bool isPrimary() const { return id_ == 0; }

    // Every attached display; `mirrored` tells whether two of them share one
    // video-card output (clone mode).
    static std::vector<core::Ref<DisplayInfo>> attached(bool* mirrored);

private:
    core::Ref<core::UniString> displayName_;
    core::Ref<core::UniString> deviceName_;
    core::Ref<core::UniString> hardwareId_;
    core::Ref<core::UniString> manufacturerId_;
    QString serial_;
    int id_;
    int frequency_;
};

} // namespace quarzel::display
