#include "cxf/CxfWrapper.h"

#include "cxf/CxfText.h"

#include "KcProfile.h"
#include "KcUniString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "services/Customization.h"

#include <QFile>
#include <QFileInfo>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    bytes = file.readAll();
    return true;
}

} // namespace

CxfWrapper* CxfWrapper::instance()
{
    static CxfWrapper* wrapper = new CxfWrapper();
    return wrapper;
}

bool CxfWrapper::checkProfileHasCxfData(const QString& profilePath)
{
    if (!getCxfDataFromProfile(profilePath).isEmpty()) {
        return true;
    }
    os::NativeMessageBox::warning(
        nullptr, Customization::instance()->applicationName(),
        tr("This profile lacks CxF data\nand cannot be modified or optimized further."), QMessageBox::Ok);
    return false;
}

QString CxfWrapper::getCxfDataFromProfile(const QString& profilePath)
{
    KcUniStringRef path = CxfText::toEngine(profilePath);
    int status = 0;
    KcUniStringRef buffer = KcProfileGetCxfDataBuffer(path, &status);
    const QString text = status == 0 ? CxfText::fromEngine(buffer) : QString();
    CxfText::release({buffer, path});
    return text;
}

bool CxfWrapper::readCxfFile(const QString& path, QString& text)
{
    QByteArray bytes;
    if (!readWhole(path, bytes)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Unable to load file: %1").arg(path));
        return false;
    }
    text = QString::fromUtf8(bytes);
    mainLog()->info(QStringLiteral("Read in Cxf file: ") + path);
    return true;
}

KcStreamHandle CxfWrapper::openCxfStream(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CxF3 file not found: %1").arg(path));
        return nullptr;
    }
    int status = 0;
    KcStreamHandle stream = KcCxf3OpenStream(&status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Cxf3 stream open failed: %1").arg(path));
        return nullptr;
    }
    QByteArray bytes;
    if (!readWhole(path, bytes)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Cxf3 file open failed: %1").arg(path));
        closeCxfStream(stream);
        return nullptr;
    }
    const QByteArray utf8 = QString::fromUtf8(bytes).toUtf8();
    if (!KcCxf3ReadStream(stream, utf8.constData(), &status)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         tr("Error %1 while parsing Cxf3 file: %2").arg(status).arg(path));
        closeCxfStream(stream);
        return nullptr;
    }
    return stream;
}

KcStreamHandle CxfWrapper::openCxfStreamFromText(const QString& text)
{
    int status = 0;
    KcStreamHandle stream = KcCxf3OpenStream(&status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Cxf3 stream open failed: %1").arg(status));
        return nullptr;
    }
    const QByteArray utf8 = text.toUtf8();
    if (!KcCxf3ReadStream(stream, utf8.constData(), &status)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Error %1 while parsing Cxf3 stream").arg(status));
        closeCxfStream(stream);
        return nullptr;
    }
    return stream;
}

void CxfWrapper::closeCxfStream(KcStreamHandle stream)
{
    int status = 0;
    KcCxf3CloseStream(stream, &status);
}
