#pragma once

#include "cxf/Cxf3MeasurementFile1_1.h"

#include "KcCxf3.h"
#include "KcProfile.h"
#include "KcTypes.h"

class ProfileBuildEngine;
class ProfileSettingsInfo;

namespace KcCT {
class ViewingIlluminant;
}

// The CxF data of a printer profile, version 1.0: read from profiles made
// by earlier releases, never built. Opened from a profile, it holds the
// profile (released with the file) and the profile's embedded CxF text.
class Cxf3ProfileFile : public Cxf3MeasurementFile1_1
{
public:
    explicit Cxf3ProfileFile(LogStream* log);
    ~Cxf3ProfileFile() override;

    // Builds the profile at the file path from the chart's current patches
    // with the workflow's data embedded; status 53 (stopped by the user)
    // answers true and leaves 53 for the caller to judge.
    virtual bool saveProfile(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                             const KcCT::ViewingIlluminant& lighting, KcProgressControlRef progress,
                             int* status);
    // Applies an abstract profile to the built one, written to outputPath.
    virtual bool applyAbstractProfile(const QString& abstractPath, const QString& outputPath, int* status);
    virtual bool getProfileColorSpace(int& colorSpace);
    virtual bool isCxfBased() const { return true; }
    virtual bool openFromProfile(const QString& profilePath, const QString& cxfText);

    using Cxf3MeasurementFile1_1::load;
    bool load(TestChartInfo& chart, int workflowType) override;

    KcProfileRef profileHandle() const { return profile_; }
    void setProfileHandle(KcProfileRef profile) { profile_ = profile; }
    QString profilePath() const { return profilePath_; }
    // The wrapper that builds; without one a build fails.
    void setBuildEngine(ProfileBuildEngine* engine) { engine_ = engine; }

protected:
    ProfileBuildEngine* engine() const { return engine_; }

private:
    QString profilePath_;
    KcProfileRef profile_ = nullptr;
    ProfileBuildEngine* engine_ = nullptr;
};

// The same file in version 1.1, the one the suite builds its profiles with.
class Cxf3ProfileFile1_1 : public Cxf3ProfileFile
{
public:
    explicit Cxf3ProfileFile1_1(LogStream* log);

    bool saveProfile(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                     const KcCT::ViewingIlluminant& lighting, KcProgressControlRef progress,
                     int* status) override;
    bool applyAbstractProfile(const QString& abstractPath, const QString& outputPath, int* status) override;
    bool load(TestChartInfo& chart, int workflowType) override;

private:
    // Steps of saveProfile up to the engine call; false after logging.
    bool fillDocument(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                      const KcCT::ViewingIlluminant& lighting);
    bool attachMetaData(KcNameValueMapRef meta);
};

// A profile's build file: a Cxf3ProfileFile for version 2, a
// Cxf3ProfileFile1_1 for 3, null for any other; its file path is name.
Cxf3ProfileFile* createProfileFile(const QString& name, int version);
// The file of an existing profile, opened: version receives 1 for a profile
// without CxF data, 0 for another creator's, 2 or 3 for ours. Null when the
// profile cannot be opened.
Cxf3ProfileFile* openProfileFileFromProfile(const QString& profilePath, int& version);

// The engine build of a printer profile with the document embedded, shared
// by the printer and the OBC files. True when built, or when stopped by the
// user (status 53, logged as a cancellation); otherwise false after an
// error line on the log. The returned profile is released: it lives on in
// the file at path.
bool createProfileWithDocument(KcStreamHandle document, const QVector<KcColorRef>& targets,
                               const QVector<KcColorRef>& measurements, const QString& path,
                               KcProfileParamsRef params, KcNameValueMapRef meta,
                               KcProgressControlRef progress, int* status, LogStream* log);
