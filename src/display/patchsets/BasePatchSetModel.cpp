/*
 * Holds a group's patches, name and display profile path, and signals when the patches are
 * replaced. A new profile path is stored first, then cached screen colours are cleared, and only
 * then does the rebuild hook run, so an override already sees the new path.
 */
#include "display/patchsets/BasePatchSetModel.h"

#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

BasePatchSetModel::BasePatchSetModel() : QObject(nullptr) {}

BasePatchSetModel::~BasePatchSetModel() = default;

void BasePatchSetModel::setTargetColorProfilePath(const QString& path)
{
    m_targetProfilePath = path;
    for (KcCT::Patch& patch : m_patchList) {
        const unsigned count = unsigned(patch.measurements().size());
        for (unsigned index = 0; index < count; ++index) {
            KcCT::MeasuredColorValue* measured = nullptr;
            if (!patch.measuredColor(index, measured) || !measured) {
                loggerForFile(Customization::mainLogFileName())
                    ->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("BasePatchSetModel::setTargetColorProfilePath(): Error getting "
                                           "measurement %1.")
                                .arg(index));
                // One unreadable measurement is logged and skipped, so the remaining ones still
                // lose their cached colours.
                continue;
            }
            for (KcCT::ColorValue* value : measured->colorValues()) {
                value->clearDisplayRGB();
            }
        }
    }
    updateTargetColors();
}

QString BasePatchSetModel::targetColorProfilePath() const
{
    return m_targetProfilePath;
}

KcCT::PatchList_t& BasePatchSetModel::patches()
{
    return m_patchList;
}

void BasePatchSetModel::setPatches(const KcCT::PatchList_t& list, const QString& name)
{
    m_patchList = list;
    m_groupName = name;
    emit sgPatchesChanged();
}

void BasePatchSetModel::clearPatches(bool notify)
{
    m_patchList.clear();
    m_groupName.clear();
    // A caller about to refill the group can pass false and spare listeners the empty state in
    // between.
    if (notify) {
        emit sgPatchesChanged();
    }
}

void BasePatchSetModel::updateTargetColors() {}
