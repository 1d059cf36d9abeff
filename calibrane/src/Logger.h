#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <vector>

class FileObserver;
class IMessageObserver;

namespace calibrane {

class ObserverThread;

using ByteVector_t = std::vector<unsigned char>;
using DoubleVector_t = std::vector<double>;

// The source position of the reporting statement, as error lines carry it.
#define CAL_STRINGIFY2(x) #x
#define CAL_STRINGIFY(x) CAL_STRINGIFY2(x)
#define CAL_LOCATION (__FILE__ ":" CAL_STRINGIFY(__LINE__))

// The library's one logger: fans lines, status codes and dumps out to the
// attached observers. Lines logged on the observer thread travel to the
// logger's own thread first.
class Logger : public QObject
{
    Q_OBJECT

public:
    enum LogPhase
    {
        Compression = 0,
        Connection = 1,
        EngineData = 2,
        PreLut = 3,
        PostLut = 4,
        Uniformity = 5,
        Default = 6
    };

    static Logger* instance();
    static void destroyInstance();
    static QString statusName(int code);

    bool attach(IMessageObserver* observer);
    bool detach(IMessageObserver* observer);
    bool attach(FileObserver* observer);
    bool detach(FileObserver* observer);
    bool attachObserverThread(ObserverThread* thread);
    bool detachObserverThread(ObserverThread* thread);

public slots:
    void error(QString location, QString msg);
    void message(QString msgStr);
    void message(QString header, ByteVector_t command);
    void message(int logPhase, QString msgStr);
    void message(int logPhase, QString header, ByteVector_t command);
    void message(int logPhase, QString header, DoubleVector_t red, DoubleVector_t green, DoubleVector_t blue);
    void statusMessage(int code);
    void matrixMessage(int logPhase, DoubleVector_t matrix);

private:
    Logger();
    bool onObserverThread() const;
    void dispatch(const QString& text);
    void dispatchPhase(int logPhase, const QString& text);
    void dispatchBytes(int logPhase, bool plain, const QString& header, const ByteVector_t& command);

    QList<IMessageObserver*> m_messageObservers;
    QList<FileObserver*> m_fileObservers;
    ObserverThread* m_observerThread = nullptr;
    QMutex m_mutex;
    static Logger* s_instance;
};

} // namespace calibrane
