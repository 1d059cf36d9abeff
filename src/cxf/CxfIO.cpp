#include "cxf/CxfIO.h"

#include "logging/LogLocation.h"
#include "logging/LogStream.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

CxfIO::CxfIO(LogStream* log) : log_(log)
{
    int status = 0;
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (status == 0) {
        document_ = document;
    } else {
        KcCxf3CloseStream(document, &status);
    }
}

CxfIO::~CxfIO()
{
    if (document_) {
        int status = 0;
        KcCxf3CloseStream(document_, &status);
        document_ = nullptr;
    }
}

void CxfIO::logError(const QString& text) const
{
    if (log_) {
        log_->error(TINTORRA_LOG_LOCATION, text);
    }
}

bool CxfIO::read()
{
    if (!filePath_.isEmpty()) {
        return readFile(filePath_);
    }
    if (!fileText_.isEmpty()) {
        return readString(fileText_);
    }
    return false;
}

bool CxfIO::readFileBytes(const QString& path, QByteArray& bytes)
{
    if (!document_) {
        logError(QStringLiteral("CxF3 file must be opened first.\nfile: %1").arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logError(QStringLiteral("CxF3 file open failed.\nfile: %1").arg(path));
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool CxfIO::parse(const QByteArray& utf8, int& status)
{
    status = 0;
    return KcCxf3ReadStream(document_, utf8.constData(), &status) && status == 0;
}

bool CxfIO::readFile(const QString& path)
{
    QByteArray bytes;
    if (!readFileBytes(path, bytes)) {
        return false;
    }
    fileText_ = QString::fromUtf8(bytes);
    int status = 0;
    if (!parse(bytes, status)) {
        logError(QStringLiteral("CxF3 parse failed.\nfile: %1\nerror: %2").arg(path).arg(status));
        return false;
    }
    return true;
}

bool CxfIO::readString(const QString& text)
{
    if (!document_) {
        logError(QStringLiteral("CxF3 file must be opened first."));
        return false;
    }
    int status = 0;
    if (!parse(text.toUtf8(), status)) {
        logError(QStringLiteral("CxF3 parse failed. Error: %1").arg(status));
        return false;
    }
    fileText_ = text;
    return true;
}

QString CxfIO::writeToString()
{
    const char* text = nullptr;
    int length = 0;
    int status = 0;
    if (!KcCxf3WriteStream(document_, &text, &length, &status) || status != 0) {
        logError(QStringLiteral("CxF3 write failed. error code: %1\n error message: %2")
                     .arg(status)
                     .arg(QString::fromUtf8(text ? text : "")));
        return {};
    }
    return QString::fromUtf8(text, length);
}

bool CxfIO::write()
{
    return write(filePath_);
}

bool CxfIO::write(const QString& path)
{
    if (!document_) {
        logError(QStringLiteral("CxF3 file must be opened first.\nfile: %1\nerror: %2").arg(path).arg(0));
        return false;
    }
    const QString text = writeToString();
    if (text.isEmpty()) {
        logError(QStringLiteral("Could not get cxf stream"));
        return false;
    }
    // Written to a temporary file beside the target and renamed into place,
    // so a failure never leaves a half-written file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        logError(QStringLiteral("CxF3 file open failed.\nfile: %1").arg(path));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    if (!file.commit()) {
        logError(QStringLiteral("CxF3 file open failed.\nfile: %1").arg(path));
        return false;
    }
    return true;
}
