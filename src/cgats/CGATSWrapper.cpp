/*
 * Loads and saves charts as CGATS files and keeps the user's options in an INI file. A load picks
 * the dialect from the first line of the file, a save from the filter chosen in the file dialog.
 * Either way createFile makes the matching object, which m_file owns until the next load or save
 * replaces it or the wrapper is destroyed. Loading has one extra path: a file whose lines end in
 * CR alone is loaded again from a repaired copy.
 */
#include "cgats/CGATSWrapper.h"

#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsDialog.h"
#include "cgats/CGATSVersion.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/ModalAnswerer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Falls back to the application's own name when there is no customization. The name decides where
// the options are stored, so loadOptions and storeOptions must both use it to find the same file.
QString settingsOrganisation()
{
    const Customization* customization = Customization::instance();
    return customization ? customization->applicationName() : QCoreApplication::applicationName();
}

} // namespace

CGATSWrapper::CGATSWrapper() = default;

CGATSWrapper::~CGATSWrapper()
{
    delete m_file;
}

// Takes ownership of file and deletes the one held before, so pointers to the old object end here.
// Passing the object already held would leave m_file pointing to deleted memory; null just clears
// it.
void CGATSWrapper::replaceFile(CGATSFile* file)
{
    delete m_file;
    m_file = file;
}

// Looks at the first line only, unlike sniffCgatsVersion. Whatever lacks VELM there, an empty file
// included, counts as Palvix spectral, so the unknown version means just that the file could not
// be opened.
int CGATSWrapper::sniffFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
        return kCGATSVersionUnknown;
    }
    const QString first = QString::fromUtf8(file.readLine());
    return first.contains(QLatin1String("VELM"), Qt::CaseInsensitive) ? kCGATSVersionTessaly5Spectral
                                                                      : kCGATSVersionPalvixSpectral;
}

CGATSFile* CGATSWrapper::createFile(CGATSOptionsInfo& options)
{
    // Lets through dialects 0 to 4 only; the IT8 and VJX reference formats are refused. Unknown is
    // refused too, so the switch to the custom dialect in createCgatsFileForVersion never happens
    // from here.
    if (options.SelectedCGATSVersion < kCGATSVersionPalvixSpectral ||
        options.SelectedCGATSVersion > kCGATSVersionTessaly5CIELab) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Internal error: unknown CGATS version %1.").arg(options.SelectedCGATSVersion));
        return nullptr;
    }
    return createCgatsFileForVersion(options);
}

int CGATSWrapper::load(const QString& path, TestChartInfo& chart)
{
    mainLog()->info(QStringLiteral("loading CGATS file: %1").arg(path));
    // The old object goes first, so after a failed load m_file is null or belongs to this load,
    // never to an earlier one.
    replaceFile(nullptr);
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = sniffFirstLine(path);
    if (options.SelectedCGATSVersion == kCGATSVersionUnknown)
        return CGATSFile::kError;
    replaceFile(createFile(options));
    if (!m_file)
        return CGATSFile::kError;
    const int status = m_file->load(path, chart, nullptr);
    if (status != CGATSFile::kCarriageReturnsOnly)
        return status;
    // Stays kError when no copy could be made, because the lambda is then not called. The copy is
    // loaded by the same m_file object and tried once; whatever status it gives is returned.
    int repaired = CGATSFile::kError;
    withUpgradedCgatsLineEndings(path,
                                 [&](const QString& copy) { repaired = m_file->load(copy, chart, nullptr); });
    return repaired;
}

bool CGATSWrapper::saveWithFilter(const QString& path, TestChartInfo& chart, const QString& filter)
{
    replaceFile(nullptr);
    CGATSOptionsInfo options;
    if (filter.contains(QLatin1String("Tessaly5 CGATS"), Qt::CaseInsensitive)) {
        options.SelectedCGATSVersion = kCGATSVersionTessaly5Spectral;
    } else if (filter.contains(QLatin1String("Custom"), Qt::CaseInsensitive)) {
        options.SelectedCGATSVersion = kCGATSVersionPalvixCustom;
        // Takes back one override cursor, such as a wait cursor, before the dialog waits for the
        // user.
        QApplication::restoreOverrideCursor();
        CGATSOptionsDialog dialog(chart, options, Utilities::boxParent());
        // Cancelling returns true although nothing is written, so the caller does not take it for
        // a failed save.
        if (ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); }) !=
            QDialog::Accepted)
            return true;
        // Changes the chart itself, before it is known whether the save will succeed. The options
        // are copied out because the dialog ends with this block.
        dialog.applyTo(chart);
        options = dialog.options();
    }
    replaceFile(createFile(options));
    // When createFile refused the dialect, m_file is null and the result is false.
    return m_file && m_file->save(path, chart);
}

// Each key that is missing takes the default given here, so a first run starts with the custom
// dialect, condition -1, and ids, names, device values and spectrum switched on. The numbers are
// not checked for range here; createFile checks the dialect later.
void CGATSWrapper::loadOptions(CGATSOptionsInfo& options)
{
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, settingsOrganisation(),
                      QStringLiteral("CGATS_OPTIONS"));
    options.SelectedCGATSVersion = s.value(QStringLiteral("SelectedCGATSVersion"), 2).toInt();
    options.SelectedMeasurementCondition =
        s.value(QStringLiteral("SelectedMeasurementCondition"), -1).toInt();
    options.Use0_1Scale = s.value(QStringLiteral("Use0_1Scale"), true).toBool();
    options.Use380_730Range = s.value(QStringLiteral("Use380_730Range"), true).toBool();
    options.UsePeriodSeparator = s.value(QStringLiteral("UsePeriodSeparator"), true).toBool();
    options.WriteSampleID = s.value(QStringLiteral("WriteSampleID"), true).toBool();
    options.WriteSAMPLE_NAME = s.value(QStringLiteral("WriteSAMPLE_NAME"), true).toBool();
    options.WriteSAMPLE_NAMELocationCode =
        s.value(QStringLiteral("WriteSAMPLE_NAMELocationCode"), true).toBool();
    options.WriteInkColorValues = s.value(QStringLiteral("WriteInkColorValues"), true).toBool();
    options.WriteSpectrum = s.value(QStringLiteral("WriteSpectrum"), true).toBool();
    options.WriteLab = s.value(QStringLiteral("WriteLab"), false).toBool();
    options.WriteLch = s.value(QStringLiteral("WriteLch"), false).toBool();
    options.WritexyY = s.value(QStringLiteral("WritexyY"), false).toBool();
    options.WriteXYZ = s.value(QStringLiteral("WriteXYZ"), false).toBool();
    options.WriteDensity = s.value(QStringLiteral("WriteDensity"), false).toBool();
    options.WriteMinusPaper = s.value(QStringLiteral("WriteMinusPaper"), false).toBool();
}

// Writes the same keys that loadOptions reads. A new option needs a line in both, and a key
// renamed in only one of them would make the stored value fall back to its default.
void CGATSWrapper::storeOptions(const CGATSOptionsInfo& options)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, settingsOrganisation(),
                QStringLiteral("CGATS_OPTIONS"));
    s.setValue(QStringLiteral("SelectedCGATSVersion"), options.SelectedCGATSVersion);
    s.setValue(QStringLiteral("SelectedMeasurementCondition"), options.SelectedMeasurementCondition);
    s.setValue(QStringLiteral("Use0_1Scale"), options.Use0_1Scale);
    s.setValue(QStringLiteral("Use380_730Range"), options.Use380_730Range);
    s.setValue(QStringLiteral("UsePeriodSeparator"), options.UsePeriodSeparator);
    s.setValue(QStringLiteral("WriteSampleID"), options.WriteSampleID);
    s.setValue(QStringLiteral("WriteSAMPLE_NAME"), options.WriteSAMPLE_NAME);
    s.setValue(QStringLiteral("WriteSAMPLE_NAMELocationCode"), options.WriteSAMPLE_NAMELocationCode);
    s.setValue(QStringLiteral("WriteInkColorValues"), options.WriteInkColorValues);
    s.setValue(QStringLiteral("WriteSpectrum"), options.WriteSpectrum);
    s.setValue(QStringLiteral("WriteLab"), options.WriteLab);
    s.setValue(QStringLiteral("WriteLch"), options.WriteLch);
    s.setValue(QStringLiteral("WritexyY"), options.WritexyY);
    s.setValue(QStringLiteral("WriteXYZ"), options.WriteXYZ);
    s.setValue(QStringLiteral("WriteDensity"), options.WriteDensity);
    s.setValue(QStringLiteral("WriteMinusPaper"), options.WriteMinusPaper);
}
