/*
 * Wraps a library measurement and collects its colours once, at construction, into a list of
 * MeasurementRep objects. Access by index and the filter by colour space read that list, while the
 * single lookup, the names and the mode ask the library each time. Every such call goes through
 * checkedHandle() first.
 */
#pragma once

#include "deviceobjects/MeasurementRep.h"

#include <algorithm>

namespace CorvaneDevice {

// A measurement with its colours ("representations") in the library's order.
class Measurement : public Type
{
public:
    Measurement(KcTypeRef handle, bool release) : Type(handle, release) { fill(); }
    // A copy collects its colours again from the library, whereas assignment takes over the other
    // object's list.
    Measurement(const Measurement& other) : Type(other) { fill(); }
    Measurement& operator=(const Measurement& other)
    {
        if (this != &other) {
            Type::operator=(other);
            m_representations = other.m_representations;
        }
        return *this;
    }

    const std::vector<MeasurementRep>& representations() const { return m_representations; }

    // The collected list outlives a released handle, so these check the handle themselves: a released
    // measurement answers nothing, as its library calls do.
    const MeasurementRep& representationAtIndex(size_t index) const
    {
        checkedHandle();
        // With three colours, indexes 0 to 2 pass; a negative argument turns into a huge size_t
        // and is refused too. The returned reference lasts only as long as this object's list is
        // unchanged.
        if (index >= m_representations.size())
            CORVANE_DEVICE_THROW("Out of bounds");
        return m_representations[index];
    }

    std::vector<MeasurementRep> representationsForColorspace(const std::string& name) const
    {
        checkedHandle();
        std::vector<MeasurementRep> list;
        for (const MeasurementRep& representation : m_representations)
            if (representation.colorspace() == name)
                list.push_back(representation);
        return list;
    }

    MeasurementRep representationForColorspace(const std::string& name) const
    {
        // Unlike the list version above, which may return an empty list, a colour space without a
        // colour throws here.
        KcMeasurementColorRef colour = KcMeasurementGetColorForColorSpace(own(), constant(name));
        if (!colour)
            CORVANE_DEVICE_THROW("NULL value");
        return MeasurementRep(colour, false);
    }

    std::vector<std::string> availableColorspaceRepresentations() const
    {
        KcArrayRef spaces = KcMeasurementCopyColorSpaces(own());
        if (!spaces)
            CORVANE_DEVICE_THROW("NULL value");
        std::vector<std::string> names;
        for (long i = 0; i < KcArrayGetCount(spaces); ++i) {
            std::string name = text(static_cast<KcStringRef>(KcArrayGetValueAtIndex(spaces, i)));
            // Repeated names are dropped and first-seen order is kept: Lab, XYZ, Lab gives Lab,
            // XYZ.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        // The array came from a Copy call and is released here, once its names are held as
        // std::string.
        KcRelease(spaces);
        return names;
    }

    std::string mode() const { return text(KcMeasurementGetMode(own())); }

private:
    KcMeasurementRef own() const { return static_cast<KcMeasurementRef>(checkedHandle()); }

    void fill()
    {
        m_representations.clear();
        // Null colours are skipped, so the list can be shorter than the library's count and later
        // indexes move down: if colour 1 of three is null, library colour 2 is found at index 1.
        for (long i = 0; i < KcMeasurementGetColorCount(own()); ++i)
            if (KcMeasurementColorRef colour = KcMeasurementGetColorAtIndex(own(), i))
                m_representations.emplace_back(colour, false);
    }

    std::vector<MeasurementRep> m_representations;
};

} // namespace CorvaneDevice
