/*
 * Decides which CGATS dialect a file has and creates the object that reads or writes it. For
 * reading, the dialect is sniffed from the file and stored in the options; for writing, the
 * options already name it and only the target is checked. Both ways end in
 * createCgatsFileForVersion, and the caller then loads or saves with the object it gets. The
 * remaining functions repair CR line ends and map dialects and reference kinds to choices in the
 * interface.
 */
#include "cgats/CGATSVersion.h"
#include "cgats/CGATSPalvixCIELabFile.h"
#include "cgats/CGATSPalvixCustomFile.h"
#include "cgats/CGATSPalvixSpectralFile.h"
#include "cgats/CGATSTessaly5CIELabFile.h"
#include "cgats/CGATSTessaly5SpectralFile.h"

#include "cgats/CGATSIT8CIELabFile.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVJXCIELabFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "records/charts/ChartEnvironment.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(location, message);
}

} // namespace

// Reads on from the current position and leaves the device after the deciding line. The first line
// with a known mark wins, and within a line the order of the tests decides.
int sniffCgatsVersion(QIODevice& device)
{
    while (!device.atEnd()) {
        const QString line = QString::fromUtf8(device.readLine());
        auto has = [&line](const char* word) {
            return line.contains(QLatin1String(word), Qt::CaseInsensitive);
        };
        // This also matches BEGIN_DATA_FORMAT. Stopping here keeps words in the data rows from
        // being taken for marks, and a file that gets this far without one counts as Palvix
        // spectral.
        if (line.startsWith(QLatin1String("BEGIN_DATA"), Qt::CaseInsensitive))
            return kCGATSVersionPalvixSpectral;
        if (has("IS12642") || has("VELM"))
            return kCGATSVersionTessaly5Spectral;
        if (has("IT8.7/1") || has("IT8.7/2"))
            return kCGATSVersionIT8;
        if (line.startsWith(QLatin1String("VJX")))
            return kCGATSVersionVJX;
    }
    return kCGATSVersionUnknown;
}

CGATSFile* createCgatsFileForVersion(CGATSOptionsInfo& options)
{
    // The replacement is written back, so the caller sees the dialect really used. A file that
    // sniffing did not recognise therefore gets the custom reader.
    if (options.SelectedCGATSVersion == kCGATSVersionUnknown)
        options.SelectedCGATSVersion = kCGATSVersionPalvixCustom;
    switch (options.SelectedCGATSVersion) {
    case kCGATSVersionPalvixSpectral:
        return new CGATSPalvixSpectralFile();
    case kCGATSVersionPalvixCIELab:
        return new CGATSPalvixCIELabFile();
    case kCGATSVersionPalvixCustom: {
        auto* file = new CGATSPalvixCustomFile();
        // Of these classes only the custom one is handed the options here.
        file->setOptions(options);
        return file;
    }
    case kCGATSVersionTessaly5Spectral:
        return new CGATSTessaly5SpectralFile();
    case kCGATSVersionTessaly5CIELab:
        return new CGATSTessaly5CIELabFile();
    case kCGATSVersionIT8:
        return new CGATSIT8CIELabFile();
    case kCGATSVersionVJX:
        return new CGATSVJXCIELabFile();
    default:
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Unknown CGATS version %1.").arg(options.SelectedCGATSVersion));
        return nullptr;
    }
}

CGATSFile* openCgatsFileForReading(const QString& path, CGATSOptionsInfo& options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error opening file: %1").arg(path));
        return nullptr;
    }
    options.SelectedCGATSVersion = sniffCgatsVersion(file);
    file.close();
    return createCgatsFileForVersion(options);
}

CGATSFile* openCgatsFileForWriting(const QString& path, CGATSOptionsInfo& options)
{
    // The check is made on the name that includes the condition, since that is the file a
    // measurement save writes. A file that does not exist yet needs only a writable folder.
    // Nothing is reserved, so the later save can still fail.
    const QFileInfo target(CGATSFile::conditionFilePath(path, options.SelectedMeasurementCondition));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir() || !folder.isWritable() || (target.exists() && !target.isWritable())) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error opening file for writing: %1").arg(path));
        return nullptr;
    }
    return createCgatsFileForVersion(options);
}

QString upgradeCgatsLineEndings(const QString& path, const QString& folder)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to open file: %1").arg(path));
        return QString();
    }
    const QByteArray bytes = source.readAll();
    source.close();
    QByteArray copy;
    copy.reserve(bytes.size());
    // Expects CR alone as line end, since a CR LF pair would come out as two line feeds. A run of
    // CRs gives one line feed and a CR at the very end gives none: "A\r\rB\r" becomes "A\nB".
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\r')
            copy += bytes.at(i);
        else if (i + 1 < bytes.size() && bytes.at(i + 1) != '\r')
            copy += '\n';
    }
    // The copy keeps the file name, so folder must not be the one the source is in, or the source
    // would be overwritten.
    const QString copyPath = QDir(folder).filePath(QFileInfo(path).fileName());
    QString reason;
    if (!os::CheckedFileWriter::writeFile(copyPath, copy, &reason)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Unable to write to file: %1 (%2)").arg(copyPath, reason));
        return QString();
    }
    return copyPath;
}

bool withUpgradedCgatsLineEndings(const QString& path, const std::function<void(const QString& copy)>& use)
{
    const QTemporaryDir folder;
    // The folder is deleted when this function returns, so use must finish with the copy before it
    // returns and must not keep its path. The result true says that use was called, not that it
    // succeeded.
    const QString copy = folder.isValid() ? upgradeCgatsLineEndings(path, folder.path()) : QString();
    if (copy.isEmpty())
        return false;
    use(copy);
    return true;
}

QMap<int, QString> cgatsSaveFilters(bool labPresent, bool spectralPresent)
{
    // Workflow type 18 is offered the custom dialect alone. The keys are the eCGATSVersion
    // numbers, and spectra alone are enough for the CIELab choices.
    const bool all = ChartEnvironment::current()->workflowType() != 18;
    QMap<int, QString> filters;
    if (all && spectralPresent)
        filters.insert(0, QCoreApplication::translate("CGATSWrapper", "Palvix CGATS Spectral (*.txt)"));
    if (all && (labPresent || spectralPresent))
        filters.insert(1, QCoreApplication::translate("CGATSWrapper", "Palvix CGATS CIELab (*.txt)"));
    filters.insert(2, QCoreApplication::translate("CGATSWrapper", "Palvix CGATS Custom (*.txt)"));
    if (all && spectralPresent)
        filters.insert(3, QCoreApplication::translate("CGATSWrapper", "Tessaly5 CGATS Spectral (*.txt)"));
    if (all && (labPresent || spectralPresent))
        filters.insert(4, QCoreApplication::translate("CGATSWrapper", "Tessaly5 CGATS CIELab (*.txt)"));
    return filters;
}

int cgatsTargetTypeOfReferenceKind(int referenceKind)
{
    // Kinds 2 to 17 map to 0 to 15, so the VJX kinds 15, 16 and 17 become 13, 14 and 15.
    return referenceKind >= 2 && referenceKind <= 17 ? referenceKind - 2 : -1;
}
