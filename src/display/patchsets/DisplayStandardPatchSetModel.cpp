#include "display/patchsets/DisplayStandardPatchSetModel.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/SpectralColorValue.h"
#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include "KcTypes.h"

#include <QFileInfo>

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

// The resource is compiled into a static library; it registers on first use. Q_INIT_RESOURCE must
// be used outside any namespace.
static void initReferenceChartResource()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(referix24);
        return true;
    }();
    Q_UNUSED(done)
}

DisplayStandardPatchSetModel::DisplayStandardPatchSetModel() = default;

QString DisplayStandardPatchSetModel::builtInChartPath()
{
    initReferenceChartResource();
    return QStringLiteral(":/text/referix24_spectral.cxf");
}

void DisplayStandardPatchSetModel::resetStandard()
{
    m_standardType = 4;
    m_standardPatches.clear();
    clearPatches(false);
}

bool DisplayStandardPatchSetModel::loadStandardPatchSet(int type, bool& needsReference)
{
    m_standardType = type;
    if (type == 4 || type == 5) {
        needsReference = false;
        return loadBuiltInReferenceChart();
    }
    needsReference = true;
    // The print standards' wedge and chart files (types 0 to 3) are matched on the QA reference page,
    // which is not in this build.
    loggerForFile(Customization::mainLogFileName())
        ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported standardPatchSetType"));
    return false;
}

bool DisplayStandardPatchSetModel::failBuiltIn(const QString& message)
{
    displayLog()->error(TINTORRA_LOG_LOCATION, message);
    m_patchList.clear();
    return false;
}

bool DisplayStandardPatchSetModel::loadBuiltInReferenceChart()
{
    const QString resource = builtInChartPath();
    if (m_targetProfilePath.isEmpty() || !QFileInfo::exists(m_targetProfilePath)) {
        return failBuiltIn(
            QStringLiteral("No display profile active for DisplayName: %1").arg(m_targetProfilePath));
    }
    m_patchList.clear();
    CxfWrapper* cxf = CxfWrapper::instance();
    KcStreamHandle stream = cxf->openCxfStream(resource);
    if (!stream) {
        return failBuiltIn(QStringLiteral("Could not open the reference chart %1").arg(resource));
    }
    QVector<KcColorRef> colors;
    const bool read = cxf->readMeasurementColors(stream, colors);
    KcCT::PatchVec patches(m_patchList);
    const bool added =
        read && patches.kcAddMeasurements(KcCT::kIlluminationEmissive, colors.constData(), colors.size()) &&
        m_patchList.size() == colors.size();
    for (KcColorRef color : colors) {
        KcColorRelease(color);
    }
    cxf->closeCxfStream(stream);
    if (!read) {
        return failBuiltIn(
            QStringLiteral("Could not read the colours of the reference chart %1").arg(resource));
    }
    if (!added) {
        return failBuiltIn(QStringLiteral("kcAddMeasurements() failed or size mismatch: %1").arg(resource));
    }
    for (KcCT::Patch& patch : m_patchList) {
        KcCT::MeasuredColorValue* measured = nullptr;
        if (!patch.measuredColor(int(KcCT::kIlluminationEmissive), measured) || !measured) {
            displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("MeasuredColor(Emissive) failed."));
            return false;
        }
        KcCT::ColorValue* spectral = nullptr;
        if (!measured->getColorValue(kKcColorSpaceSpectral, spectral) || !spectral) {
            return failBuiltIn(
                QStringLiteral("Error converting spectral to lab; Spectral not available: %1").arg(resource));
        }
        auto* lab = new KcCT::LabColorValue();
        if (!static_cast<KcCT::SpectralColorValue*>(spectral)->convertTo(*lab, 1, 0)) {
            delete lab;
            return failBuiltIn(QStringLiteral("Error converting spectral to lab: %1").arg(resource));
        }
        measured->addColorValue(lab);
        KcCT::ColorValue* device = nullptr;
        if (!lab->convertToDevice(m_targetProfilePath, device) || !device) {
            return failBuiltIn(
                QStringLiteral("Could not convert the reference chart %1 through the profile %2")
                    .arg(resource, m_targetProfilePath));
        }
        patch.addTargetColor(device);
    }
    m_groupName = QStringLiteral("Referix\u00AE 24 Patch");
    emit sgPatchesChanged();
    return true;
}
