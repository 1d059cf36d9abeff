// The colour sources of the patch-set model: the profile to optimize, image
// colours, spot colours, the linearization and the extra inks.
#include "assets/StringsFactory.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "os/CheckedImageReader.h"
#include "printer/patchsets/PatchSetFiles.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "profiling/creation/CmykPlusNProfile.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

namespace {

// Fills the shared chart definition from profiles, images, spot colour files, linearizations and
// extra inks. The profile to optimize comes first in the order of work: image colours are
// converted to its device values and spot colours are read through it, so a new profile makes the
// image colours be extracted again. An image passes through a checked read, a small thumbnail and
// the engine's extraction before its patches reach the chart. Linearizations are validated by name
// before they lead to new patches.
constexpr int kThumbnailHeight = 80;
// Offered while the chart holds no image colours: a count of 0 gives 20, a count of 35 stays 35.
constexpr int kDefaultImageColorCount = 20;
// The chart colour spaces CMYK + 1 to CMYK + 4.
constexpr int kFirstExtraInkColorSpace = 2;
constexpr int kLastExtraInkColorSpace = 5;
// The anchor chart's attributes are written by this version, so all sets apply.
constexpr int kChartAttributeVersion = 8;

bool fileExists(const QString& path)
{
    // A folder of that name does not count, nor does an empty path.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

int chartColorSpaceOfProfile(const QString& path)
{
    // The engine and the chart number colour spaces differently, so the engine's answer is
    // translated before it is stored in a chart.
    return TestChartEnums::fromEngineColorSpace(KcCT::ColorValue::colorSpaceFromProfile(path));
}

// A cancelled calibration question of an older profile leaves no anchor rather than reaching the
// event loop.
bool loadAnchorData(Cxf3MeasurementFile& file, TestChartInfo& anchor)
{
    try {
        return file.loadAnchor(anchor);
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

QString PatchSetModel::thumbnailFolder() const
{
    // The folder is made at first use and kept for the life of the model; QTemporaryDir removes it
    // when it is destroyed. If it could not be made, the invalid object stays and each later call
    // returns an empty path, which callers must check.
    if (!m_thumbnailDir)
        const_cast<PatchSetModel*>(this)->m_thumbnailDir = std::make_unique<QTemporaryDir>();
    return m_thumbnailDir->isValid() ? m_thumbnailDir->path() : QString();
}

QString PatchSetModel::optimizeProfile() const
{
    return m_chartInfo->optimizeProfile();
}

bool PatchSetModel::optimizeProfileExists() const
{
    return fileExists(m_chartInfo->optimizeProfile());
}

// Choosing the profile to optimize starts the workflow afresh.
bool PatchSetModel::loadAnchorProfile(const QString& path, bool convertTargets)
{
    // The switch comes before the chart is filled from the profile. An empty path only clears the
    // profile and does not restart the workflow.
    if (!path.isEmpty() && WorkFlow::hasInstance())
        WorkFlow::switchTo(WorkflowModel::workflowType());
    return loadOptimizeProfile(*m_chartInfo, path, convertTargets);
}

bool PatchSetModel::loadOptimizeProfile(TestChartInfo& chart, const QString& path, bool convertTargets)
{
    // An empty path clears the profile and its condition. It returns false, so
    // setOptimizeProfile() neither generates patches nor updates the view for it.
    if (path.isEmpty()) {
        chart.setSelectedMeasurementCondition(-1);
        chart.setOptimizeProfile(QString());
        return false;
    }
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFileFromProfile(path, version));
    if (!file) {
        showPatchSetCritical(tr("Error opening profile file: \n'%1'.").arg(path));
        return false;
    }
    // The profile's chart is read into a separate object, so the failures below leave the caller's
    // chart unchanged.
    TestChartInfo anchor;
    if (!loadAnchorData(*file, anchor)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error loading anchor CxF data from profile '%1'.").arg(path));
        return false;
    }
    // A paper format of -1 marks an anchor without a usable chart, even though its data could be
    // read.
    if (anchor.paperFormat() == -1) {
        showPatchSetCritical(tr("Error opening profile file: \n'%1'.").arg(path));
        return false;
    }
    const int condition = anchor.selectedMeasurementCondition();
    // The chart can also be filled with no workflow running; then only the chart receives the
    // condition.
    if (WorkFlow::hasInstance()) {
        // The anchor data is compared in its selected condition alone.
        WorkFlow* workflow = WorkFlow::getInstance();
        const auto mode = KcCT::eIlluminationMode(condition);
        workflow->removeMeasurementCondition(1);
        workflow->setAvailableConditions(1, {mode});
        workflow->setMeasurementCondition(1, mode);
    }
    // readAttributes() takes over the anchor's attributes, so the image path is saved here and put
    // back afterwards. setOptimizeProfile() needs it to extract the image colours again.
    const QString imagePathBefore = chart.imagePath();
    chart.setSelectedMeasurementCondition(condition);
    chart.setColorSpace(chartColorSpaceOfProfile(path));
    chart.readAttributes(anchor.attributes(), int(WorkflowModel::workflowType()), kChartAttributeVersion);
    // Named after the attributes are read, so that this path stands, and before the conversion
    // below, which works with the chart's profile.
    chart.setOptimizeProfile(path);
    chart.setImagePath(imagePathBefore);
    if (convertTargets)
        chart.convertTargetsWithProfile();
    return true;
}

bool PatchSetModel::setOptimizeProfile(const QString& path)
{
    if (!loadAnchorProfile(path, true))
        return false;
    // A count of 0 means no patches were requested yet, so none are generated for the new profile.
    if (m_requestedPatchCount > 0)
        generatePatches();
    // Image patches hold device values of the former profile and must be extracted again. The
    // update is left to the single signal below, and a failed extraction does not undo the choice
    // of profile.
    if (imageFileExists())
        loadImageColors(m_chartInfo->imagePath(), m_chartInfo->imageCount(), false);
    emit sgUpdateView();
    return true;
}

QString PatchSetModel::imagePath() const
{
    return m_chartInfo->imagePath();
}

void PatchSetModel::setImagePath(const QString& path)
{
    m_chartInfo->setImagePath(path);
}

bool PatchSetModel::imageFileExists() const
{
    return fileExists(m_chartInfo->imagePath());
}

int PatchSetModel::imageColorCount() const
{
    const int count = m_chartInfo->imageCount();
    return count > 0 ? count : kDefaultImageColorCount;
}

// Thumbnail, extraction, image path and layout follow in this order, and the view is told last.
// The path is stored only when the colours are in the chart.
bool PatchSetModel::loadImageColors(const QString& path, int count, bool emitUpdate)
{
    const QString thumbnail = makeThumbnail(path);
    // A thumbnail that could not be made fails the load: the engine is never
    // handed an empty path.
    if (!thumbnail.isEmpty() && extractImageColors(thumbnail, count)) {
        m_chartInfo->setImagePath(path);
        layoutChart();
        if (emitUpdate)
            emit sgUpdateView();
        return true;
    }
    // Clearing the path makes imageFileExists() false, so setImageColorCount() does nothing until
    // another image is loaded.
    m_chartInfo->setImagePath(QString());
    patchSetLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error extracting colors from image %1").arg(path));
    return false;
}

void PatchSetModel::setImageColorCount(int count)
{
    // A new count needs a full new extraction from the image file; the existing patches are not
    // trimmed or extended.
    if (imageFileExists())
        loadImageColors(m_chartInfo->imagePath(), count, true);
}

QImage PatchSetModel::readImage(const QString& path, QString& refusal)
{
    // The limit counts pixels, not bytes: 12000 x 8000 is 96 million and within it, 12000 x 9000
    // is 108 million and beyond it.
    return os::CheckedImageReader(path, kMaximumImagePixels).read(refusal);
}

QString PatchSetModel::makeThumbnail(const QString& path)
{
    // Cleared first, so the reason of an earlier image is not reported for this one.
    m_imageRefusal.clear();
    const QImage image = readImage(path, m_imageRefusal);
    if (image.isNull()) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Failed to open image to be saved as thumbnail: %1: %2")
                                 .arg(path, m_imageRefusal));
        return QString();
    }
    const QString folder = thumbnailFolder();
    if (folder.isEmpty())
        return QString();
    // The name is fixed, so each image replaces the thumbnail of the one before and the returned
    // path stays the same.
    const QString thumbnailPath = QDir(folder).filePath(QStringLiteral("image_temp.png"));
    QByteArray encoded;
    // The PNG is encoded in memory first, so the file is written only from a complete image.
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    QString reason;
    // The width follows the proportions: 6000 x 4000 becomes 120 x 80. The fast transformation
    // picks existing pixels instead of blending neighbours, so the thumbnail holds colours that
    // occur in the image.
    const bool encodedWhole = writer.write(image.scaledToHeight(kThumbnailHeight, Qt::FastTransformation));
    if (!encodedWhole)
        reason = writer.errorString();
    // A failed encoding skips the write, so the reason logged is that of the step that failed.
    if (!encodedWhole || !os::CheckedFileWriter::writeFile(thumbnailPath, encoded, &reason)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION, reason);
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Failed to save thumbnail image to %1.").arg(thumbnailPath));
        return QString();
    }
    return thumbnailPath;
}

bool PatchSetModel::extractImageColors(const QString& thumbnail, int count)
{
    // The patches are collected locally and reach the chart only when all are converted; one
    // failure leaves the chart's image patches as they were.
    KcCT::PatchList_t patches;
    if (!QuarzelSDKWrapper::instance()->extractColorsFromImage(patches, thumbnail, count)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Unable to extract colors from image: %1").arg(thumbnail));
        return false;
    }
    const QString profile = m_chartInfo->optimizeProfile();
    // Without a profile whose colour space can be read, the Lab colours have no device space to go
    // to.
    if (KcCT::ColorValue::colorSpaceFromProfile(profile) == -1)
        return false;
    for (KcCT::Patch& patch : patches) {
        KcCT::ColorValue* lab = nullptr;
        KcCT::ColorValue* device = nullptr;
        // The conversion is called on a Lab value, so the cast relies on the engine delivering its
        // extracted colours as Lab targets.
        if (!patch.targetColor(1, lab) ||
            !static_cast<KcCT::LabColorValue*>(lab)->convertToDevice(profile, device) || !device) {
            patchSetLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Failed to convert LAB values to profile color space. Profiler[ %1 ]")
                    .arg(profile));
            return false;
        }
        patch.setTargetColor(*device);
        // The converted colour belongs to this loop and is released once the patch has been given
        // its value.
        delete device;
    }
    m_chartInfo->setImagePatches(patches);
    return true;
}

bool PatchSetModel::setSourceSpotColors(const KcCT::PatchList_t& spots)
{
    m_chartInfo->setSourceSpotColors(spots);
    // The chart is laid out with the new spot colours before the view is told to show it.
    layoutChart();
    emit sgUpdateView();
    return true;
}

// The file's colours become device values of the profile the chart is printed through.
bool PatchSetModel::loadSpotColorsFromFile(const QString& path, bool emitUpdate)
{
    KcCT::PatchList_t patches;
    if (!m_cxfWrapper->readMeasurementsFromCxfFile(m_chartInfo->optimizeProfile(), path, patches)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error loading patch file : %1").arg(path));
        return false;
    }
    // The colours are added to those already there, so a second file extends the first. A file
    // that cannot be read adds nothing.
    m_chartInfo->appendSourceSpotColors(patches);
    if (emitUpdate)
        emit sgUpdateView();
    return true;
}

QString PatchSetModel::linearizationName() const
{
    return m_chartInfo->linearMeasurements();
}

bool PatchSetModel::applyLinearization(const QString& name)
{
    // The entry for no linearization has no file behind it and skips the check. A refused name
    // returns before the chart is touched, so the former linearization and patches stay.
    if (name != StringsFactory::instance()->none && !isValidLinearization(name)) {
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(nullptr), tr("Invalid linearization file"),
            tr("The linearization file selected is invalid. Please recreate the "
               "linearization file for your printer and try again."),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    m_chartInfo->setLinearMeasurements(name);
    // Generated after the name is stored, so that the new patches are made with the new
    // linearization in the chart.
    generatePatches();
    return true;
}

void PatchSetModel::selectLinearization(const QString& name)
{
    applyLinearization(name);
    // Sent even when the name was refused, so the view is refreshed in both cases.
    emit sgUpdateView();
}

void PatchSetModel::selectLinearizationFile(const QString& path)
{
    if (!path.endsWith(QLatin1String(".rxf"), Qt::CaseInsensitive))
        return;
    // Only the base name goes on and the folder is dropped: "Matte.rxf" from any folder becomes
    // "Matte", which isValidLinearization() then looks up in the results folder.
    applyLinearization(QFileInfo(path).completeBaseName());
    emit sgUpdateView();
}

bool PatchSetModel::isValidLinearization(const QString& name) const
{
    // The folder depends on the chart's colour space, so a name valid for one colour space can be
    // invalid for another.
    const QString path =
        QDir(WorkspaceUtilities::linearizationResultsPath(m_chartInfo->colorSpace())).filePath(name + ".rxf");
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFile(path, version));
    KcCT::PatchList_t patches;
    QMap<QString, QString> attributes;
    if (!file || !file->loadPatches(patches, attributes))
        return false;
    // A missing or non-numeric attribute converts to 0 and fails the test, as does a file without
    // patches.
    return attributes.value(QStringLiteral("numLinearSteps")).toInt() >= 1 && !patches.isEmpty();
}

PlusNColor PatchSetModel::extraInkColor(int channel) const
{
    return m_chartInfo->extraInkColor(channel);
}

void PatchSetModel::setExtraInkColor(int channel, const PlusNColor& color)
{
    m_chartInfo->setExtraInkColor(channel, color);
}

bool PatchSetModel::isStoredExtraInkColor(int channel) const
{
    PlusNColorInfo* info = m_chartInfo->extraInkColorInfo();
    // Without stored ink information, no colour counts as stored.
    return info && info->isStoredColor(channel, m_chartInfo->extraInkColor(channel));
}

KcCT::Patch PatchSetModel::extraInkPatch(int channel) const
{
    // A patch made only to carry the ink's Lab colour; the chart does not change.
    KcCT::Patch patch;
    patch.setTargetColor(m_chartInfo->extraInkColor(channel).lab());
    return patch;
}

void PatchSetModel::refreshExtraInkDisplayColors(bool emitSignal)
{
    const int colorSpace = m_chartInfo->colorSpace();
    // Only colour spaces 2 to 5 have extra inks. For 1 or 6 nothing is made and no signal is sent,
    // even when one was asked for.
    if (colorSpace < kFirstExtraInkColorSpace || colorSpace > kLastExtraInkColorSpace)
        return;
    // A profile that could not be made leaves the previous one, so the screen colours stay as they
    // were; nothing to tell the user.
    QString ignored;
    PatchSetFiles::refreshExtraInkDisplay(*m_chartInfo, &ignored);
    if (emitSignal)
        emit sgUpdateColorPatchesView();
}

bool PatchSetModel::readExtraInkColorsFromProfile(const QString& path, QList<PlusNColor>& list) const
{
    QList<KcCT::LabColorValue> values;
    if (!QuarzelSDKWrapper::instance()->profileExtraColors(path, values))
        return false;
    for (int i = 0; i < values.size(); ++i) {
        // Channels count from 1, so the value at index 0 belongs to channel 1. Each entry starts
        // as the chart's own colour for that channel and only its Lab value is replaced. The
        // entries are appended, so the caller passes an empty list to get this profile's inks
        // alone.
        PlusNColor color = extraInkColor(i + 1);
        color.setLab(values.at(i));
        list.append(color);
    }
    return true;
}
