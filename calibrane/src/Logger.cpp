/*
 * Turns log calls into lines and hands them to the attached observers. The public slots take the
 * mutex and then call the private dispatch methods, which rely on it being held. Plain text goes
 * to message observers and to the Default phase of file observers; text with a phase goes to file
 * observers alone. On the registered observer thread a line is instead emitted as a signal, which
 * comes back through the matching slot on the logger's own thread. The mutex isn't recursive, so
 * an observer must not log from inside its callback.
 */
#include "Logger.h"

#include "Calibrane.h"
#include "ObserverThread.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace calibrane {

Logger* Logger::s_instance = nullptr;

namespace {

// Indexed by status code, so the order must match the codes: entry 2 is the name for code 2, and
// 16 is the first code without one.
const char* const kStatusNames[] = {
    "IMessageObserver::CAL_EMPTY",
    "IMessageObserver::CAL_SET_CONTRAST",
    "IMessageObserver::CAL_SET_LUMINANCE",
    "IMessageObserver::CAL_MEASURE_PATCHES_1",
    "IMessageObserver::CAL_MEASURE_PATCHES_2",
    "IMessageObserver::CAL_BUILD_COLOR_TRANSFORM",
    "IMessageObserver::CAL_LOAD_PRELUT_DATA",
    "IMessageObserver::CAL_LOAD_COLOR_MATRIX",
    "IMessageObserver::CAL_LOAD_POSTLUT_DATA",
    "IMessageObserver::CAL_LUT_DATA_BLOCK",
    "IMessageObserver::CAL_WARN_LUMINANCE_ACCURACY",
    "IMessageObserver::CAL_SET_PRESET",
    "IMessageObserver::CAL_DISABLE_OSD",
    "IMessageObserver::CAL_INIT_PIPELINE",
    "IMessageObserver::CAL_SET_UNIFORMITY",
    "IMessageObserver::CAL_UPDATE_PIPELINE",
};

// Pads on the right to seven characters so that columns line up: 0.5 becomes "0.5000" and one
// space.
QString fixed(double value)
{
    return QString("%1").arg(value, -7, 'f', 4);
}

} // namespace

Logger::Logger() = default;

Logger* Logger::instance()
{
    // The thread that makes this first call becomes the one that queued lines are delivered on.
    if (!s_instance) {
        s_instance = new Logger();
    }
    return s_instance;
}

void Logger::destroyInstance()
{
    // Observers are borrowed pointers and aren't deleted; a later instance() starts with none
    // attached.
    delete s_instance;
    s_instance = nullptr;
}

QString Logger::statusName(int code)
{
    if (code < 0 || code >= int(sizeof(kStatusNames) / sizeof(kStatusNames[0]))) {
        return QString();
    }
    return kStatusNames[code];
}

bool Logger::attach(IMessageObserver* observer)
{
    QMutexLocker lock(&m_mutex);
    // There is no duplicate check: an observer attached twice gets a line twice, and a single
    // detach() removes both entries.
    m_messageObservers.append(observer);
    return true;
}

bool Logger::detach(IMessageObserver* observer)
{
    QMutexLocker lock(&m_mutex);
    m_messageObservers.removeAll(observer);
    return true;
}

bool Logger::attach(FileObserver* observer)
{
    QMutexLocker lock(&m_mutex);
    m_fileObservers.append(observer);
    return true;
}

bool Logger::detach(FileObserver* observer)
{
    QMutexLocker lock(&m_mutex);
    m_fileObservers.removeAll(observer);
    return true;
}

bool Logger::attachObserverThread(ObserverThread* thread)
{
    const bool connected =
        connect(thread, qOverload<QString>(&ObserverThread::sgMessage), this,
                qOverload<QString>(&Logger::message)) &&
        connect(thread, qOverload<int>(&ObserverThread::sgMessage), this, &Logger::statusMessage) &&
        connect(thread, &ObserverThread::sgError, this, &Logger::error) &&
        connect(thread, qOverload<int, QString>(&ObserverThread::sgMessage), this,
                qOverload<int, QString>(&Logger::message));
    // The lock is taken only after connecting, because error() takes the same mutex and would
    // deadlock.
    if (!connected) {
        error(CAL_LOCATION, "Failed to attach observer thread.");
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_observerThread = thread;
    return true;
}

bool Logger::detachObserverThread(ObserverThread* thread)
{
    const bool disconnected =
        disconnect(thread, qOverload<QString>(&ObserverThread::sgMessage), this,
                   qOverload<QString>(&Logger::message)) &&
        disconnect(thread, qOverload<int>(&ObserverThread::sgMessage), this, &Logger::statusMessage) &&
        disconnect(thread, &ObserverThread::sgError, this, &Logger::error) &&
        disconnect(thread, qOverload<int, QString>(&ObserverThread::sgMessage), this,
                   qOverload<int, QString>(&Logger::message));
    if (!disconnected) {
        error(CAL_LOCATION, "Failed to detach observer thread.");
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_observerThread = nullptr;
    return true;
}

// Reads m_observerThread without locking, so callers must hold the mutex.
bool Logger::onObserverThread() const
{
    return m_observerThread && QThread::currentThread() == m_observerThread;
}

void Logger::dispatch(const QString& text)
{
    // Returning here keeps the line from being written twice, as the slot that receives the signal
    // runs the rest of this method.
    if (onObserverThread()) {
        emit m_observerThread->sgMessage(text);
        return;
    }
    const std::string line = text.toStdString();
    for (IMessageObserver* observer : m_messageObservers) {
        observer->update(line);
    }
    dispatchPhase(Default, text);
}

void Logger::dispatchPhase(int logPhase, const QString& text)
{
    if (onObserverThread()) {
        emit m_observerThread->sgMessage(logPhase, text);
        return;
    }
    const std::string line = text.toStdString();
    for (FileObserver* observer : m_fileObservers) {
        observer->update(logPhase, line);
    }
}

void Logger::error(QString location, QString msg)
{
    QMutexLocker lock(&m_mutex);
    // Keeps the part after the last slash or backslash, so "src/Logger.cpp:12" becomes
    // "Logger.cpp:12"; with no slash, lastIndexOf() gives -1 and the whole text stays.
    const QString file = location.mid(location.lastIndexOf(QRegularExpression("[/\\\\]")) + 1);
    dispatch(QString("ERROR %1").arg(QString("%1 : %2").arg(file, msg)));
}

void Logger::message(QString msgStr)
{
    QMutexLocker lock(&m_mutex);
    dispatch(msgStr);
}

void Logger::dispatchBytes(int logPhase, bool plain, const QString& header, const ByteVector_t& command)
{
    // The empty first entry sets the dump apart, and a byte of 10 at index 0 prints as "[0] =
    // 0x0a".
    QStringList lines{QString(), header};
    for (std::size_t i = 0; i < command.size(); ++i) {
        lines << QString("[%1] = %2").arg(i).arg(QString("0x%1").arg(command[i], 2, 16, QChar('0')));
    }
    for (const QString& line : lines) {
        plain ? dispatch(line) : dispatchPhase(logPhase, line);
    }
}

void Logger::message(QString header, ByteVector_t command)
{
    QMutexLocker lock(&m_mutex);
    dispatchBytes(Default, true, header, command);
}

void Logger::message(int logPhase, QString msgStr)
{
    QMutexLocker lock(&m_mutex);
    dispatchPhase(logPhase, msgStr);
}

void Logger::message(int logPhase, QString header, ByteVector_t command)
{
    QMutexLocker lock(&m_mutex);
    dispatchBytes(logPhase, false, header, command);
}

void Logger::message(int logPhase, QString header, DoubleVector_t red, DoubleVector_t green,
                     DoubleVector_t blue)
{
    QMutexLocker lock(&m_mutex);
    // Checked before the header is sent, since the loop below indexes all three vectors by the
    // length of red.
    if (red.size() != green.size() || red.size() != blue.size()) {
        dispatchPhase(logPhase, QString("Size mismatch in DoubleVector: r=%1, g=%2, b=%3")
                                    .arg(red.size())
                                    .arg(green.size())
                                    .arg(blue.size()));
        return;
    }
    dispatchPhase(logPhase, header);
    for (std::size_t i = 0; i < red.size(); ++i) {
        dispatchPhase(logPhase, QString("[%1]:\t R G B = %2\t %3\t %4")
                                    .arg(i)
                                    .arg(fixed(red[i]), fixed(green[i]), fixed(blue[i])));
    }
}

void Logger::statusMessage(int code)
{
    QMutexLocker lock(&m_mutex);
    if (onObserverThread()) {
        emit m_observerThread->sgMessage(code);
        return;
    }
    for (IMessageObserver* observer : m_messageObservers) {
        observer->statusUpdate(code);
    }
    // An unknown code has already reached the observers unchanged; the name affects just the file
    // line.
    const QString name = statusName(code);
    dispatchPhase(Default, name.isEmpty() ? QString("Status code %1 UNKNOWN.").arg(code)
                                          : QString("Status code %1.").arg(name));
}

void Logger::matrixMessage(int logPhase, DoubleVector_t matrix)
{
    QMutexLocker lock(&m_mutex);
    dispatchPhase(logPhase, "\n3x3 color matrix ---------------------------------");
    // Testing row + 2 against the size drops an incomplete last row and copes with an empty
    // vector: 9 values give rows at 0, 3 and 6, and 8 values give two rows.
    for (std::size_t row = 0; row + 2 < matrix.size(); row += 3) {
        dispatchPhase(logPhase, QString("\t%1\t %2\t %3")
                                    .arg(fixed(matrix[row]), fixed(matrix[row + 1]), fixed(matrix[row + 2])));
    }
}

} // namespace calibrane
