// Measurement sets, measurements and their colours, with the builders the units use.
#include "Records.h"

using namespace corvane;

extern "C" {

long KcMeasurementSetGetCount(KcMeasurementSetRef set)
{
    auto* source = as<__KcMeasurementSet>(set, Kind::MeasurementSet);
    return source ? static_cast<long>(source->measurements.size()) : 0;
}

KcMeasurementRef KcMeasurementSetGetMeasurementAtIndex(KcMeasurementSetRef set, long index)
{
    auto* source = as<__KcMeasurementSet>(set, Kind::MeasurementSet);
    if (!source || index < 0 || index >= static_cast<long>(source->measurements.size()))
        return nullptr;
    return source->measurements[index].get();
}

long KcMeasurementGetColorCount(KcMeasurementRef measurement)
{
    auto* source = as<__KcMeasurement>(measurement, Kind::Measurement);
    return source ? static_cast<long>(source->colors.size()) : 0;
}

KcMeasurementColorRef KcMeasurementGetColorAtIndex(KcMeasurementRef measurement, long index)
{
    auto* source = as<__KcMeasurement>(measurement, Kind::Measurement);
    if (!source || index < 0 || index >= static_cast<long>(source->colors.size()))
        return nullptr;
    return source->colors[index].get();
}

KcMeasurementColorRef KcMeasurementGetColorForColorSpace(KcMeasurementRef measurement, KcStringRef colorSpace)
{
    auto* source = as<__KcMeasurement>(measurement, Kind::Measurement);
    auto* name = as<__KcString>(colorSpace, Kind::String);
    if (!source || !name)
        return nullptr;
    for (auto& color : source->colors)
        if (color->colorSpace && color->colorSpace->view() == name->view())
            return color.get();
    return nullptr;
}

KcArrayRef KcMeasurementCopyColorSpaces(KcMeasurementRef measurement)
{
    auto* source = as<__KcMeasurement>(measurement, Kind::Measurement);
    if (!source)
        return nullptr;
    auto* spaces = new __KcArray;
    for (auto& color : source->colors) {
        // A colour without a space would reach the colour layer as an unknown space.
        if (!color->colorSpace || color->colorSpace->length == 0)
            continue;
        bool seen = false;
        for (auto& value : spaces->values)
            seen = seen || equalObjects(value.get(), color->colorSpace.get());
        if (!seen)
            spaces->values.push_back(ObjectRef::retain(color->colorSpace.get()));
    }
    return spaces;
}

KcArrayRef KcMeasurementCopyColorValuesForColorSpace(KcMeasurementRef measurement, KcStringRef colorSpace)
{
    auto* color =
        const_cast<__KcMeasurementColor*>(KcMeasurementGetColorForColorSpace(measurement, colorSpace));
    if (!color)
        return nullptr;
    auto* values = new __KcArray;
    for (auto& value : color->values)
        values->values.push_back(ObjectRef::retain(value.get()));
    return values;
}

KcStringRef KcMeasurementGetMode(KcMeasurementRef measurement)
{
    auto* source = as<__KcMeasurement>(measurement, Kind::Measurement);
    if (!source) {
        logBadArgument(__func__);
        return nullptr;
    }
    return source->mode ? source->mode.get() : internString("");
}

KcStringRef KcMeasurementColorGetColorSpace(KcMeasurementColorRef color)
{
    auto* source = as<__KcMeasurementColor>(color, Kind::Color);
    if (!source) {
        logBadArgument(__func__);
        return nullptr;
    }
    return source->colorSpace ? source->colorSpace.get() : internString("");
}

long KcMeasurementColorGetNumberOfValues(KcMeasurementColorRef color)
{
    auto* source = as<__KcMeasurementColor>(color, Kind::Color);
    return source ? static_cast<long>(source->values.size()) : 0;
}

long KcMeasurementColorGetDoubleValues(KcMeasurementColorRef color, double* out, long capacity)
{
    auto* source = as<__KcMeasurementColor>(color, Kind::Color);
    if (!source || !out || capacity < 0) {
        logBadArgument(__func__);
        return 0;
    }
    long count = std::min<long>(capacity, static_cast<long>(source->values.size()));
    for (long i = 0; i < count; ++i)
        out[i] = KcStringGetDoubleValue(source->values[i].get());
    return count;
}

KcArrayRef KcMeasurementColorCopySpectralRange(KcMeasurementColorRef color)
{
    auto* source = as<__KcMeasurementColor>(color, Kind::Color);
    if (!source || !source->rangeFirst || !source->rangeLast)
        return nullptr;
    auto* range = new __KcArray;
    range->values.push_back(ObjectRef::retain(source->rangeFirst.get()));
    range->values.push_back(ObjectRef::retain(source->rangeLast.get()));
    return range;
}

KcStringRef KcMeasurementColorGetAttribute(KcMeasurementColorRef color, KcStringRef key)
{
    auto* source = as<__KcMeasurementColor>(color, Kind::Color);
    auto* name = as<__KcString>(key, Kind::String);
    if (!source || !name)
        return nullptr;
    return as<__KcString>(source->attributes->find(name->view()), Kind::String);
}

KcMeasurementSetRef KcMeasurementSetCreate(void)
{
    return new __KcMeasurementSet;
}

void KcMeasurementSetAddMeasurement(KcMeasurementSetRef set, KcMeasurementRef measurement)
{
    auto* target = as<__KcMeasurementSet>(set, Kind::MeasurementSet);
    auto* value = as<__KcMeasurement>(measurement, Kind::Measurement);
    if (!target || !value) {
        logBadArgument(__func__);
        return;
    }
    target->measurements.push_back(Ref<__KcMeasurement>::retain(value));
}

KcMeasurementRef KcMeasurementCreate(KcStringRef mode)
{
    auto* measurement = new __KcMeasurement;
    if (auto* text = as<__KcString>(mode, Kind::String))
        measurement->mode = StringRef::retain(text);
    return measurement;
}

void KcMeasurementAddColor(KcMeasurementRef measurement, KcMeasurementColorRef color)
{
    auto* target = as<__KcMeasurement>(measurement, Kind::Measurement);
    auto* value = as<__KcMeasurementColor>(color, Kind::Color);
    if (!target || !value) {
        logBadArgument(__func__);
        return;
    }
    target->colors.push_back(Ref<__KcMeasurementColor>::retain(value));
}

KcMeasurementColorRef KcMeasurementColorCreate(void)
{
    return new __KcMeasurementColor;
}

void KcMeasurementColorSetColorSpace(KcMeasurementColorRef color, KcStringRef colorSpace)
{
    auto* target = as<__KcMeasurementColor>(color, Kind::Color);
    auto* name = as<__KcString>(colorSpace, Kind::String);
    if (!target || !name) {
        logBadArgument(__func__);
        return;
    }
    target->colorSpace = StringRef::retain(name);
}

void KcMeasurementColorAddValue(KcMeasurementColorRef color, KcStringRef numberText)
{
    auto* target = as<__KcMeasurementColor>(color, Kind::Color);
    auto* text = as<__KcString>(numberText, Kind::String);
    if (!target || !text) {
        logBadArgument(__func__);
        return;
    }
    target->values.push_back(StringRef::retain(text));
}

void KcMeasurementColorSetAttribute(KcMeasurementColorRef color, KcStringRef key, KcStringRef value)
{
    auto* target = as<__KcMeasurementColor>(color, Kind::Color);
    auto* name = as<__KcString>(key, Kind::String);
    auto* text = as<__KcString>(value, Kind::String);
    if (!target || !name || !text) {
        logBadArgument(__func__);
        return;
    }
    target->attributes->set(name->view(), text);
}

void KcMeasurementColorSetSpectralRange(KcMeasurementColorRef color, KcStringRef first, KcStringRef last)
{
    auto* target = as<__KcMeasurementColor>(color, Kind::Color);
    auto* from = as<__KcString>(first, Kind::String);
    auto* to = as<__KcString>(last, Kind::String);
    if (!target || !from || !to) {
        logBadArgument(__func__);
        return;
    }
    target->rangeFirst = StringRef::retain(from);
    target->rangeLast = StringRef::retain(to);
}

} // extern "C"
