/*
 * Registers with the distributed device center for device changes and command responses, and turns
 * both into Qt signals carrying plain strings and numbers. The C callbacks get the object back
 * through their context pointer, copy what they need out of the layer's references and emit, so
 * receivers hold none of those references. Registration lasts exactly as long as the object: the
 * constructor adds both observers and the destructor takes both away.
 */
#include "DeviceWatch.h"

#include <QStringList>

namespace {

// A null reference becomes an empty QString, so callers can pass on whatever a getter returns
// without testing it first.
QString text(KcStringRef string)
{
    return string ? QString::fromUtf8(KcStringGetCString(string)) : QString();
}

// Names the set bits in table order: 0x5 gives "calibration status, mode". A bit without an entry
// adds nothing, so the result may be empty.
QString changesText(unsigned changes)
{
    static const std::pair<unsigned, const char*> names[] = {
        {0x1, QT_TRANSLATE_NOOP("DeviceWatch", "calibration status")},
        {0x4, QT_TRANSLATE_NOOP("DeviceWatch", "mode")},
        {0x8, QT_TRANSLATE_NOOP("DeviceWatch", "modes")},
        {0x100, QT_TRANSLATE_NOOP("DeviceWatch", "software measurement")},
        {0x400, QT_TRANSLATE_NOOP("DeviceWatch", "attributes")}};
    QStringList parts;
    for (const auto& [flag, name] : names)
        if (changes & flag)
            parts << DeviceWatch::tr(name);
    return parts.join(QStringLiteral(", "));
}

// The arguments a controller sets that tell what it waits for.
QMap<QString, QString> argumentsOf(KcDeviceCommandRef command)
{
    // An argument the command lacks gets no entry, so a later value() on the map reads as an empty
    // string.
    QMap<QString, QString> arguments;
    for (const char* key : {"Mode", "source", "key", "value"}) {
        KcStringRef value = KcDeviceCommandGetArgument(command, KcConstStringCreateWithCString(key));
        if (value)
            arguments.insert(QString::fromLatin1(key), text(value));
    }
    return arguments;
}

} // namespace

DeviceWatch::DeviceWatch(QObject* parent) : QObject(parent)
{
    // The object itself is the context of both observers, and the destructor must pass the same
    // pointer with the same null second key to remove them. An observer left behind would be
    // called with a dangling pointer.
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    KcDeviceCenterRegisterDeviceObserver(center, this, nullptr, &DeviceWatch::deviceChanged);
    KcDeviceCenterRegisterCommandResponseObserver(center, this, nullptr, &DeviceWatch::responded, 1);
}

DeviceWatch::~DeviceWatch()
{
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    KcDeviceCenterUnregisterDeviceObserver(center, this, nullptr);
    KcDeviceCenterUnregisterCommandResponseObserver(center, this, nullptr);
}

// The listed commands count as announcements whatever their source, so a response passes only if
// it fails both tests.
bool DeviceWatch::sentByController(const Response& response)
{
    static const QStringList announcements{QStringLiteral("BeginCalibrate"), QStringLiteral("BeginMeasure"),
                                           QStringLiteral("LampRestore")};
    return !response.fromHardware && !announcements.contains(response.command);
}

// Shows the first colour that is not spectral, since three numbers say little of a spectrum; if
// all are spectral, the first one is taken. A set of three measurements ends in "(+2)", as only
// its first is read.
QString DeviceWatch::readingText(KcMeasurementSetRef set)
{
    if (!set || KcMeasurementSetGetCount(set) <= 0)
        return QString();
    KcMeasurementRef measurement = KcMeasurementSetGetMeasurementAtIndex(set, 0);
    const long colours = KcMeasurementGetColorCount(measurement);
    KcMeasurementColorRef chosen = nullptr;
    for (long index = 0; index < colours && !chosen; ++index) {
        KcMeasurementColorRef colour = KcMeasurementGetColorAtIndex(measurement, index);
        if (text(KcMeasurementColorGetColorSpace(colour)) != QLatin1String("Spectral"))
            chosen = colour;
    }
    if (!chosen && colours > 0)
        chosen = KcMeasurementGetColorAtIndex(measurement, 0);
    if (!chosen)
        return QString();
    double values[3] = {0, 0, 0};
    // The count is checked against 3 again below, so the loop stays inside the array whatever
    // number comes back.
    const long count = KcMeasurementColorGetDoubleValues(chosen, values, 3);
    QStringList numbers;
    for (long index = 0; index < count && index < 3; ++index)
        numbers << QString::number(values[index], 'f', 3);
    QString line =
        text(KcMeasurementColorGetColorSpace(chosen)) + QLatin1Char(' ') + numbers.join(QLatin1Char(' '));
    const long more = KcMeasurementSetGetCount(set) - 1;
    return more > 0 ? QStringLiteral("%1 (+%2)").arg(line).arg(more) : line;
}

void DeviceWatch::deviceChanged(void* context, KcDeviceRef device, int changeType)
{
    auto* watch = static_cast<DeviceWatch*>(context);
    const QString path = text(KcDeviceGetPath(device));
    QString line;
    if (changeType == kKcDeviceAdded)
        line = tr("arrived");
    else if (changeType == kKcDeviceRemoved)
        line = tr("removed");
    else
        line = tr("changed: %1").arg(changesText(KcDeviceGetChanges(device)));
    emit watch->sgNotice(path, line);
}

void DeviceWatch::responded(void* context, KcDeviceCommandResponseRef response)
{
    auto* watch = static_cast<DeviceWatch*>(context);
    Response answer;
    // The copied command is owned here and released once its strings have been taken over. Without
    // a command the path, name and arguments stay empty, but the response is still emitted.
    KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
    if (command) {
        answer.path = text(KcDeviceCommandGetDevicePath(command));
        answer.command = text(KcDeviceCommandGetCommandName(command));
        answer.arguments = argumentsOf(command);
        KcRelease(command);
    }
    answer.code = KcDeviceCommandResponseGetCode(response);
    // Read from the arguments gathered above, so "source" has to stay among the keys argumentsOf
    // asks for.
    answer.fromHardware = answer.arguments.value(QStringLiteral("source")) == QLatin1String("hardware");
    if (KcDeviceCommandResponseContainsMeasurementSet(response)) {
        KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
        answer.reading = readingText(set);
        KcRelease(set);
    }
    emit watch->sgResponse(answer);
}
