/*
 * Turns each record of the display list into an object whose texts are settled once, at
 * construction, so later reads need neither the record nor its EDID. The position in the list
 * becomes the display's id, which makes the first record the primary display.
 */
#include "display/DisplayInfo.h"

#include "os/DisplayList.h"
#include "os/DisplayRecord.h"
#include "os/EdidInfo.h"

#include <QSet>

#include <cmath>

namespace quarzel::display {

namespace {

// Pads to four upper-case hex digits, so 2748 becomes "0ABC"; a code of 0 gives an empty string.
QString hexProductCode(int code)
{
    return code ? QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')) : QString();
}

} // namespace

DisplayInfo::DisplayInfo(const os::DisplayRecord& record, int index)
    : core::Object(kKind), id_(index), frequency_(int(std::lround(record.refreshRate)))
{
    os::EdidInfo edid;
    const bool hasEdid = os::EdidInfo::parse(record.edid, &edid);
    // A blank model or serial in the EDID falls back to the record, while manufacturer and product
    // code follow whichever source was chosen.
    const QString model = hasEdid && !edid.model.isEmpty() ? edid.model : record.model;
    const QString manufacturer = hasEdid ? edid.manufacturer : record.manufacturer;
    const int productCode = hasEdid ? edid.productCode : record.productCode;
    serial_ = hasEdid && !edid.serial.isEmpty() ? edid.serial : record.serial;
    if (serial_.isEmpty()) {
        serial_ = QStringLiteral("0");
    }
    displayName_ = core::UniString::fromQString(model);
    deviceName_ = core::UniString::fromQString(record.name);
    hardwareId_ = core::UniString::fromQString(hexProductCode(productCode));
    manufacturerId_ = core::UniString::fromQString(manufacturer);
}

std::vector<core::Ref<DisplayInfo>> DisplayInfo::attached(bool* mirrored)
{
    const QVector<os::DisplayRecord> records = os::DisplayList::displays();
    std::vector<core::Ref<DisplayInfo>> list;
    QSet<quint64> outputs;
    bool clone = false;
    for (int i = 0; i < records.size(); ++i) {
        const quint64 crtc = records[i].crtc;
        // Displays with a crtc of 0 are left out of the comparison, so two of them do not count as
        // mirrored.
        if (crtc != 0) {
            clone = clone || outputs.contains(crtc);
            outputs.insert(crtc);
        }
        list.push_back(core::makeRef<DisplayInfo>(records[i], i));
    }
    if (mirrored) {
        *mirrored = clone;
    }
    return list;
}

} // namespace quarzel::display
