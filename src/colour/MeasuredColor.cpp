/*
 * Keeps measurements as a vector of heap objects that it owns and searches by measurement
 * condition. Device readings arrive through setMeasuredColorValues(), which works out a condition
 * for each representation and merges it into the entry of that condition, so XYZ and Lab read
 * under M1 end up in one measurement. Copies clone the entries, and these belong to no patch until
 * setOwner() runs.
 */
#include "colour/MeasuredColor.h"

#include "colour/ColourLog.h"
#include "deviceobjects/Measurement.h"

#include <memory>

namespace KcCT {

// The base starts empty instead of being copied, because copying the vector would copy the
// pointers and both lists would then delete the same objects.
MeasuredColor::MeasuredColor(const MeasuredColor& other) : QVector<MeasuredColorValue*>()
{
    copyFrom(other);
}

MeasuredColor& MeasuredColor::operator=(const MeasuredColor& other)
{
    // Without this test a self-assignment would clear the very list it is about to copy.
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

MeasuredColor::~MeasuredColor()
{
    clear();
}

void MeasuredColor::copyFrom(const MeasuredColor& other)
{
    for (const MeasuredColorValue* measurement : other)
        append(new MeasuredColorValue(*measurement));
}

void MeasuredColor::clear()
{
    // qDeleteAll() frees the objects but leaves their pointers in the vector, so the base clear
    // has to follow. Its qualified name keeps this method from calling itself.
    qDeleteAll(*this);
    QVector<MeasuredColorValue*>::clear();
}

bool MeasuredColor::addMeasuredColorValue(MeasuredColorValue* measurement)
{
    if (!measurement)
        return false;
    // The loop variable refers to the slot itself, so a replacement keeps its position in the
    // list. The entry it replaces is deleted, which ends the life of pointers handed out for it;
    // offering the object already held deletes nothing.
    for (MeasuredColorValue*& held : *this) {
        if (held->measurementCondition() == measurement->measurementCondition()) {
            if (held != measurement)
                delete held;
            held = measurement;
            return true;
        }
    }
    append(measurement);
    return true;
}

MeasuredColor& MeasuredColor::addCopy(const MeasuredColorValue& measurement)
{
    addMeasuredColorValue(new MeasuredColorValue(measurement));
    return *this;
}

bool MeasuredColor::at(unsigned index, MeasuredColorValue*& out) const
{
    // A negative index turns into a large unsigned number and fails the same bound. With three
    // entries, index 3 sets out to null and returns false.
    out = index < unsigned(size()) ? QVector<MeasuredColorValue*>::at(int(index)) : nullptr;
    return out != nullptr;
}

bool MeasuredColor::first(MeasuredColorValue*& out) const
{
    out = isEmpty() ? nullptr : QVector<MeasuredColorValue*>::first();
    return out != nullptr;
}

bool MeasuredColor::measuredColorValue(int condition, MeasuredColorValue*& out) const
{
    // Without a match out keeps what it held, unlike in at() and first(), which set it to null.
    for (MeasuredColorValue* measurement : *this) {
        if (measurement->measurementCondition() == condition) {
            out = measurement;
            return true;
        }
    }
    return false;
}

int MeasuredColor::conditionForMode(const QByteArray& mode,
                                    const CorvaneDevice::MeasurementRep& representation)
{
    // These two modes need the illumination attribute to tell M0, M1 and M2 apart; the emissive
    // and ambient modes decide the condition by themselves.
    if (mode == "Reflective" || mode == "OBC") {
        const QByteArray illumination = QByteArray::fromStdString(
            representation.attributeForKey(KcStringGetCString(kKcDeviceAttributeIllumination)));
        if (illumination == KcStringGetCString(kKcDeviceIlluminationM0))
            return kIlluminationM0;
        if (illumination == KcStringGetCString(kKcDeviceIlluminationM1))
            return kIlluminationM1;
        if (illumination == KcStringGetCString(kKcDeviceIlluminationM2))
            return kIlluminationM2;
        return kIlluminationUnknown;
    }
    if (mode == "Emissive")
        return kIlluminationEmissive;
    if (mode == "Ambient")
        return kIlluminationAmbient;
    logColourMessage(
        QStringLiteral("Unable to create MeasureColorValue from KcD Measurement for illumination mode [%1]")
            .arg(QString::fromUtf8(mode)));
    return kIlluminationUnknown;
}

bool MeasuredColor::setMeasuredColorValues(const CorvaneDevice::Measurement& measurement)
{
    const std::vector<std::string> names = measurement.availableColorspaceRepresentations();
    const QByteArray mode = QByteArray::fromStdString(measurement.mode());
    for (const std::string& name : names) {
        for (const CorvaneDevice::MeasurementRep& representation :
             measurement.representationsForColorspace(name)) {
            const int condition = conditionForMode(mode, representation);
            // A representation without a known condition is passed over and does not make the
            // whole reading fail. A failed conversion does end the loop, and the entries filled
            // before it stay in the list.
            if (condition == kIlluminationUnknown)
                continue;
            MeasuredColorValue* held = nullptr;
            if (measuredColorValue(condition, held)) {
                if (!held->setFromRepresentation(representation)) {
                    KCCT_ERROR(QStringLiteral("MeasuredColor::setMeasuredColorValues: Unable to convert "
                                              "MeasurementRep into MeasureColorValue"));
                    return false;
                }
                continue;
            }
            // The smart pointer frees the new measurement if the conversion fails; release() hands
            // it to the list once it is filled.
            auto created = std::make_unique<MeasuredColorValue>(condition, nullptr);
            if (!created->setFromRepresentation(representation)) {
                KCCT_ERROR(
                    QStringLiteral("MeasuredColor::setMeasuredColorValues: Unable to convert MeasurementRep "
                                   "into MeasureColorValue"));
                return false;
            }
            addMeasuredColorValue(created.release());
        }
    }
    return true;
}

void MeasuredColor::setOwner(Patch* owner)
{
    for (MeasuredColorValue* measurement : *this)
        measurement->setLocation(owner);
}

} // namespace KcCT
