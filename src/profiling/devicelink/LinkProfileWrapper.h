#pragma once

#include "KcLinkBuild.h"
#include "colour/Patch.h"

#include <QList>
#include <QMutex>
#include <QString>

class CxfFile;

// Builds one device link through the colour engine from the colour pairs of
// a source and a target profile: the CxF data the suite's printer profiles
// embed, or for the target only the pairs sampled from its AToB tag. The
// page polls progress and may stop the build from the GUI thread while it
// runs on the profile-creation thread; the progress handle is guarded.
class LinkProfileWrapper
{
public:
    virtual ~LinkProfileWrapper();

    static LinkProfileWrapper* instance();

    // False on any failure, with the device-link log saying why and, where
    // the profiles are the cause, `reason` saying it to the user. A stopped
    // build answers false with status 53 (cancelled, no file written).
    bool createLinkProfile(KcLinkProfileParamsRef params, const QString& targetPath,
                           const QString& sourcePath, const QString& outputPath, int* status,
                           QString* reason = nullptr);
    // Whether a profile carries the measured colour pairs a link's source
    // is built from.
    bool canBeSource(const QString& profilePath);
    // Progress 0..100 of the running build; -1 when there is none.
    int currentProgress();
    // Sends the stop; true when there is nothing to stop.
    bool cancelLinkProfile();

    bool readEmbeddedCxfData(const QString& profilePath, KcCT::PatchList_t& patches, int colorSpace);
    bool readAToBData(const QString& profilePath, KcCT::PatchList_t& patches);
    bool findObjectTypeName(CxfFile& file, QString& name, bool device);
    bool setLinkData(KcLinkProfileParamsRef params, const KcCT::PatchList_t& patches, bool source);

private:
    LinkProfileWrapper() = default;

    bool readSide(const QString& path, KcCT::PatchList_t& patches, bool source);
    void replaceProgress(KcProgressControlRef progress);

    const QList<int> deviceColorSpaces_{5, 9};
    const QList<int> measuredColorSpaces_{1, 12};
    QMutex progressLock_;
    KcProgressControlRef progressControl_ = nullptr;
};
