#include "icc/PrivateTags.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QStringList>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quarzel::icc {

namespace {

constexpr quint32 kDataType = 0x64617461; // 'data'
constexpr quint32 kBinaryFlag = 1;
constexpr char kCxfMagic[] = "TCX1";

QByteArray dataTag(const QByteArray& payload)
{
    QByteArray tag(12, '\0');
    qToBigEndian(kDataType, tag.data());
    qToBigEndian(kBinaryFlag, tag.data() + 8);
    return tag + payload;
}

std::u16string utf16(const QString& text)
{
    return text.toStdU16String();
}

// The whole tag as stored; empty when the tag is absent.
QByteArray rawTag(cmsHPROFILE profile, cmsTagSignature signature)
{
    if (!cmsIsTag(profile, signature)) {
        return {};
    }
    const cmsUInt32Number size = cmsReadRawTag(profile, signature, nullptr, 0);
    QByteArray raw(int(size), '\0');
    if (size == 0 || cmsReadRawTag(profile, signature, raw.data(), size) != size) {
        return {};
    }
    return raw;
}

// The payload of a dataType tag; empty when the tag is absent or no dataType.
QByteArray readDataTag(cmsHPROFILE profile, cmsTagSignature signature)
{
    const QByteArray raw = rawTag(profile, signature);
    if (raw.size() < 12 || qFromBigEndian<quint32>(raw.constData()) != kDataType) {
        return {};
    }
    return raw.mid(12);
}

// A UTF-16BE string of a dictionary record, cut at its first zero as the
// C strings of other readers are; false when it lies outside the tag.
bool dictionaryText(const QByteArray& tag, quint32 offset, quint32 size, QString& text)
{
    if (offset == 0 || offset > quint32(tag.size()) || size > quint32(tag.size()) - offset) {
        return false;
    }
    text.resize(int(size / 2));
    for (int i = 0; i < text.size(); ++i) {
        text[i] = QChar(qFromBigEndian<quint16>(tag.constData() + offset + 2 * quint32(i)));
    }
    const int end = text.indexOf(QChar(0));
    if (end >= 0) {
        text.truncate(end);
    }
    return true;
}

// The names and values of an ICC dictType 'meta' tag, read from its bytes:
// lcms2's own reader leaks the strings it has read when a later record of a
// damaged dictionary fails. Display names are not used. Entries come last
// first, as lcms2 lists them, so that a repeated name keeps its first value.
// False, as from lcms2, when the tag is absent or any record is damaged.
bool readDictionary(cmsHPROFILE profile, core::NameValueMap& into)
{
    constexpr quint32 kDictType = 0x64696374; // 'dict'
    const QByteArray tag = rawTag(profile, cmsSigMetaTag);
    if (tag.size() < 16 || qFromBigEndian<quint32>(tag.constData()) != kDictType) {
        return false;
    }
    const quint32 count = qFromBigEndian<quint32>(tag.constData() + 8);
    const quint32 recordLength = qFromBigEndian<quint32>(tag.constData() + 12);
    if ((recordLength != 16 && recordLength != 24 && recordLength != 32) ||
        count > quint32(tag.size() - 16) / recordLength) {
        return false;
    }
    std::vector<std::pair<QString, QString>> entries(count);
    for (quint32 i = 0; i < count; ++i) {
        const char* record = tag.constData() + 16 + i * recordLength;
        auto field = [record](int index) { return qFromBigEndian<quint32>(record + 4 * index); };
        if (!dictionaryText(tag, field(0), field(1), entries[i].first) ||
            !dictionaryText(tag, field(2), field(3), entries[i].second)) {
            return false;
        }
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        into.set(utf16(entry->first), utf16(entry->second));
    }
    return true;
}

void writeDataTag(cmsHPROFILE profile, cmsTagSignature signature, const QByteArray& payload)
{
    const QByteArray tag = dataTag(payload);
    if (!cmsWriteRawTag(profile, signature, tag.constData(), cmsUInt32Number(tag.size()))) {
        core::fail(PR_ICC_ERROR, "the profile refused a private tag");
    }
}

// No zlib stream expands by more than about 1032 to 1, so a declared length
// beyond that cannot be true; the engine also keeps a CxF document below
// 256 MB, far above any real one.
constexpr qint64 kZlibMaximumRatio = 1032;
constexpr qint64 kMaximumCxfBytes = qint64(256) << 20;

qint64 maximumCxfLength(qint64 streamBytes)
{
    return std::min(streamBytes * kZlibMaximumRatio, kMaximumCxfBytes);
}

// Inflates `stream` into exactly `length` bytes. The buffer grows with the
// output rather than trusting the declared length up front, and inflation
// stops there: a stream that ends early, runs on or is damaged fails.
QByteArray inflateExactly(const QByteArray& stream, int length)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        core::fail(PR_MEM_ALLOC_ERROR, "no memory to inflate the CxF tag");
    }
    constexpr int kFirstChunk = 1 << 16;
    QByteArray text;
    text.resize(std::min(length, kFirstChunk));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    z.avail_in = uInt(stream.size());
    // Once the buffer holds `length` bytes only the stream's end may follow:
    // one spare byte shows whether it runs on.
    char spare = 0;
    int result = Z_OK;
    while (result == Z_OK && z.total_out <= uLong(length)) {
        if (z.total_out == uLong(text.size()) && text.size() < length) {
            text.resize(int(std::min<qint64>(length, qint64(text.size()) * 2)));
        }
        const bool full = z.total_out == uLong(text.size());
        z.next_out =
            full ? reinterpret_cast<Bytef*>(&spare) : reinterpret_cast<Bytef*>(text.data()) + z.total_out;
        z.avail_out = full ? 1u : uInt(uLong(text.size()) - z.total_out);
        result = inflate(&z, Z_NO_FLUSH);
    }
    const bool complete = result == Z_STREAM_END && z.total_out == uLong(length);
    inflateEnd(&z);
    if (!complete) {
        core::fail(PR_CXF_EXCEPTION, "the profile's CxF tag is damaged");
    }
    return text;
}

} // namespace

core::Ref<core::NameValueMap> readMetadata(cmsHPROFILE profile)
{
    auto metadata = core::makeRef<core::NameValueMap>();
    if (readDictionary(profile, *metadata)) {
        return metadata;
    }
    const QString lines = QString::fromUtf8(readDataTag(profile, kMetadataTag));
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) {
            metadata->set(utf16(line.left(equals)), utf16(line.mid(equals + 1)));
        }
    }
    return metadata;
}

void writeMetadata(cmsHPROFILE profile, const core::NameValueMap& metadata)
{
    // lcms2 writes no empty dictionary: no attributes means neither tag.
    if (metadata.entries().empty()) {
        cmsWriteTag(profile, cmsSigMetaTag, nullptr);
        cmsWriteTag(profile, kMetadataTag, nullptr);
        return;
    }
    cmsHANDLE dict = cmsDictAlloc(cmsGetProfileContextID(profile));
    if (!dict) {
        core::fail(PR_MEM_ALLOC_ERROR, "no dictionary for the metadata");
    }
    QByteArray lines;
    bool added = true;
    // lcms2 puts each new entry in front, so the last one goes in first and
    // the dictionary reads back in the map's order.
    const auto& entries = metadata.entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::wstring k = QString::fromStdU16String(entry->first).toStdWString();
        const std::wstring v = QString::fromStdU16String(entry->second).toStdWString();
        added = added && cmsDictAddEntry(dict, k.c_str(), v.c_str(), nullptr, nullptr);
    }
    for (const auto& [key, value] : entries) {
        // Keys and values on one line each: a line break or '=' in a key would
        // change the pairs read back, so those are kept to 'meta' alone.
        if (key.find(u'=') == std::u16string::npos && key.find(u'\n') == std::u16string::npos &&
            value.find(u'\n') == std::u16string::npos) {
            lines += QString::fromStdU16String(key + u"=" + value + u"\n").toUtf8();
        }
    }
    const bool written = added && cmsWriteTag(profile, cmsSigMetaTag, dict);
    cmsDictFree(dict);
    if (!written) {
        core::fail(PR_ICC_ERROR, "the profile refused its metadata");
    }
    writeDataTag(profile, kMetadataTag, lines);
}

QString readCxf(cmsHPROFILE profile)
{
    const QByteArray payload = readDataTag(profile, kCxfTag);
    if (payload.isEmpty()) {
        core::fail(PR_CXF_NO_DATA, "the profile carries no CxF data");
    }
    if (payload.size() < 8 || !payload.startsWith(kCxfMagic)) {
        core::fail(PR_CXF_EXCEPTION, "the profile's CxF tag is damaged");
    }
    const quint32 length = qFromBigEndian<quint32>(payload.constData() + 4);
    if (qint64(length) > maximumCxfLength(payload.size() - 8)) {
        core::fail(PR_CXF_EXCEPTION, "the profile's CxF tag declares more text than its data can hold");
    }
    return QString::fromUtf8(inflateExactly(payload.mid(8), int(length)));
}

void writeCxf(cmsHPROFILE profile, const QString& cxf)
{
    const QByteArray text = cxf.toUtf8();
    uLongf size = compressBound(uLong(text.size()));
    QByteArray stream(int(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                 reinterpret_cast<const Bytef*>(text.constData()), uLong(text.size())) != Z_OK) {
        core::fail(PR_CXF_EXCEPTION, "the CxF text cannot be compressed");
    }
    QByteArray payload(kCxfMagic, 4);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(text.size()), length.data());
    writeDataTag(profile, kCxfTag, payload + length + stream.left(int(size)));
}

QVector<quint16> readInternalTable(cmsHPROFILE profile)
{
    const QByteArray payload = readDataTag(profile, kInternalTableTag);
    QVector<quint16> table;
    if (payload.isEmpty() || payload.size() % 2 != 0) {
        return table;
    }
    table.reserve(payload.size() / 2);
    for (int i = 0; i < payload.size(); i += 2) {
        table.append(qFromBigEndian<quint16>(payload.constData() + i));
    }
    return table;
}

void writeInternalTable(cmsHPROFILE profile, const QVector<quint16>& table)
{
    QByteArray payload(table.size() * 2, '\0');
    for (int i = 0; i < table.size(); ++i) {
        qToBigEndian(table[i], payload.data() + 2 * i);
    }
    writeDataTag(profile, kInternalTableTag, payload);
}

} // namespace quarzel::icc
