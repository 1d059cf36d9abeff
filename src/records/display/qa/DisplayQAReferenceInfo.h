#pragma once

#include "colour/Patch.h"

#include <QList>
#include <QMetaType>
#include <QString>

// What a display or projector QA carries from page to page: the display being
// checked, its active profile, the reference patches and the patches of the
// last run. A plain value: copies are independent snapshots.
class DisplayQAReferenceInfo
{
public:
    DisplayQAReferenceInfo();
    DisplayQAReferenceInfo(const DisplayQAReferenceInfo& other) = default;
    DisplayQAReferenceInfo& operator=(const DisplayQAReferenceInfo& other) = default;
    virtual ~DisplayQAReferenceInfo();

    void reset();

    // The accelerated-measurement choice lives in the workflow preferences, so
    // it survives a restart and is shared with their other readers.
    static bool fastMode();
    static void setFastMode(bool on);

    bool canQA = false;
    KcCT::PatchList_t referencePatches;
    KcCT::PatchList_t measuredPatches;
    int displayIndex = -1;
    QString displayName;
    QString displayHardwareId;
    QString displaySerialNumber;
    QString displayManufacturerId;
    QString activeProfilePath;
    QString referenceName;
    QList<double> chromaticAdaptation;
    QList<double> luminance;
};

// The QA measurement step hands the record by value through a signal.
Q_DECLARE_METATYPE(DisplayQAReferenceInfo)
