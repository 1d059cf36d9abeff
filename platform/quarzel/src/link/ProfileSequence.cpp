#include "link/ProfileSequence.h"

#include "icc/TagBytes.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarzel::link {

namespace {

struct SequenceFreer
{
    void operator()(cmsSEQ* sequence) const { cmsFreeProfileSequenceDescription(sequence); }
};

std::wstring textOf(cmsHPROFILE profile, cmsTagSignature tag)
{
    const auto* mlu = static_cast<const cmsMLU*>(cmsReadTag(profile, tag));
    const cmsUInt32Number bytes = mlu ? cmsMLUgetWide(mlu, "en", "US", nullptr, 0) : 0;
    if (bytes < sizeof(wchar_t))
        return {};
    std::vector<wchar_t> text(bytes / sizeof(wchar_t));
    cmsMLUgetWide(mlu, "en", "US", text.data(), bytes);
    return std::wstring(text.data());
}

// Null for an empty text: lcms2 then writes the empty placeholder.
cmsMLU* mluOf(cmsContext ctx, const std::wstring& text)
{
    if (text.empty())
        return nullptr;
    cmsMLU* mlu = cmsMLUalloc(ctx, 1);
    if (mlu && !cmsMLUsetWide(mlu, "en", "US", text.c_str())) {
        cmsMLUfree(mlu);
        return nullptr;
    }
    return mlu;
}

void fill(cmsContext ctx, const SequenceEntry& entry, const std::u16string& name, cmsPSEQDESC& out)
{
    out.deviceMfg = entry.deviceManufacturer;
    out.deviceModel = entry.deviceModel;
    out.attributes = entry.attributes;
    out.technology = cmsTechnologySignature(entry.technology);
    std::copy(entry.profileId.begin(), entry.profileId.end(), out.ProfileID.ID8);
    out.Manufacturer = mluOf(ctx, entry.manufacturer);
    out.Model = mluOf(ctx, entry.model);
    const std::wstring description =
        entry.description.empty() ? QString::fromStdU16String(name).toStdWString() : entry.description;
    out.Description = mluOf(ctx, description);
}

// A version-2 text description ('desc'): the text as 7-bit ASCII and as UCS-2, and an empty
// ScriptCode part of its fixed 67 bytes. Records stand one after another within the sequence, so no
// padding follows: a reader finds the next record right after the last byte.
void appendDescription(icc::TagBytes& out, const std::wstring& text)
{
    const QString unicode = QString::fromStdWString(text);
    out.signature("desc");
    out.u32(0);
    out.u32(std::uint32_t(unicode.size() + 1));
    for (const QChar c : unicode)
        out.u8(c.unicode() < 0x80 ? std::uint8_t(c.unicode()) : std::uint8_t('?'));
    out.u8(0);
    out.u32(0);
    const int units = unicode.isEmpty() ? 0 : unicode.size() + 1;
    out.u32(std::uint32_t(units));
    for (int i = 0; i < units; ++i)
        out.u16(i < unicode.size() ? unicode.at(i).unicode() : 0);
    out.zeros(2 + 1 + 67);
}

void appendRecord(icc::TagBytes& out, const SequenceEntry& entry)
{
    out.u32(entry.deviceManufacturer);
    out.u32(entry.deviceModel);
    out.u32(std::uint32_t(entry.attributes >> 32));
    out.u32(std::uint32_t(entry.attributes));
    out.u32(entry.technology);
    appendDescription(out, entry.manufacturer);
    appendDescription(out, entry.model);
}

// lcms2 pads each version-2 text record of the sequence to four bytes, which other readers (and
// lcms2 itself) take for the start of the next record; the tag is therefore written as its bytes.
bool writeVersion2Sequence(cmsHPROFILE link, const LinkParams& params)
{
    icc::TagBytes tag;
    tag.signature("pseq");
    tag.u32(0);
    tag.u32(2);
    appendRecord(tag, params.sourceEntry());
    appendRecord(tag, params.targetEntry());
    return cmsWriteRawTag(link, cmsSigProfileSequenceDescTag, tag.data(), cmsUInt32Number(tag.size()));
}

} // namespace

SequenceEntry sequenceEntryOf(cmsHPROFILE profile)
{
    SequenceEntry entry;
    entry.deviceManufacturer = cmsGetHeaderManufacturer(profile);
    entry.deviceModel = cmsGetHeaderModel(profile);
    cmsGetHeaderAttributes(profile, &entry.attributes);
    if (const auto* technology =
            static_cast<const cmsTechnologySignature*>(cmsReadTag(profile, cmsSigTechnologyTag)))
        entry.technology = cmsUInt32Number(*technology);
    cmsGetHeaderProfileID(profile, entry.profileId.data());
    entry.manufacturer = textOf(profile, cmsSigDeviceMfgDescTag);
    entry.model = textOf(profile, cmsSigDeviceModelDescTag);
    entry.description = textOf(profile, cmsSigProfileDescriptionTag);
    return entry;
}

bool writeProfileSequence(cmsHPROFILE link, const LinkParams& params)
{
    if (cmsGetEncodedICCversion(link) < 0x04000000)
        return writeVersion2Sequence(link, params);
    const cmsContext ctx = cmsGetProfileContextID(link);
    const std::unique_ptr<cmsSEQ, SequenceFreer> sequence(cmsAllocProfileSequenceDescription(ctx, 2));
    if (!sequence)
        return false;
    fill(ctx, params.sourceEntry(), params.sourceName(), sequence->seq[0]);
    fill(ctx, params.targetEntry(), params.targetName(), sequence->seq[1]);
    return cmsWriteTag(link, cmsSigProfileSequenceDescTag, sequence.get()) &&
           cmsWriteTag(link, cmsSigProfileSequenceIdTag, sequence.get());
}

} // namespace quarzel::link
