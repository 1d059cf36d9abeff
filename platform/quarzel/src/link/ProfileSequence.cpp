#include "link/ProfileSequence.h"

#include <QString>

#include <algorithm>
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
    const cmsContext ctx = cmsGetProfileContextID(link);
    const std::unique_ptr<cmsSEQ, SequenceFreer> sequence(cmsAllocProfileSequenceDescription(ctx, 2));
    if (!sequence)
        return false;
    fill(ctx, params.sourceEntry(), params.sourceName(), sequence->seq[0]);
    fill(ctx, params.targetEntry(), params.targetName(), sequence->seq[1]);
    if (!cmsWriteTag(link, cmsSigProfileSequenceDescTag, sequence.get()))
        return false;
    return cmsGetEncodedICCversion(link) < 0x04000000 ||
           cmsWriteTag(link, cmsSigProfileSequenceIdTag, sequence.get());
}

} // namespace quarzel::link
