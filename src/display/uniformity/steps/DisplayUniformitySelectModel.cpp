/*
 * Writes the chosen display and grid type into a shared uniformity record it does not own, and
 * answers the page's questions from that record without keeping copies.
 */
#include "display/uniformity/steps/DisplayUniformitySelectModel.h"

#include "records/display/qa/DisplayUniformityInfo.h"

#include "assets/ProfilesDirectory.h"

#include <QFileInfo>

DisplayUniformitySelectModel::DisplayUniformitySelectModel(DisplayUniformityInfo* record, QObject* parent)
    : QObject(parent), m_record(record)
{
    setObjectName(QStringLiteral("DisplayUniformitySelectModel"));
}

void DisplayUniformitySelectModel::selectDisplay(const QString& name, int index)
{
    m_record->setDisplayName(name);
    m_record->setDisplayIndex(index);
    // The profile is looked up by display index. All three values are in the record before
    // sgUpdateView, so receivers do not see a new name with an old profile.
    m_record->setDisplayProfilePath(ProfilesDirectory::getInstance()->displayProfilePath(index));
    emit sgUpdateView();
}

void DisplayUniformitySelectModel::rebuildGrid()
{
    m_record->initGrid(1);
}

void DisplayUniformitySelectModel::setGridType(int type)
{
    // The type is stored first, so it is already in the record when initGrid runs.
    m_record->setGridType(type);
    rebuildGrid();
}

QString DisplayUniformitySelectModel::profileFileName() const
{
    const QString& path = m_record->displayProfilePath();
    // A display without a profile path gives an empty name.
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

int DisplayUniformitySelectModel::gridSize() const
{
    return m_record->gridSize();
}

int DisplayUniformitySelectModel::gridType() const
{
    return m_record->gridType();
}

QString DisplayUniformitySelectModel::displayName() const
{
    return m_record->displayName();
}

void DisplayUniformitySelectModel::setSetName(const QString& name)
{
    m_record->setSetName(name);
}

QString DisplayUniformitySelectModel::shownName() const
{
    return m_record->shownName();
}
