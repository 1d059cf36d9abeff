#include "clientprinter/CStralePrintCMYKImage.h"

#include "clientprinter/PrintSender.h"
#include "clientprinter/VCDUtil.h"
#include "os/CheckedFileWriter.h"
#include "workflow/WorkflowModel.h"

#include <QFile>

namespace {

constexpr int kProfileOptimization = 7;
constexpr int kClientPrinterProfile = 22;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The prologs are resources of the job templates, registered with them.
CStralePrintCMYKImage::CStralePrintCMYKImage()
{
    VCDUtil::getInstance();
}

QString CStralePrintCMYKImage::prologResource(int workflowType)
{
    const bool noColorManagement =
        workflowType == kProfileOptimization || workflowType == kClientPrinterProfile;
    return noColorManagement ? QStringLiteral(":/text/NoColorManagement.ps")
                             : QStringLiteral(":/text/SetColorCorrection.ps");
}

// The prolog and the page are joined as bytes, so the page's own bytes reach the printer unchanged.
bool CStralePrintCMYKImage::writePostScriptPage(CTiffImage& image)
{
    if (!CPrintCMYKImage::writePostScriptPage(image))
        return false;
    const QByteArray page = readAll(postScriptFile());
    const QByteArray prolog = readAll(prologResource(toInt(WorkflowModel::workflowType())));
    if (page.isEmpty() || prolog.isEmpty())
        return false;
    const QByteArray joined = prolog + page;
    if (!os::CheckedFileWriter::writeFile(postScriptFile(), joined))
        return false;
    PrintSender::getInstance()->saveBytesToFile(joined, QStringLiteral("ColorManagement.txt"));
    return true;
}
