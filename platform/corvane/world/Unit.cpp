// The rules common to every simulated unit: one command at a time in arrival order, every command
// answered, injected faults, hand-set properties announced by notices.
#include "CorvaneSim.h"
#include "UnitEndpoint.h"

#include <QTimer>

#include <algorithm>

using namespace corvane;

namespace CorvaneSim {

namespace {

// For texts that recur, such as colour spaces and attribute keys; the callers here don't release
// the result. Text made anew for each reading uses KcStringCreateWithCString and is released.
KcStringRef text(const QString& value)
{
    return KcConstStringCreateWithCString(value.toUtf8().constData());
}

// Converts nested maps and lists by calling itself. Types without a case become their text, so an
// unsigned 5 turns into the string "5" and not into a number.
Ref<Object> toObject(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return Ref<Object>(const_cast<__KcNumber*>(KcNumberCreateWithBool(value.toBool())));
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Ref<Object>(const_cast<__KcNumber*>(KcNumberCreateWithInt(value.toLongLong())));
    case QMetaType::Double:
        return Ref<Object>(const_cast<__KcNumber*>(KcNumberCreateWithDouble(value.toDouble())));
    case QMetaType::QVariantMap: {
        Ref<__KcDictionary> dictionary(new __KcDictionary);
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            dictionary->set(it.key().toStdString(), toObject(it.value()).get());
        return Ref<Object>(dictionary.take());
    }
    case QMetaType::QVariantList: {
        Ref<__KcArray> array(new __KcArray);
        for (const QVariant& entry : value.toList())
            array->values.push_back(toObject(entry));
        return Ref<Object>(array.take());
    }
    case QMetaType::QStringList: {
        Ref<__KcArray> array(new __KcArray);
        for (const QString& entry : value.toStringList())
            array->values.push_back(ObjectRef::retain(internString(entry.toStdString())));
        return Ref<Object>(array.take());
    }
    default:
        return Ref<Object>(makeString(value.toString().toStdString()).take());
    }
}

// Not an exact inverse of toObject: an int comes back as qlonglong and a QStringList as a
// QVariantList. Null and other kinds give an invalid QVariant.
QVariant toVariant(const Object* object)
{
    if (!object)
        return {};
    switch (object->kind) {
    case Kind::String:
        return QString::fromStdString(static_cast<const __KcString*>(object)->view());
    case Kind::Number: {
        auto* number = static_cast<const __KcNumber*>(object);
        if (number->type == __KcNumber::Type::Bool)
            return number->intValue != 0;
        if (number->type == __KcNumber::Type::Int)
            return qlonglong(number->intValue);
        return number->doubleValue;
    }
    case Kind::Dictionary: {
        QVariantMap map;
        for (auto& entry : static_cast<const __KcDictionary*>(object)->entries)
            map.insert(QString::fromStdString(entry.first->view()), toVariant(entry.second.get()));
        return map;
    }
    case Kind::Array: {
        QVariantList list;
        for (auto& entry : static_cast<const __KcArray*>(object)->values)
            list.append(toVariant(entry.get()));
        return list;
    }
    default:
        return {};
    }
}

__KcDeviceCommand* record(KcDeviceCommandRef handle)
{
    return as<__KcDeviceCommand>(handle, Kind::Command);
}

constexpr int commandTimeoutMilliseconds = 30000;

} // namespace

QString Unit::Command::argument(const QString& key) const
{
    return QString::fromStdString(record(handle)->argument(key.toStdString()));
}

bool Unit::Command::hasArgument(const QString& key) const
{
    return record(handle)->hasArgument(key.toStdString());
}

// The attribute dictionary must exist before the first setAttributeValue, which copies it, and so
// before the constructors of derived units run.
Unit::Unit(World& world, const QString& model, const QString& serialNumber)
    : m_world(world), m_endpoint(std::make_unique<UnitEndpoint>(*this))
{
    auto* device = new __KcDevice;
    device->path = makeString(("sim:" + model + "/" + serialNumber).toStdString());
    device->unit = m_endpoint.get();
    m_device = device;
    DeviceProperties& properties = m_endpoint->properties;
    properties.name = model.toStdString();
    properties.serialNumber = serialNumber.toStdString();
    properties.attributes = Ref<__KcDictionary>(new __KcDictionary);
    // Every attribute the controllers read exists from arrival; 0 is "no launch error".
    setAttributeValue(QStringLiteral("LastLaunchErrorCode"), 0);
}

// Gives back the references to commands still queued, running or held, without answering them.
Unit::~Unit()
{
    for (KcDeviceCommandRef command : m_queue)
        KcRelease(command);
    KcRelease(m_running);
    KcRelease(m_heldCancel);
    // Others may hold the device longer than the unit lives, so its pointer to the endpoint is
    // cleared before the endpoint goes.
    as<__KcDevice>(m_device, Kind::Device)->unit = nullptr;
    KcRelease(m_device);
}

QString Unit::model() const
{
    return QString::fromStdString(m_endpoint->properties.name);
}

QString Unit::path() const
{
    return QString::fromUtf8(as<__KcDevice>(m_device, Kind::Device)->path->text);
}

QString Unit::serialNumber() const
{
    return QString::fromStdString(m_endpoint->properties.serialNumber);
}

// Arrival has two stages: the unit is connected and announced at once, then becomes available and
// enabled after the startup time. Unplugging in between discards the second stage.
void Unit::start(const PlugOptions& options)
{
    m_plugged = true;
    DeviceProperties& properties = m_endpoint->properties;
    properties.connected = true;
    // A unit without a calibration step reports itself calibrated from arrival.
    properties.calibrationStatus = options.calibrated || !needsCalibration() ? 1 : 0;
    publish(0, kKcDeviceAdded);
    after(options.startupMilliseconds, [this] {
        m_endpoint->properties.available = true;
        m_endpoint->properties.enabled = true;
        publish(0);
    });
}

void Unit::publish(unsigned flags, int changeType)
{
    if (Center* center = Center::instance())
        center->postNotice(as<__KcDevice>(m_device, Kind::Device), changeType, flags, m_endpoint->properties);
}

// Runs fn after the scaled time, unless the unit was unplugged meanwhile or is gone. Callbacks
// capture a Command, whose handle is borrowed from m_running; the generation check keeps them from
// using a command that unplug has already answered and released.
void Unit::after(int milliseconds, std::function<void()> fn)
{
    unsigned long generation = m_generation;
    m_world.timerStarted();
    QTimer::singleShot(m_world.scaled(milliseconds), m_endpoint.get(), [this, generation, fn] {
        // Reported before the check, so that a discarded callback is also counted as ended.
        m_world.timerEnded();
        if (generation == m_generation)
            fn();
    });
}

// The order matters: once m_plugged is false new commands are refused, the new generation discards
// steps under way, pending commands are answered with the removed code, and only then is the
// removal announced.
void Unit::unplug()
{
    if (!m_plugged)
        return;
    m_plugged = false;
    ++m_generation;
    answerPending(kKcDeviceErrorRemoved);
    DeviceProperties& properties = m_endpoint->properties;
    properties.connected = false;
    properties.available = false;
    publish(0, kKcDeviceRemoved);
}

namespace {

bool isScan(KcDeviceCommandRef command)
{
    return command && qstrcmp(record(command)->name->text, "Measure") == 0;
}

} // namespace

bool Unit::scanRunsOrWaits() const
{
    return isScan(m_running) || std::any_of(m_queue.begin(), m_queue.end(), isScan);
}

// A scan stops after the part under way, one about to start after its first part; a cancel during any
// other step, with no scan to follow, waits in the queue and is answered once that step has ended.
bool Unit::holdCancel(const Command& command)
{
    if (command.name != QLatin1String("CancelMeasure") || m_heldCancel || !scanRunsOrWaits())
        return false;
    // The caller keeps its own reference, so the cancel needs one here until answerHeldCancel or
    // the destructor releases it.
    m_heldCancel = static_cast<KcDeviceCommandRef>(KcRetain(command.handle));
    return true;
}

// The pointer is cleared before responding, so one cancel can't be answered twice. The cancel is
// not the running command, so respond posts it without ending the scan.
void Unit::answerHeldCancel(int code)
{
    if (!m_heldCancel)
        return;
    KcDeviceCommandRef cancel = m_heldCancel;
    m_heldCancel = nullptr;
    respond(Command{cancel, QStringLiteral("CancelMeasure")}, code);
    KcRelease(cancel);
}

// Posts one part of a scan and returns whether the caller should read the next. If a cancel
// arrives while row 3 of 10 is read, row 3 is still posted, then the cancel is answered with 0,
// the scan ends and rows 4 to 9 are not read.
bool Unit::postPart(const Command& command, KcMeasurementSetRef measurements, bool last)
{
    ++m_scannedParts;
    // A cancel held during the last part takes the path below, which delivers that part as well
    // before the cancel's answer.
    if (last && !m_heldCancel) {
        respond(command, 0, measurements);
        return false;
    }
    post(command, 0, measurements);
    if (!m_heldCancel)
        return true;
    answerHeldCancel(0);
    // The part went out through post, which leaves the command running, so the scan has to be
    // ended here.
    finishCommand();
    return false;
}

void Unit::answerPending(int code)
{
    // Before the running command: ending a scan would otherwise answer the held cancel with 0
    // instead of this code.
    answerHeldCancel(code);
    if (m_running) {
        // respond already ends the running command through finishCommand, which releases it and
        // sets m_running to null.
        respond(Command{m_running, QString::fromUtf8(record(m_running)->name->text)}, code);
        KcRelease(m_running);
        m_running = nullptr;
    }
    std::vector<KcDeviceCommandRef> queue;
    queue.swap(m_queue);
    for (KcDeviceCommandRef command : queue) {
        respond(Command{command, QString::fromUtf8(record(command)->name->text)}, code);
        KcRelease(command);
    }
}

// Entry point for commands. A command is refused when unplugged, handed to interruptRunning if it
// may overtake, or else retained in the queue; the first one is started on a later turn.
void Unit::receive(KcDeviceCommandRef command)
{
    if (!m_plugged) {
        respond(Command{command, QString::fromUtf8(record(command)->name->text)}, kKcDeviceErrorRemoved);
        return;
    }
    // A locked unit gets no early cancel: the command is queued and refused by run like the
    // others.
    if ((m_running || scanRunsOrWaits()) && !m_lockedByOther &&
        interruptRunning(Command{command, QString::fromUtf8(record(command)->name->text)}))
        return;
    m_queue.push_back(static_cast<KcDeviceCommandRef>(KcRetain(command)));
    // While a command runs, finishCommand will start the next one, and a start already scheduled
    // serves later arrivals too, so only an idle unit needs a new timer.
    if (!m_running && !m_startScheduled) {
        m_startScheduled = true;
        after(0, [this] {
            m_startScheduled = false;
            startNext();
        });
    }
}

void Unit::startNext()
{
    if (m_running || m_queue.empty() || !m_plugged)
        return;
    // The queue's reference passes to m_running with the command; finishCommand releases it.
    m_running = m_queue.front();
    m_queue.erase(m_queue.begin());
    Command command{m_running, QString::fromUtf8(record(m_running)->name->text)};
    // Recorded at the start and not on arrival, so a held cancel or a command removed from the
    // queue by unplugging doesn't appear.
    m_received.append(command.name);
    run(command);
}

void Unit::finishCommand()
{
    // Asked before the release below, as the name is read from the command.
    const bool scan = isScan(m_running);
    KcRelease(m_running);
    m_running = nullptr;
    // A scan that ended before the part a held cancel waited for (refused, failed) answers it as well.
    if (scan)
        answerHeldCancel(0);
    // The next command starts on a later turn, so its events follow this one's.
    m_startScheduled = true;
    after(0, [this] {
        m_startScheduled = false;
        startNext();
    });
}

// Decides how a command ends, first match first: removal, lock, dropped response, injected
// failure, scripted answer, then the unit's real behaviour. Injected entries are used up one per
// command; a refusal for the lock uses up none of the later ones, which remain for the next
// command of that name.
void Unit::run(const Command& command)
{
    if (m_removeDuring.removeOne(command.name)) {
        // The command is already m_running, so unplug answers it with the removed code.
        unplug();
        return;
    }
    if (m_lockedByOther) {
        after(0, [this, command] { respond(command, kKcDeviceErrorLocked); });
        return;
    }
    // The sender hears nothing until the timeout, and the command holds up the queue for that
    // long.
    if (m_dropped.removeOne(command.name)) {
        after(commandTimeoutMilliseconds, [this, command] { respond(command, kKcDeviceErrorTimeout); });
        return;
    }
    auto failure = m_failures.find(command.name);
    // The list stays in the map when its last entry is used, so being found is not enough.
    if (failure != m_failures.end() && !failure->second.empty()) {
        int code = failure->second.front();
        failure->second.erase(failure->second.begin());
        after(commandMilliseconds(command.name), [this, command, code] { respond(command, code); });
        return;
    }
    auto answers = m_answers.find(command.name);
    if (answers != m_answers.end() && !answers->second.empty()) {
        // Copied out, as the entry is erased before the timer fires. The whole answer goes out in
        // one response, so a scripted Measure does not arrive row by row.
        Answer answer = answers->second.front();
        answers->second.erase(answers->second.begin());
        after(commandMilliseconds(command.name), [this, command, answer] {
            KcMeasurementSetRef set =
                answer.readings.isEmpty() ? nullptr : createMeasurementSet(answer.readings);
            respond(command, answer.code, set, answer.data);
            KcRelease(set);
        });
        return;
    }
    if (!runCommon(command))
        handle(command);
}

// Returns true if the command was taken, and then a response is always scheduled; false leaves it
// to handle. Steps are delayed by after even at 0 ms, so that answers don't come from within run.
bool Unit::runCommon(const Command& command)
{
    DeviceProperties& properties = m_endpoint->properties;
    if (command.name == QLatin1String("Enable") || command.name == QLatin1String("Disable")) {
        bool enable = command.name == QLatin1String("Enable");
        after(0, [this, command, enable] {
            m_endpoint->properties.enabled = enable;
            publish(0);
            respond(command, 0);
        });
        return true;
    }
    if (command.name == QLatin1String("Lock") || command.name == QLatin1String("Unlock")) {
        after(0, [this, command] { respond(command, 0); });
        return true;
    }
    // Placed after Enable, Disable, Lock and Unlock, which therefore work on a disabled unit; the
    // remaining commands are refused with 12.
    if (!properties.enabled) {
        after(0, [this, command] { respond(command, 12); });
        return true;
    }
    if (command.name == QLatin1String("SetAttribute")) {
        if (!command.hasArgument(QStringLiteral("key")) || !command.hasArgument(QStringLiteral("value"))) {
            after(0, [this, command] { respond(command, 22); });
            return true;
        }
        QString key = command.argument(QStringLiteral("key"));
        QString value = command.argument(QStringLiteral("value"));
        after(commandMilliseconds(command.name), [this, command, key, value] {
            if (!attributeWritable(key)) {
                respond(command, 9);
                return;
            }
            // The value is stored as the text that was sent, so a number written this way reads
            // back as a string. The notice goes out before the hook for derived units and before
            // the response.
            setAttributeValue(key, value);
            publish(kKcDeviceChangeAttributes);
            attributeWritten(key, value);
            respond(command, 0);
        });
        return true;
    }
    if (command.name == QLatin1String("SetMode")) {
        if (!command.hasArgument(QStringLiteral("Mode"))) {
            after(0, [this, command] { respond(command, 22); });
            return true;
        }
        QString mode = command.argument(QStringLiteral("Mode"));
        after(commandMilliseconds(command.name), [this, command, mode] {
            if (!modes().contains(mode)) {
                respond(command, 7);
                return;
            }
            // Announced by the response alone: the controllers react to a mode notice and to the
            // response, and would advance twice.
            setModeValue(mode);
            modeSet(mode);
            // With the properties attached the response carries the new mode, which no notice
            // does.
            respond(command, 0, nullptr, QByteArray(), true);
        });
        return true;
    }
    return false;
}

// Fallback for commands that neither runCommon nor a derived unit handles: they are refused with
// 15, so that the queue goes on.
void Unit::handle(const Command& command)
{
    after(0, [this, command] { respond(command, 15); });
}

bool Unit::attributeWritable(const QString& key) const
{
    return true;
}

void Unit::attributeWritten(const QString&, const QString&) {}

// A derived unit returns true when it has taken charge of the command; receive then doesn't queue
// it, and the unit owes the answer.
bool Unit::interruptRunning(const Command&)
{
    return false;
}

bool Unit::isRunning(const Command& command) const
{
    return command.handle == m_running;
}

// Times before the world's scaling, which after applies.
int Unit::commandMilliseconds(const QString& command) const
{
    if (command == QLatin1String("Measure"))
        return 300;
    if (command == QLatin1String("Calibrate"))
        return 2000;
    return 50;
}

// Posts the response and, if it answers the running command, ends that command and lets the queue
// go on. Responses to a held cancel or from the hardware leave the running command alone.
// Answering the running command twice would post two responses.
void Unit::respond(const Command& command, int code, KcMeasurementSetRef measurements, const QByteArray& data,
                   bool withProperties)
{
    post(command, code, measurements, data, withProperties);
    if (command.handle == m_running)
        finishCommand();
}

// Sends a response without ending the command, as the parts of a scan need. The response has its
// own copy of the command and its own reference to the measurements, so the caller may release
// both afterwards.
void Unit::post(const Command& command, int code, KcMeasurementSetRef measurements, const QByteArray& data,
                bool withProperties)
{
    Center* center = Center::instance();
    if (!center)
        return;
    Ref<__KcDeviceCommandResponse> response(new __KcDeviceCommandResponse);
    response->command = record(command.handle)->copy();
    response->code = code;
    response->sourceDeviceName = StringRef::retain(internString(m_endpoint->properties.name));
    if (auto* set = as<__KcMeasurementSet>(measurements, Kind::MeasurementSet))
        response->measurements = Ref<__KcMeasurementSet>::retain(set);
    // Null means no data; an empty but non-null array is still sent as data.
    if (!data.isNull())
        response->data = Ref<__KcData>(new __KcData(data.toStdString()));
    response->fromThisProcess = KcReceiptGetProcessIdentifier(response->command->receipt.get()) != 0;
    auto* device = as<__KcDevice>(m_device, Kind::Device);
    center->postResponse(response, withProperties ? device : nullptr,
                         withProperties ? &m_endpoint->properties : nullptr);
}

// Builds a command that nobody sent, so that an event from the device has the same shape as an
// answer. It is never m_running, so a command under way goes on.
void Unit::respondFromHardware(const QString& name, int code, bool markSource,
                               KcMeasurementSetRef measurements)
{
    Center* center = Center::instance();
    if (!center)
        return;
    Ref<__KcDeviceCommand> command(new __KcDeviceCommand);
    auto* device = as<__KcDevice>(m_device, Kind::Device);
    command->name = StringRef::retain(internString(name.toStdString()));
    command->devicePath = device->path;
    command->deviceName = StringRef::retain(internString(m_endpoint->properties.name));
    command->receipt = Ref<__KcReceipt>(new __KcReceipt(center->nextReceiptText(true)));
    if (markSource)
        command->arguments->set("source", internString("hardware"));
    respond(Command{command.get(), name}, code, measurements);
}

void Unit::setLaunchError(int code)
{
    setAttributeValue(QStringLiteral("LastLaunchErrorCode"), code);
    publish(kKcDeviceChangeAttributes);
}

void Unit::expireCalibration()
{
    setCalibrationStatus(0);
}

void Unit::pressButton()
{
    respondFromHardware(QStringLiteral("Measure"), 15, true);
}

void Unit::placeOnScreen(int display, QPoint globalPoint)
{
    m_display = display;
    m_screenPoint = globalPoint;
    m_placedOnScreen = true;
}

// Appends the code once per time: with code 5 and times 2, the next two commands of that name fail
// with 5 and the third runs normally. Failures queued earlier come first.
void Unit::failNext(const QString& command, int code, int times)
{
    for (int i = 0; i < times; ++i)
        m_failures[command].push_back(code);
}

void Unit::failMeasure(int code)
{
    failNext(QStringLiteral("Measure"), code);
}

void Unit::dropResponse(const QString& command)
{
    m_dropped.append(command);
}

void Unit::removeDuring(const QString& command)
{
    m_removeDuring.append(command);
}

// Checked when a command starts, so it also affects commands already in the queue but not the one
// running.
void Unit::lockByOtherProcess(bool locked)
{
    m_lockedByOther = locked;
}

QVariant Unit::attribute(const QString& key) const
{
    return toVariant(m_endpoint->properties.attributes->find(key.toStdString()));
}

// Changes the value without a notice; callers that want it known publish afterwards, which lets
// several changes share one notice.
void Unit::setAttributeValue(const QString& key, const QVariant& value)
{
    // Copy first: notices already posted hold the previous dictionary.
    Ref<__KcDictionary> attributes = copyDictionary(m_endpoint->properties.attributes.get());
    attributes->set(key.toStdString(), toObject(value).get());
    m_endpoint->properties.attributes = attributes;
}

void Unit::setAttribute(const QString& key, const QVariant& value)
{
    setAttributeValue(key, value);
    publish(kKcDeviceChangeAttributes);
}

void Unit::setModes(const QStringList& modes, const QString& current)
{
    DeviceProperties& properties = m_endpoint->properties;
    properties.modes.clear();
    for (const QString& entry : modes)
        properties.modes.push_back(entry.toStdString());
    properties.mode = current.toStdString();
    publish(kKcDeviceChangeMode | kKcDeviceChangeModes);
}

void Unit::setModeValue(const QString& mode)
{
    m_endpoint->properties.mode = mode.toStdString();
}

// Leaves the notice to the caller, unlike setModes, and also sets whether software may measure.
// The current mode is not checked against the list.
void Unit::setModesSilently(const QStringList& modes, const QString& current, bool softwareMeasure)
{
    DeviceProperties& properties = m_endpoint->properties;
    properties.modes.clear();
    for (const QString& entry : modes)
        properties.modes.push_back(entry.toStdString());
    properties.mode = current.toStdString();
    properties.softwareMeasureAvailable = softwareMeasure;
}

QString Unit::mode() const
{
    return QString::fromStdString(m_endpoint->properties.mode);
}

QStringList Unit::modes() const
{
    QStringList list;
    for (auto& entry : m_endpoint->properties.modes)
        list.append(QString::fromStdString(entry));
    return list;
}

int Unit::calibrationStatus() const
{
    return m_endpoint->properties.calibrationStatus;
}

// The values used here are 1 for calibrated, 0 for not calibrated and -1 while calibration runs.
void Unit::setCalibrationStatus(int status)
{
    m_endpoint->properties.calibrationStatus = status;
    publish(kKcDeviceChangeCalibrationStatus);
}

void Unit::setSoftwareMeasureAvailable(bool available)
{
    m_endpoint->properties.softwareMeasureAvailable = available;
    publish(kKcDeviceChangeSoftwareMeasure);
}

void Unit::setAvailable(bool available)
{
    m_endpoint->properties.available = available;
    publish(0);
}

void Unit::scriptAnswer(const QString& command, const Answer& answer)
{
    m_answers[command].push_back(answer);
}

QByteArray Unit::encode(const QVariant& value)
{
    Ref<Object> root = toObject(value);
    KcDataRef data = KcCoderCopyEncodedDataWithRootObject(root.get());
    // Copies the bytes, so the encoded data can be released before returning.
    QByteArray bytes(static_cast<const char*>(KcDataGetBytes(data)), int(KcDataGetLength(data)));
    KcRelease(data);
    return bytes;
}

// The caller owns the returned set and must release it. Each colour and measurement is released
// here once added, as its container keeps it from then on.
KcMeasurementSetRef Unit::createMeasurementSet(const QVector<Reading>& readings)
{
    KcMeasurementSetRef set = KcMeasurementSetCreate();
    for (const Reading& reading : readings) {
        KcMeasurementRef measurement = KcMeasurementCreate(text(reading.mode));
        for (const Reading::Colour& colour : reading.colours) {
            KcMeasurementColorRef color = KcMeasurementColorCreate();
            KcMeasurementColorSetColorSpace(color, text(colour.space));
            for (double value : colour.values) {
                // Values travel as strings, not as number objects.
                KcStringRef number = KcStringCreateWithDouble(value);
                KcMeasurementColorAddValue(color, number);
                KcRelease(number);
            }
            // Values are made per reading: interning them would keep every row number for good.
            for (auto it = colour.attributes.begin(); it != colour.attributes.end(); ++it) {
                KcStringRef value = KcStringCreateWithCString(it.value().toUtf8().constData(), 0);
                KcMeasurementColorSetAttribute(color, text(it.key()), value);
                KcRelease(value);
            }
            // A first wavelength of 0 marks colours that aren't spectra; they get no range.
            if (colour.firstWavelength > 0)
                KcMeasurementColorSetSpectralRange(color, text(QString::number(colour.firstWavelength)),
                                                   text(QString::number(colour.lastWavelength)));
            KcMeasurementAddColor(measurement, color);
            KcRelease(color);
        }
        KcMeasurementSetAddMeasurement(set, measurement);
        KcRelease(measurement);
    }
    return set;
}

} // namespace CorvaneSim
