/*
 * Names printer inks and writes the colorant table tag through an lcms2 named colour list, which
 * is allocated in the profile's own context, filled in channel order, given to cmsWriteTag and
 * freed whether or not the write succeeded.
 */
#include "icc/ColorantTable.h"

#include <algorithm>

namespace quarzel::icc {

QByteArray inkName(int channel, const std::vector<QByteArray>& extraNames)
{
    static const char* const kProcess[] = {"Cyan", "Magenta", "Yellow", "Black"};
    if (channel < 4)
        return kProcess[channel];
    const std::size_t extra = std::size_t(channel - 4);
    // With one extra name, channel 4 takes it, while channel 5 gives extra = 1, finds no entry and
    // becomes "Ink 6".
    return extra < extraNames.size() ? extraNames[extra]
                                     : QByteArray("Ink ") + QByteArray::number(channel + 1);
}

bool writeColorantTable(cmsHPROFILE profile, const std::vector<Colorant>& colorants)
{
    cmsNAMEDCOLORLIST* list =
        cmsAllocNamedColorList(cmsGetProfileContextID(profile), cmsUInt32Number(colorants.size()), 0, "", "");
    bool ok = list != nullptr;
    for (std::size_t c = 0; ok && c < colorants.size(); ++c) {
        const QByteArray name = colorants[c].name.left(31);
        // Only L* is clamped, to 0 to 100; a* and b* go to the encoder as measured.
        const cmsCIELab pcs = {std::clamp(colorants[c].lab[0], 0.0, 100.0), colorants[c].lab[1],
                               colorants[c].lab[2]};
        cmsUInt16Number encoded[3];
        cmsFloat2LabEncoded(encoded, &pcs);
        cmsUInt16Number device[cmsMAXCHANNELS] = {};
        if (c < cmsMAXCHANNELS)
            device[c] = 0xFFFF;
        ok = cmsAppendNamedColor(list, name.constData(), encoded, device);
    }
    ok = ok && cmsWriteTag(profile, cmsSigColorantTableTag, list);
    if (list)
        cmsFreeNamedColorList(list);
    return ok;
}

} // namespace quarzel::icc
