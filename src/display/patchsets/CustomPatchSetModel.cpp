/*
 * Turns a measurement file into a group of patches with device target colours. The file is loaded
 * into a chart, and a copy of its patches is retargeted: one measurement per patch is picked,
 * taken to Lab and then through the display profile. The group is replaced and the change
 * announced last. The conversion uses the profile path held at that moment, so the path has to be
 * set before loading.
 */
#include "display/patchsets/CustomPatchSetModel.h"

#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include "KcTypes.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The measurement conditions in the order their colour is preferred: M0, M1, M2, ambient, emissive.
const int kConditionOrder[] = {0, 1, 2, 4, 5};

void logError(const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(TINTORRA_LOG_LOCATION, message);
}

// A spectrum wins over a stored Lab value, and a failed spectral conversion ends in false rather
// than falling back to the stored Lab.
bool labOf(const KcCT::MeasuredColorValue& measured, KcCT::LabColorValue& lab)
{
    KcCT::ColorValue* value = nullptr;
    if (measured.getColorValue(kKcColorSpaceSpectral, value) && value) {
        if (auto* spectral = dynamic_cast<KcCT::SpectralColorValue*>(value)) {
            if (!spectral->convertTo(lab, 1, 0)) {
                logError(QStringLiteral("Failed to convert Spectral values to Lab color space."));
                return false;
            }
            return true;
        }
    } else if (!measured.getColorValue(kKcColorSpaceLab, value) || !value) {
        logError(QStringLiteral("Failed to load Lab or spectral measurements"));
        return false;
    }
    auto* stored = dynamic_cast<KcCT::LabColorValue*>(value);
    if (!stored) {
        logError(QStringLiteral("Failed to cast ColorValue to LAB"));
        return false;
    }
    lab = *stored;
    return true;
}

} // namespace

CustomPatchSetModel::CustomPatchSetModel(CxfWrapper* cxf) : m_cxf(cxf) {}

bool CustomPatchSetModel::retarget(KcCT::PatchList_t& patches) const
{
    for (KcCT::Patch& patch : patches) {
        KcCT::MeasuredColorValue* measured = nullptr;
        // The first condition that has a measurement wins: a patch with readings for 2 and 5 uses
        // 2.
        for (int condition : kConditionOrder) {
            if (patch.measuredColor(condition, measured) && measured) {
                break;
            }
            measured = nullptr;
        }
        if (!measured) {
            logError(QStringLiteral("Failed to load measurements"));
            return false;
        }
        KcCT::LabColorValue lab;
        KcCT::ColorValue* device = nullptr;
        if (!labOf(*measured, lab)) {
            return false;
        }
        if (!lab.convertToDevice(m_targetProfilePath, device) || !device) {
            logError(QStringLiteral("Failed to convert LAB values to profile color space. Profiler[ %1 ]")
                         .arg(m_targetProfilePath));
            return false;
        }
        patch.setTargetColor(*device);
        // convertToDevice leaves a new colour object to this loop, which deletes it once the patch
        // has been given its value.
        delete device;
    }
    return true;
}

bool CustomPatchSetModel::loadMeasurementFile(const QString& path)
{
    // baseName stops at the first dot, so "press.v2.mxf" names the group "press".
    const QString baseName = QFileInfo(QDir::toNativeSeparators(path)).baseName();
    std::unique_ptr<Cxf3MeasurementFile> file;
    int version = 0;
    try {
        // Opening may throw or give null; both end in false before the group is touched.
        file.reset(openMeasurementFile(path, version));
    } catch (const Exception&) {
        return false;
    }
    TestChartInfo chart;
    if (!file || !file->load(chart, int(WorkflowModel::workflowType()))) {
        return false;
    }
    KcCT::PatchList_t patches = chart.currentPatches();
    // Converted apart from the group, so a file that fails midway keeps the group's name and patches.
    if (!retarget(patches)) {
        return false;
    }
    m_groupName = baseName;
    m_patchList = patches;
    // Updated together with the patches, so a failed load leaves the earlier condition in place
    // too.
    m_loadedCondition = KcCT::eIlluminationMode(chart.selectedMeasurementCondition());
    emit sgPatchesChanged();
    return true;
}
