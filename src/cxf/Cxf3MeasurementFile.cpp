#include "cxf/Cxf3MeasurementFile.h"

#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"

#include "KcCxf3.h"
#include "KcUniString.h"
#include "logging/ColorToolsLogger.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"

#include <QFileInfo>

namespace {

LogStream* colorLog()
{
    // The logger registers its channels when first made.
    KcCT::ColorToolsLogger::instance();
    return KcCT::ColorToolsLogger::stream(0);
}

// The version stamp of a profile's CxF data; false, after logging, when the
// engine cannot tell it.
bool profileVersion(KcStreamHandle stream, int& version)
{
    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    KcUniStringRef number = nullptr;
    int status = 0;
    const bool found = KcCxf3ProfileGetVersionInfo(stream, &creator, &application, &number, &status);
    if (found) {
        version = CxfVersions::cxfVersionFromAppInfo(
            CxfText::fromEngine(creator), CxfText::fromEngine(application), CxfText::fromEngine(number));
    } else {
        colorLog()->error(TINTORRA_LOG_LOCATION,
                          QStringLiteral("KcCxf3ProfileGetVersionInfo() failed, error = %1.").arg(status));
    }
    CxfText::release({creator, application, number});
    return found;
}

Cxf3MeasurementFile* measurementFileOfVersion(int version)
{
    if (version == 2) {
        return new Cxf3MeasurementFile(colorLog());
    }
    if (version == 3) {
        return new Cxf3MeasurementFile1_1(colorLog());
    }
    return nullptr;
}

} // namespace

Cxf3MeasurementFile::Cxf3MeasurementFile(LogStream* log) : CxfIO(log) {}

bool Cxf3MeasurementFile::conditionObjectTypeName(int, const QString&, QString&) const
{
    return false;
}

QString Cxf3MeasurementFile::conditionObjectTypeName(int condition, const QString& baseName) const
{
    QString name;
    return conditionObjectTypeName(condition, baseName, name) ? name : QString();
}

Cxf3MeasurementFile* openMeasurementFileFromProfile(const QString& profilePath, int& version)
{
    KcUniStringRef path = CxfText::toEngine(profilePath);
    int status = 0;
    KcStreamHandle stream = KcCxf3ProfileOpenStream(path, &status);
    KcUniStringRelease(path);
    if (status != 0 || !stream) {
        colorLog()->error(TINTORRA_LOG_LOCATION,
                          QStringLiteral("KcCxf3ProfileOpenStream() failed, error = %1.").arg(status));
        return nullptr;
    }
    int found = 0;
    Cxf3MeasurementFile* file = nullptr;
    if (profileVersion(stream, found)) {
        version = found;
        file = measurementFileOfVersion(found);
    }
    if (file) {
        file->setName(QFileInfo(profilePath).completeBaseName());
        KcUniStringRef text = nullptr;
        if (KcCxf3ProfileGetCxfData(stream, &text, &status)) {
            file->setFileText(CxfText::fromEngine(text));
        }
        KcUniStringRelease(text);
    }
    // Closed on every path, the version failure included.
    KcCxf3CloseStream(stream, &status);
    return file;
}
