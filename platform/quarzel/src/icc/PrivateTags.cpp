/*
 * Stores metadata, a compressed text document and a table of 16-bit values in an open lcms2
 * profile, and reads them back. The private tags share one path: dataTag puts a 12-byte ICC header
 * before the payload, and readDataTag checks the type and strips the header, so the other
 * functions deal in payloads alone. Metadata is written twice, as the standard dictionary and as
 * text lines, and the reader turns to the lines only when lcms2 returns no dictionary. The writers
 * change the open profile; saving it is left to the caller.
 */
#include "icc/PrivateTags.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QStringList>
#include <QtEndian>

#include <zlib.h>

namespace quarzel::icc {

namespace {

constexpr quint32 kDataType = 0x64617461; // 'data'
constexpr quint32 kBinaryFlag = 1;
constexpr char kCxfMagic[] = "TCX1";

QByteArray dataTag(const QByteArray& payload)
{
    // Bytes 4 to 7, between the type signature and the flag, stay zero because the ICC layout
    // reserves them.
    QByteArray tag(12, '\0');
    qToBigEndian(kDataType, tag.data());
    qToBigEndian(kBinaryFlag, tag.data() + 8);
    return tag + payload;
}

// The payload of a dataType tag; empty when the tag is absent or no dataType.
QByteArray readDataTag(cmsHPROFILE profile, cmsTagSignature signature)
{
    if (!cmsIsTag(profile, signature)) {
        return {};
    }
    // Without a buffer lcms2 answers with the tag's size. A tag of exactly 12 bytes passes the
    // check below and gives an empty payload, which callers cannot tell from an absent tag.
    const cmsUInt32Number size = cmsReadRawTag(profile, signature, nullptr, 0);
    QByteArray raw(int(size), '\0');
    if (size < 12 || cmsReadRawTag(profile, signature, raw.data(), size) != size ||
        qFromBigEndian<quint32>(raw.constData()) != kDataType) {
        return {};
    }
    return raw.mid(12);
}

void writeDataTag(cmsHPROFILE profile, cmsTagSignature signature, const QByteArray& payload)
{
    const QByteArray tag = dataTag(payload);
    if (!cmsWriteRawTag(profile, signature, tag.constData(), cmsUInt32Number(tag.size()))) {
        core::fail(PR_ICC_ERROR, "the profile refused a private tag");
    }
}

std::u16string utf16(const QString& text)
{
    return text.toStdU16String();
}

} // namespace

core::Ref<core::NameValueMap> readMetadata(cmsHPROFILE profile)
{
    auto metadata = core::makeRef<core::NameValueMap>();
    // A dictionary that can be read wins even when it has no entries; the text lines are not
    // consulted then.
    if (auto* dict = static_cast<cmsHANDLE>(cmsReadTag(profile, cmsSigMetaTag))) {
        for (const cmsDICTentry* e = cmsDictGetEntryList(dict); e; e = cmsDictNextEntry(e)) {
            if (e->Name) {
                metadata->set(utf16(QString::fromWCharArray(e->Name)),
                              utf16(e->Value ? QString::fromWCharArray(e->Value) : QString()));
            }
        }
        return metadata;
    }
    const QString lines = QString::fromUtf8(readDataTag(profile, kMetadataTag));
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splitting at the first '=' lets a value hold more of them: "a=b=c" gives key "a" and
        // value "b=c". A line without '=' or with nothing before it is dropped.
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
        // Writing a null pointer makes lcms2 delete the tag.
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
        // After one failed insertion the remaining entries are skipped, and the flag keeps a
        // partial dictionary from being written.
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
    // lcms2 keeps its own copy of a written tag, so the dictionary can go now; freeing it before
    // the check means the throw does not leak it.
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
    // Eight bytes precede the zlib stream: the four-character marker and the big-endian length of
    // the uncompressed text.
    if (payload.size() < 8 || !payload.startsWith(kCxfMagic)) {
        core::fail(PR_CXF_EXCEPTION, "the profile's CxF tag is damaged");
    }
    const quint32 length = qFromBigEndian<quint32>(payload.constData() + 4);
    QByteArray text(int(length), '\0');
    // Goes in as the room available and comes back as the bytes produced, so a stream that unpacks
    // to less than the recorded length also counts as damaged.
    uLongf size = length;
    const QByteArray stream = payload.mid(8);
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                   reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size())) != Z_OK ||
        size != length) {
        core::fail(PR_CXF_EXCEPTION, "the profile's CxF tag is damaged");
    }
    return QString::fromUtf8(text);
}

void writeCxf(cmsHPROFILE profile, const QString& cxf)
{
    const QByteArray text = cxf.toUtf8();
    // The worst case, which can be larger than the text itself; compress() then lowers size to the
    // real length, and only that much of the buffer is stored.
    uLongf size = compressBound(uLong(text.size()));
    QByteArray stream(int(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                 reinterpret_cast<const Bytef*>(text.constData()), uLong(text.size())) != Z_OK) {
        core::fail(PR_CXF_EXCEPTION, "the CxF text cannot be compressed");
    }
    // The explicit count leaves the literal's terminating zero out of the payload.
    QByteArray payload(kCxfMagic, 4);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(text.size()), length.data());
    writeDataTag(profile, kCxfTag, payload + length + stream.left(int(size)));
}

QVector<quint16> readInternalTable(cmsHPROFILE profile)
{
    const QByteArray payload = readDataTag(profile, kInternalTableTag);
    QVector<quint16> table;
    // An odd byte count would end in half an entry, so the whole table is refused.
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
    // Entry i fills bytes 2i and 2i + 1, so 768 entries make 1536 bytes. An empty table still
    // writes a tag, and it reads back as an empty table.
    QByteArray payload(table.size() * 2, '\0');
    for (int i = 0; i < table.size(); ++i) {
        qToBigEndian(table[i], payload.data() + 2 * i);
    }
    writeDataTag(profile, kInternalTableTag, payload);
}

} // namespace quarzel::icc
