#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>

class NoIpAddressView;
class QTcpSocket;

// The one channel to the client printer: each job is kept as a copy in the
// user-data folder, then sent on a raw TCP connection of its own (port 9100)
// as Latin-1 text followed by the PJL exit sequence. Jobs are sent one after
// another in the order they were handed in; each ends in exactly one sgDone.
// Only what is known is reported: a job that expects a reply is confirmed only
// by the answer the printer's procedures write ("true" on a line of its own,
// or exactly "0\n"); silence, a close without an answer or a connection that
// cannot be made is a failure. A job that expects none is sent once every byte
// has gone out and the connection closed without an error, and not taken when
// the printer closes before it has all of it. A printer that stops taking the
// job for the stall time ends it as stalled, and a reply is read up to a size
// limit, so one printer never holds the queue.
class PrintSender : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        Confirmed,
        Sent,
        NotTaken,
        Refused,
        NotConfirmed,
        NotConnected,
        Stalled
    };
    // The most of a reply that is read, rated and logged.
    static constexpr int replyLimit = 16384;

    static PrintSender* getInstance();
    ~PrintSender() override;

    // Queues the job; false when no address is known and the address dialog was opened instead,
    // the job then waiting for the user's address.
    bool sendToPrinter(QString host, const QString& postscript, const QString& copyName, bool replyExpected);
    // Writes the text to the file of that name in the user-data folder, in the local 8-bit encoding.
    void saveToFile(const QString& text, const QString& fileName);
    // The same for bytes that are kept as they are.
    void saveBytesToFile(const QByteArray& bytes, const QString& fileName);

    // The address typed into the dialog and confirmed; empty before.
    QString confirmedAddress() const;
    Outcome lastOutcome() const { return m_lastOutcome; }
    // What the user is told about an outcome.
    static QString outcomeText(Outcome outcome);
    // How a reply is rated: a first line "true" (ended by LF or CR LF), or exactly "0\n".
    static bool isPositiveReply(const QByteArray& reply);

    // For tests: the printer's port, the reply and connect time-outs, and how long the
    // printer may take no bytes of a job before the job ends as stalled.
    void setPort(quint16 port) { m_port = port; }
    void setReplyTimeout(int milliseconds) { m_replyTimeoutMs = milliseconds; }
    void setConnectTimeout(int milliseconds) { m_connectTimeoutMs = milliseconds; }
    void setStallTimeout(int milliseconds) { m_stallTimeoutMs = milliseconds; }
    NoIpAddressView* addressDialog() const { return m_addressDialog; }

signals:
    // True when the job was confirmed (a reply expected) or sent (none expected).
    void sgDone(bool sendStatus);

private slots:
    void sendToPrinterNew(QString ip, QString ps);

private:
    enum class Phase
    {
        Connecting,
        Sending,
        AwaitingReply
    };
    struct Job
    {
        QString host;
        QByteArray bytes;
        bool replyExpected = true;
    };

    PrintSender();
    void startNextJob();
    void on__socket_connected();
    void onBytesWritten();
    void onReadyRead();
    void onTimedOut();
    void sendDone();
    void onSocketError();
    void readReply();
    void finishJob(Outcome outcome);
    bool isAllSent() const;

    NoIpAddressView* m_addressDialog;
    QQueue<Job> m_queue;
    Job m_current;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_reply;
    QTimer m_timer;
    QString m_pendingJob;
    Phase m_phase = Phase::Connecting;
    bool m_rated = false;
    bool m_waitCursor = false;
    Outcome m_outcome = Outcome::NotConfirmed;
    Outcome m_lastOutcome = Outcome::NotConfirmed;
    quint16 m_port = 9100;
    int m_replyTimeoutMs = 15000;
    int m_connectTimeoutMs = 15000;
    int m_stallTimeoutMs = 15000;
};
