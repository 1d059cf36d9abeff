#pragma once

#include "colour/Patch.h"

#include <QObject>
#include <QString>

// One group of the patches a display shows: the patches, the group's name and the ICC profile of
// the display that shows them, through which groups made from colour data get their device targets.
class BasePatchSetModel : public QObject
{
    Q_OBJECT

public:
    BasePatchSetModel();
    ~BasePatchSetModel() override;

    // Stores the profile and drops the cached screen colours of every measurement, so that they are
    // drawn anew for that display; then the group may rebuild its targets.
    virtual void setTargetColorProfilePath(const QString& path);
    virtual QString targetColorProfilePath() const;
    virtual KcCT::PatchList_t& patches();
    virtual void setPatches(const KcCT::PatchList_t& list, const QString& name);
    virtual void clearPatches(bool notify);
    virtual void updateTargetColors();
    QString patchSetName() const { return m_groupName; }

signals:
    void sgPatchesChanged();
    void sgPatchesLoaded();

protected:
    QString m_targetProfilePath;
    KcCT::PatchList_t m_patchList;
    QString m_groupName;
};
