/*
 * Reads colours from CxF groups and turns them into patches with targets in a profile's device
 * space. readMeasurementsFromCxfFile opens the file, takes each group's spectral or else Lab
 * colours and sends them through colorsToDeviceFromKcColorRef, which builds one patch per colour.
 * The vectors passed along only borrow the engine handles, so release comes after conversion. A
 * colour that cannot be converted costs just that colour, while an engine error discards the whole
 * file. selectMeasurementDataType stands apart and lets the user pick one group by name.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/CxfIO.h"
#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/ComboPickerDialog.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>
#include <memory>

namespace {

// Engine colour space codes. ColorValue::colorSpace() is compared with the Lab code too, and
// hasSpectralData tests for the same 12.
constexpr int kSpectralSpace = 12;
constexpr int kLabSpace = 1;
constexpr int kD50 = 1;
constexpr int kTwoDegrees = 0;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The patch's target in the profile's device space, added after the Lab
// value (itself added after the spectrum for a spectral colour); raises the
// reason when the colour cannot be converted.
void addDeviceTargets(KcCT::Patch& patch, KcCT::ColorValue& value, const QString& profilePath)
{
    KcCT::ColorValue* current = &value;
    KcCT::SpectralColorValue* spectrum = nullptr;
    if (value.asSpectral(spectrum)) {
        // The conversion works on a copy brought to the engine's range, with the calibration
        // standard kept, so the spectral target already in the patch is not altered.
        KcCT::SpectralColorValue standard;
        if (!spectrum->copyTo(standard, KcCT::SpectralColorValue::engineRange(),
                              spectrum->calibrationStandard())) {
            throw Exception(QStringLiteral("Conversion of spectral to standard range failed."));
        }
        auto lab = std::make_unique<KcCT::LabColorValue>();
        if (!standard.convertTo(*lab, kD50, kTwoDegrees)) {
            throw Exception(QStringLiteral("Convert Spectral-to-Lab failed"));
        }
        // current is set before release(), which empties lab; the raw pointer is still needed
        // below to reach the device space. A failed conversion throws while lab still owns the
        // value and frees it.
        current = lab.get();
        patch.addTargetColor(lab.release());
    }
    KcCT::LabColorValue* lab = nullptr;
    if (current->colorSpace() != kLabSpace || !current->asLab(lab)) {
        throw Exception(QStringLiteral("Unsupported colorspace %1").arg(current->colorSpace()));
    }
    KcCT::ColorValue* device = nullptr;
    if (!lab->convertToDevice(profilePath, device) || !device) {
        throw Exception(QStringLiteral("Convert Lab-to-device failed"));
    }
    patch.addTargetColor(device);
}

// The colours of one group in its spectral, else its Lab space; an empty
// list when the group holds neither. Raises when the document cannot say.
QVector<KcColorRef> groupColors(KcStreamHandle document, const QString& group, KcColorRef*& owned, int& count,
                                const QString& failure)
{
    KcUniStringRef name = CxfText::toEngine(group);
    int spaceCount = 0;
    int status = 0;
    int* spaces = KcCxf3GetColorSpacesForGroupID(document, name, &spaceCount, &status);
    // Both flags are read before the array is freed. It is handed back with std::free, so delete[]
    // must not be used on it.
    const bool spectral = CxfWrapper::hasColorSpace(spaces, spaceCount, kSpectralSpace);
    const bool lab = CxfWrapper::hasColorSpace(spaces, spaceCount, kLabSpace);
    std::free(spaces);
    if (status != 0) {
        KcUniStringRelease(name);
        throw Exception(failure.arg(status));
    }
    if (!spectral && !lab) {
        KcUniStringRelease(name);
        return {};
    }
    // Spectral wins when a group holds both, so a colour stored in both forms is not imported
    // twice.
    owned =
        KcCxf3GetColorsByColorSpace(document, name, spectral ? kSpectralSpace : kLabSpace, &count, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        throw Exception(failure.arg(status));
    }
    // Copies the handles, not the colours: owned must stay unreleased while the vector is in use,
    // and the caller releases it.
    return QVector<KcColorRef>(owned, owned + count);
}

} // namespace

// Appends to colors, keeping what is there, and leaves it alone on an error. A group without
// colours succeeds and adds nothing.
bool CxfWrapper::readMeasurementColors(KcStreamHandle document, QVector<KcColorRef>& colors)
{
    KcUniStringRef name = CxfText::toEngine(kMeasurementGroup);
    int count = 0;
    int status = 0;
    KcColorRef* read = KcCxf3GetColors(document, name, &count, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error %1 reading Measurement colors from CxF3 file.").arg(status));
        return false;
    }
    // The handles become the caller's; only the array is freed here.
    for (int i = 0; i < count; ++i) {
        colors.append(read[i]);
    }
    std::free(read);
    return true;
}

// Returns true even when colours were ignored, and appends only those that converted: if the
// second of three fails, two patches are added, so a patch's position need not match its colour's
// index.
bool CxfWrapper::colorsToDeviceFromKcColorRef(const QVector<KcColorRef>& colors, const QString& profilePath,
                                              KcCT::PatchList_t& patches)
{
    for (int i = 0; i < colors.size(); ++i) {
        KcCT::ColorValue* value = KcCT::ColorValue::colorValueFactory(colors.at(i));
        if (!value) {
            mainLog()->info(QStringLiteral("CxfWrapper::colorsToDeviceFromKcColorRef(): no colour; color %1 "
                                           "ignored.")
                                .arg(i));
            continue;
        }
        KcCT::Patch patch;
        patch.addTargetColor(value);
        try {
            addDeviceTargets(patch, *value, profilePath);
            patches.append(patch);
        } catch (const Exception& e) {
            mainLog()->info(QStringLiteral("CxfWrapper::colorsToDeviceFromKcColorRef(): ") +
                            QString::fromUtf8(e.what()) + QStringLiteral("; color %1 ignored.").arg(i));
        }
    }
    return true;
}

bool CxfWrapper::colorsToDeviceFromColorArray(const KcColorRef* colors, int count, const QString& profilePath,
                                              KcCT::PatchList_t& patches)
{
    // A negative count becomes 0, so the range is empty and the call succeeds with no patches
    // added.
    return colorsToDeviceFromKcColorRef(QVector<KcColorRef>(colors, colors + std::max(count, 0)), profilePath,
                                        patches);
}

bool CxfWrapper::readMeasurementsFromCxfFile(const QString& profilePath, const QString& cxfPath,
                                             KcCT::PatchList_t& patches)
{
    KcStreamHandle document = nullptr;
    KcCT::PatchList_t read;
    bool done = false;
    try {
        if (!QFileInfo::exists(cxfPath)) {
            throw Exception(
                QStringLiteral("%1 -> CxF3 file not found: '%2'").arg(TINTORRA_LOG_LOCATION, cxfPath));
        }
        document = openCxfStream(cxfPath);
        if (!document) {
            throw Exception(
                QStringLiteral("%1 -> Cxf3 stream open failed: '%2'").arg(TINTORRA_LOG_LOCATION, cxfPath));
        }
        // arg() with two strings fills %1 and %2 together and leaves %3 for the later arg(status):
        // status 5 gives "Error 5 reading".
        const QString failure =
            QStringLiteral("%1 -> Error %3 reading Measurement colors from CxF3 file '%2'.")
                .arg(TINTORRA_LOG_LOCATION, cxfPath);
        QStringList groups;
        int status = 0;
        if (!CxfHelpers::groupNames(document, groups, status)) {
            throw Exception(failure.arg(status));
        }
        for (const QString& group : groups) {
            KcColorRef* owned = nullptr;
            int count = 0;
            // colors borrows the handles held in owned, so they are released after the conversion.
            // A group with neither space leaves owned null and count at 0 and adds no patches.
            const QVector<KcColorRef> colors = groupColors(document, group, owned, count, failure);
            const bool converted = colorsToDeviceFromKcColorRef(colors, profilePath, read);
            KcReleaseChart(owned, count);
            if (!converted) {
                throw Exception(
                    QStringLiteral("%1 -> Error %2 converting Measurement colors from CxF3 file '%3'.")
                        .arg(TINTORRA_LOG_LOCATION)
                        .arg(1)
                        .arg(cxfPath));
            }
        }
        done = true;
    } catch (const Exception& e) {
        const QString text = QString::fromUtf8(e.what());
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         text.isEmpty() ? QStringLiteral("Error reading Measurement colors from CxF3 file.")
                                        : text);
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unknown error reading Measurement colors from CxF3 "
                                        "file."));
    }
    if (document) {
        closeCxfStream(document);
    }
    // A file read only in part adds nothing: the caller's list takes the
    // patches of every group or none.
    if (!done || read.isEmpty()) {
        return false;
    }
    patches += read;
    return true;
}

bool CxfWrapper::selectMeasurementDataType(const QStringList& groups, QString& selected)
{
    ComboPickerDialog dialog(Utilities::boxParent());
    dialog.setModal(true);
    dialog.setWindowTitle(tr(" Select measurement data"));
    dialog.setPromptText(
        tr("This file contains different types of measurement data. Please select which type "
           "you would like to import:"));
    QStringList shown;
    for (const QString& group : groups) {
        // Underscores become spaces for display only. The index leads back to the real name, which
        // also tells apart A_B and A B, both shown as A B.
        shown << QString(group).replace(QLatin1Char('_'), QLatin1Char(' '));
    }
    dialog.addChoices(shown);
    // Takes one override cursor off Qt's stack before the dialog opens; it is not set again on
    // return.
    QApplication::restoreOverrideCursor();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const int index = dialog.currentIndex();
    if (index < 0 || index >= groups.size()) {
        return false;
    }
    selected = groups.at(index);
    return true;
}
