#include "clientprinter/PrintSender.h"

#include "assets/FileUtilities.h"
#include "clientprinter/NoIpAddressView.h"
#include "clientprinter/VCDUtil.h"
#include "os/CheckedFileWriter.h"

#include <QApplication>
#include <QDebug>
#include <QTcpSocket>
#include <QTextCodec>

namespace {

// A reply longer than this shows in the log by its first part and its size.
constexpr int kLoggedReplyBytes = 1024;

} // namespace

PrintSender* PrintSender::getInstance()
{
    static PrintSender* instance = new PrintSender();
    return instance;
}

PrintSender::PrintSender() : m_addressDialog(new NoIpAddressView())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PrintSender::onTimedOut);
    connect(m_addressDialog, &NoIpAddressView::sgBtnOkClicked, this, &PrintSender::sendToPrinterNew);
}

PrintSender::~PrintSender()
{
    if (m_socket)
        m_socket->abort();
    delete m_addressDialog;
}

QString PrintSender::confirmedAddress() const
{
    return m_addressDialog->getIPAddress();
}

QString PrintSender::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Confirmed:
        return tr("The printer confirmed the job.");
    case Outcome::Sent:
        return tr("The job was sent to the printer.");
    case Outcome::NotTaken:
        return tr("The printer closed the connection before it took the whole job.");
    case Outcome::Refused:
        return tr("The printer refused the job.");
    case Outcome::NotConfirmed:
        return tr("The printer did not confirm the job.");
    case Outcome::Stalled:
        return tr("The printer stopped taking the job.");
    case Outcome::NotConnected:
        break;
    }
    return tr("The printer could not be reached.");
}

// The printer's procedures answer with PostScript's ==, which writes the result on a line of its own:
// "true" for a call that did what it was asked. A "true" inside other text (an error message naming the
// value, say) is no such answer.
bool PrintSender::isPositiveReply(const QByteArray& reply)
{
    const int end = reply.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? reply : reply.left(end));
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    return text == QLatin1String("0\n") || (lineEnd >= 0 && (text.left(lineEnd) == QLatin1String("true") ||
                                                             text.left(lineEnd) == QLatin1String("true\r")));
}

void PrintSender::saveToFile(const QString& text, const QString& fileName)
{
    saveBytesToFile(QTextCodec::codecForLocale()->fromUnicode(text), fileName);
}

void PrintSender::saveBytesToFile(const QByteArray& bytes, const QString& fileName)
{
    // The copy may be the first file the program keeps for this user: its folder is made first.
    const QString folder = FileUtilities::instance()->userDataPath();
    const QString path = folder + fileName;
    QString reason = QStringLiteral("its folder cannot be made");
    if (!FileUtilities::instance()->ensureFolderExists(folder) ||
        !os::CheckedFileWriter::writeFile(path, bytes, &reason))
        qWarning().noquote() << "The copy of the job could not be kept in" << path << ':' << reason;
}

bool PrintSender::sendToPrinter(QString host, const QString& postscript, const QString& copyName,
                                bool replyExpected)
{
    saveToFile(postscript, copyName);
    if (host.isEmpty())
        host = confirmedAddress();
    if (host.isEmpty()) {
        m_pendingJob = postscript;
        m_addressDialog->show();
        return false;
    }
    m_queue.enqueue(
        {host, postscript.toLatin1() + VCDUtil::getInstance()->getExitCode().toLatin1(), replyExpected});
    if (!m_socket)
        startNextJob();
    return true;
}

void PrintSender::sendToPrinterNew(QString ip, QString)
{
    m_addressDialog->hide();
    const QString job = m_pendingJob;
    m_pendingJob.clear();
    sendToPrinter(ip, job, QStringLiteral("NoIP.txt"), true);
}

void PrintSender::startNextJob()
{
    if (m_queue.isEmpty())
        return;
    m_current = m_queue.dequeue();
    m_reply.clear();
    m_phase = Phase::Connecting;
    m_rated = false;
    m_socket = new QTcpSocket(this);
    // Qt reads no more than a reply may hold; a printer that streams on fills no memory.
    m_socket->setReadBufferSize(replyLimit);
    connect(m_socket, &QTcpSocket::connected, this, &PrintSender::on__socket_connected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &PrintSender::onBytesWritten);
    connect(m_socket, &QTcpSocket::readyRead, this, &PrintSender::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &PrintSender::sendDone);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &PrintSender::onSocketError);
    m_timer.start(m_connectTimeoutMs);
    m_socket->connectToHost(m_current.host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void PrintSender::on__socket_connected()
{
    m_phase = Phase::Sending;
    if (m_current.replyExpected) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
    }
    // The stall time runs while the printer takes the job and starts again with each piece it takes.
    m_timer.start(m_stallTimeoutMs);
    m_socket->write(m_current.bytes);
    m_socket->flush();
    // A printer that closes while the job goes has ended the job already (onSocketError).
    if (!m_socket)
        return;
    if (m_current.replyExpected) {
        onBytesWritten();
        return;
    }
    // No answer comes: the job counts as sent once its last byte has gone and the connection has closed
    // without an error (sendDone); a printer that closes first has not taken it (onSocketError).
    m_outcome = Outcome::Sent;
    m_rated = true;
    m_socket->disconnectFromHost();
}

bool PrintSender::isAllSent() const
{
    return m_socket && m_phase != Phase::Connecting && m_socket->bytesToWrite() == 0;
}

void PrintSender::onBytesWritten()
{
    if (!m_socket || m_phase != Phase::Sending)
        return;
    if (m_socket->bytesToWrite() > 0) {
        m_timer.start(m_stallTimeoutMs);
        return;
    }
    if (m_current.replyExpected && !m_rated) {
        m_phase = Phase::AwaitingReply;
        m_timer.start(m_replyTimeoutMs);
    }
}

void PrintSender::onReadyRead()
{
    const QByteArray bytes = m_socket->read(replyLimit - m_reply.size());
    if (!m_current.replyExpected || m_rated)
        return;
    m_reply += bytes;
    if (m_reply.contains('\n') || m_reply.size() >= replyLimit)
        readReply();
}

void PrintSender::onTimedOut()
{
    switch (m_phase) {
    case Phase::Connecting:
        finishJob(Outcome::NotConnected);
        return;
    case Phase::Sending:
        qWarning().noquote() << "The printer took no part of the job for" << m_stallTimeoutMs
                             << "ms; job ended";
        finishJob(Outcome::Stalled);
        return;
    case Phase::AwaitingReply:
        readReply();
        return;
    }
}

// An answer is rated once: at its newline, at its size limit, at the close or at the time-out.
void PrintSender::readReply()
{
    if (m_rated)
        return;
    m_rated = true;
    m_timer.stop();
    qDebug().noquote() << "Printer reply:" << QString::fromUtf8(m_reply.left(kLoggedReplyBytes))
                       << (m_reply.size() > kLoggedReplyBytes
                               ? QStringLiteral("(%1 bytes)").arg(m_reply.size())
                               : QString());
    m_outcome = m_reply.isEmpty()          ? Outcome::NotConfirmed
                : isPositiveReply(m_reply) ? Outcome::Confirmed
                                           : Outcome::Refused;
    if (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() == 0)
        m_socket->disconnectFromHost();
    else
        finishJob(m_outcome);
}

void PrintSender::sendDone()
{
    if (!m_socket)
        return;
    if (!m_rated) {
        m_reply += m_socket->read(replyLimit - m_reply.size());
        readReply();
        return;
    }
    finishJob(m_outcome);
}

void PrintSender::onSocketError()
{
    if (!m_socket)
        return;
    if (m_phase == Phase::Connecting) {
        finishJob(Outcome::NotConnected);
        return;
    }
    // A printer that closes before the last byte of the job has gone did not take it, whatever it said.
    // A job needing no answer whose every byte has gone is sent, however the printer closes after it.
    if (!isAllSent() || !m_current.replyExpected) {
        m_rated = true;
        const bool closed = m_socket->error() == QAbstractSocket::RemoteHostClosedError;
        finishJob(isAllSent() && closed ? Outcome::Sent : Outcome::NotTaken);
        return;
    }
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        if (!m_rated)
            readReply();
        return;
    }
    if (!m_rated)
        m_outcome = Outcome::NotConfirmed;
    m_rated = true;
    finishJob(m_outcome);
}

void PrintSender::finishJob(Outcome outcome)
{
    if (!m_socket)
        return;
    m_timer.stop();
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    m_lastOutcome = outcome;
    emit sgDone(outcome == Outcome::Confirmed || outcome == Outcome::Sent);
    startNextJob();
}
