/*
 * Decodes maker, product code, serial and model from a display's EDID block, taking the fixed
 * fields first and then four descriptors, whose text serial replaces the numeric one.
 */
#include "os/EdidInfo.h"

namespace os {

namespace {

const QByteArray edidHeader = QByteArray::fromHex("00ffffffffffff00");
constexpr int descriptorsStart = 54;
constexpr int descriptorSize = 18;

// Descriptor texts end at a line feed and are padded with spaces.
QString descriptorText(const QByteArray& edid, int descriptor)
{
    // Five bytes of descriptor header and 13 of text make up the 18.
    QByteArray text = edid.mid(descriptor + 5, 13);
    const int end = text.indexOf('\n');
    if (end >= 0) {
        text.truncate(end);
    }
    return QString::fromLatin1(text).trimmed();
}

} // namespace

bool EdidInfo::parse(const QByteArray& edid, EdidInfo* info)
{
    *info = EdidInfo();
    // No read below passes this length: the last descriptor ends at 54 + 4 * 18 = 126.
    if (edid.size() < 128 || !edid.startsWith(edidHeader)) {
        return false;
    }
    const auto byte = [&edid](int i) { return quint8(edid[i]); };
    // Three five-bit letters, 1 for 'A', big-endian in bytes 8 and 9.
    const quint16 packed = quint16(byte(8) << 8 | byte(9));
    for (int shift : {10, 5, 0}) {
        // For example, 0x0443 splits into 1, 2 and 3, which gives "ABC".
        info->manufacturer += QChar('A' + ((packed >> shift) & 0x1f) - 1);
    }
    info->productCode = byte(10) | byte(11) << 8;
    const quint32 serial =
        quint32(byte(12)) | quint32(byte(13)) << 8 | quint32(byte(14)) << 16 | quint32(byte(15)) << 24;
    info->serial = QString::number(serial);
    for (int descriptor = descriptorsStart; descriptor < descriptorsStart + 4 * descriptorSize;
         descriptor += descriptorSize) {
        // Non-zero bytes here are a pixel clock, so the descriptor holds a timing and no text.
        if (byte(descriptor) != 0 || byte(descriptor + 1) != 0) {
            continue;
        }
        if (byte(descriptor + 3) == 0xff) {
            info->serial = descriptorText(edid, descriptor);
        } else if (byte(descriptor + 3) == 0xfc) {
            info->model = descriptorText(edid, descriptor);
        }
    }
    return true;
}

} // namespace os
