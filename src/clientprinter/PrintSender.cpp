#include "clientprinter/PrintSender.h"

#include "assets/FileUtilities.h"
#include "clientprinter/NoIpAddressView.h"
#include "clientprinter/VCDUtil.h"

#include <QApplication>
#include <QDebug>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTextCodec>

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
    case Outcome::Refused:
        return tr("The printer refused the job.");
    case Outcome::NotConfirmed:
        return tr("The printer did not confirm the job.");
    case Outcome::NotConnected:
        break;
    }
    return tr("The printer could not be reached.");
}

bool PrintSender::isPositiveReply(const QByteArray& reply)
{
    const int end = reply.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? reply : reply.left(end));
    return text.contains(QLatin1String("true")) || text == QLatin1String("0\n");
}

void PrintSender::saveToFile(const QString& text, const QString& fileName)
{
    saveBytesToFile(QTextCodec::codecForLocale()->fromUnicode(text), fileName);
}

void PrintSender::saveBytesToFile(const QByteArray& bytes, const QString& fileName)
{
    QSaveFile file(FileUtilities::instance()->userDataPath() + fileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    file.commit();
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
    m_connected = false;
    m_rated = false;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &PrintSender::on__socket_connected);
    connect(m_socket, &QTcpSocket::readyRead, this, &PrintSender::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &PrintSender::sendDone);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &PrintSender::onSocketError);
    m_timer.start(m_connectTimeoutMs);
    m_socket->connectToHost(m_current.host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void PrintSender::on__socket_connected()
{
    m_connected = true;
    m_timer.stop();
    if (m_current.replyExpected) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
    }
    m_socket->write(m_current.bytes);
    m_socket->flush();
    if (m_current.replyExpected) {
        m_timer.start(m_replyTimeoutMs);
        return;
    }
    m_outcome = Outcome::Confirmed;
    m_rated = true;
    m_socket->disconnectFromHost();
}

void PrintSender::onReadyRead()
{
    m_reply += m_socket->readAll();
    if (m_current.replyExpected && !m_rated && m_reply.contains('\n'))
        readReply();
}

void PrintSender::onTimedOut()
{
    if (!m_connected) {
        finishJob(Outcome::NotConnected);
        return;
    }
    readReply();
}

// An answer is rated once: at its newline, at the close or at the time-out.
void PrintSender::readReply()
{
    if (m_rated)
        return;
    m_rated = true;
    m_timer.stop();
    qDebug().noquote() << "Printer reply:" << QString::fromUtf8(m_reply);
    m_outcome = m_reply.isEmpty()          ? Outcome::NotConfirmed
                : isPositiveReply(m_reply) ? Outcome::Confirmed
                                           : Outcome::Refused;
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->disconnectFromHost();
    else
        finishJob(m_outcome);
}

void PrintSender::sendDone()
{
    if (!m_socket)
        return;
    if (!m_rated) {
        m_reply += m_socket->readAll();
        readReply();
        return;
    }
    finishJob(m_outcome);
}

void PrintSender::onSocketError()
{
    if (!m_socket)
        return;
    if (!m_connected) {
        finishJob(Outcome::NotConnected);
        return;
    }
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        if (!m_rated)
            readReply();
        return;
    }
    // A job that needs no answer is sent only when the connection closes cleanly.
    if (!m_current.replyExpected)
        m_outcome = Outcome::NotConfirmed;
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
    emit sgDone(outcome == Outcome::Confirmed);
    startNextJob();
}
