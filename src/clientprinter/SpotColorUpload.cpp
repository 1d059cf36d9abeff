/*
 * Uploads a spot colour in two print jobs, with the stage telling which reply is awaited. start()
 * checks the input and sends the query; the reply reaches onSent(), which may ask the user and
 * then calls define() to send the second job. Failures after the start and the final reply all end
 * in finish(). The sender is shared, so its signal is connected only while an upload runs.
 */
#include "clientprinter/SpotColorUpload.h"

#include "clientprinter/PrintSender.h"
#include "clientprinter/VCDUtil.h"
#include "widgets/NativeMessageBox.h"

#include "os/NativeMessageBox.h"

#include <QCoreApplication>

namespace {

const QString kCopyName = QStringLiteral("CSCE.txt");

bool readPercent(const QStringList& texts, QList<double>& values)
{
    if (texts.size() != 4)
        return false;
    // Values are appended as they are read, so a failure can leave a partial list; start()
    // therefore reads into a local one. The conversion uses the C locale: "12.5" is accepted,
    // "12,5" is not.
    for (const QString& text : texts) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            return false;
        values << value;
    }
    return true;
}

} // namespace

SpotColorUpload::SpotColorUpload(QObject* parent) : QObject(parent) {}

SpotColorUpload::Start SpotColorUpload::start(const QString& name, const QString& address,
                                              const QStringList& cmykPercent)
{
    if (m_stage != Stage::Idle || name.isEmpty() || address.isEmpty())
        return Start::NothingToSend;
    // The name goes into a PostScript string the printer runs.
    QString query;
    if (!VCDUtil::getInstance()->makeGetCustomColorJob(name, query))
        return Start::UnsafeName;
    QList<double> cmyk;
    if (!readPercent(cmykPercent, cmyk))
        return Start::NotNumbers;
    m_name = name;
    m_address = address;
    m_cmyk = cmyk;
    m_stage = Stage::Asking;
    connect(PrintSender::getInstance(), &PrintSender::sgDone, this, &SpotColorUpload::onSent);
    // If this send fails, sgFinished is emitted before start() returns Started.
    if (!send(query))
        finish(false, false);
    return Start::Started;
}

bool SpotColorUpload::send(const QString& job)
{
    return PrintSender::getInstance()->sendToPrinter(m_address, job, kCopyName, true);
}

void SpotColorUpload::onSent(bool confirmed)
{
    if (m_stage == Stage::Defining) {
        finish(confirmed, false);
        return;
    }
    // A confirmed query means the name exists; otherwise no question is asked. The stage stays
    // Asking while the dialog is open, so another start() is refused.
    if (confirmed && os::NativeMessageBox::question(
                         NativeMessageBox::parentFor(nullptr), QCoreApplication::applicationName(),
                         tr("%1 already exists.\nOverwite?").arg(m_name)) != QMessageBox::Yes) {
        finish(false, true);
        return;
    }
    define();
}

void SpotColorUpload::define()
{
    QString job;
    if (!VCDUtil::getInstance()->makeSetCustomColorJob(m_name, m_cmyk, job)) {
        finish(false, false);
        return;
    }
    m_stage = Stage::Defining;
    if (!send(job))
        finish(false, false);
}

void SpotColorUpload::finish(bool uploaded, bool declined)
{
    // Disconnecting and going idle come before the signal, so a receiver may start the next upload
    // from its slot.
    disconnect(PrintSender::getInstance(), &PrintSender::sgDone, this, &SpotColorUpload::onSent);
    m_stage = Stage::Idle;
    emit sgFinished(uploaded, declined);
}
