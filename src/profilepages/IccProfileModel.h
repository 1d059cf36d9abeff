#pragma once

#include "colour/Patch.h"
#include "profilepages/ProfileBuild.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

// The model half of the profile step that ends every profiling workflow:
// the profile the page shows, the build into a private temporary folder on
// the worker, copying the result to the hot folder and the colour-profile
// folder, the default name, the ready-to-make rule, the gamut of the
// profile or of the measured patches, and loading an existing profile. What
// depends on the kind of profile is the subclass's.
class IccProfileModel : public QObject
{
    Q_OBJECT

public:
    IccProfileModel();
    ~IccProfileModel() override;

    // The build every model makes; the suite installs the real worker, a
    // test a fake of its own.
    static void setProfileBuildFactory(ProfileBuild::Factory factory);

    // ICC version choices: index → translated text, and the conversions.
    static QMap<int, QString> getProfileVersionNames();
    static int versionToIndex(int version);
    static int indexToVersion(int index);

    virtual void resetProfile();
    virtual QString getDefaultProfileName(QString base);
    virtual void clearProfileName() = 0;
    virtual void setProfileName(const QString& name) = 0;
    virtual QString profileName() const = 0;
    virtual const QString& blackAndWhiteStyle() const;
    virtual QString profilePath() const { return m_profilePath; }
    virtual bool profileExists(const QString& name);
    virtual void setSystemLevelInstall(int checkState);
    virtual void setUserLevelInstall(int checkState);
    virtual bool isSystemLevelInstall() const;
    virtual bool isUserLevelInstall() const;
    virtual void updateReadyToMakeProfile();
    virtual void deleteProfilingThread();
    virtual bool isCreatingProfile() const { return m_creating; }
    // The measurements are complete enough to build a profile from.
    Q_INVOKABLE virtual bool isDataComplete() const = 0;
    virtual bool isReadyToMakeProfile() const;
    virtual bool validateProfileSettings(QString& message);
    virtual void createProfile(const QString& name);
    virtual void extractGamutBoundary(float*& vertices, std::int32_t*& faces, int& vertexCount,
                                      int& faceCount);
    virtual void getMeasuredLabValues(float*& values, int& count);
    virtual void loadProfile(const QString& path);
    // The hot folders every profile page shares: one stored list and the folder last chosen ("None"
    // when there is none). A kind of profile without hot folders answers none.
    virtual QString getHotFolderPath() const;
    virtual bool isHotFolderEnabled() const;
    virtual QStringList hotFolders() const;
    virtual void selectHotFolder(const QString& folder);
    // Lists the folder once and chooses it.
    virtual void addHotFolder(const QString& folder);
    // Chooses the first folder left.
    virtual void removeHotFolder(const QString& folder);
    virtual int measuredPatchCount() const = 0;
    virtual bool hasMeasurements() const = 0;
    virtual KcCT::PatchList_t measuredPatches() const = 0;
    virtual bool supportsAmbientMonitoring() const = 0;
    virtual void cancelProfileCreation();
    virtual bool isCxfIncluded() const { return false; }
    virtual void setCxfIncluded(bool) {}
    virtual const QString& tempProfilePath() const { return m_tempProfilePath; }
    virtual bool saveCalibrationData();
    virtual int profileVersionIndex() const = 0;
    virtual void setProfileVersion(const QString& text) = 0;

    ProfileBuild* profilingThread() const { return m_profilingThread.get(); }
    const QString& profileFileName() const { return m_profileFileName; }

public slots:
    virtual void onProfilingThreadFinished(bool profileCreationResult, int kcStatus);

protected slots:
    virtual void onTestChartInfoUpdated();

signals:
    void sgProfileCreationFinish(bool result, QString lastError, int kcStatus);
    void sgReadyToMakeProfile(bool ready);
    void sgWorkFlowTypeChanged();
    void sgUpdateGamutView();
    void sgResetView();
    void sgProfileLoaded();
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateIndependentTitleString(QString titleString);
    void sgUpdateView();

protected:
    // The name itself when no profile of that name is where a new one goes, else the name with the
    // first free number before its suffix.
    QString freeProfileName(const QString& name);
    // The worker of one build; the installed factory's unless a kind of profile brings its own.
    virtual ProfileBuild* makeProfileBuild(int workflowType, int workflowStep);

private:
    bool isBuildRunning() const;
    // On failure the destination joins errors, with reason, the writer's, after it.
    bool copyToFolder(const QString& folder, QString& errors, QString& reason);
    // lastError is copyFailure where a copy failed, else the build's own.
    void reportFinish(bool result, int status, const QString& copyFailure = QString());

    QString m_profilePath;
    QString m_tempProfilePath;
    QString m_profileFileName;
    bool m_creating = false;
    std::unique_ptr<ProfileBuild> m_profilingThread;
    // The builds write into a folder of their own, which no other user of
    // the system temporary folder can name in advance.
    std::unique_ptr<QTemporaryDir> m_buildFolder;
};
