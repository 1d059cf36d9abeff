/*
 * Gives tests a profile build and a profile model that they steer through public fields, with no
 * worker behind them. A test sets the model's answers, lets the page start its work, and ends the
 * build itself with finish().
 */
#pragma once

#include "profilepages/IccProfileModel.h"
#include "profilepages/ProfileBuild.h"

#include <QFile>

// A profile build that runs only when told: finish() writes (or not) the
// profile into the model's temporary path and reports like the worker.
class FakeBuild : public ProfileBuild
{
    Q_OBJECT

public:
    bool isRunning() const override { return running; }
    QString lastError() const override { return error; }
    void cancelBuild() override { ++buildCancels; }
    void cancelOptimization() override { ++optimizationCancels; }

    // The file is written and closed and running is cleared before the signal goes out, so a
    // directly connected slot finds the finished state. An empty profile leaves the path
    // untouched, as when a build produced nothing.
    void finish(const QString& path, const QByteArray& profile, bool result, int status)
    {
        if (!profile.isEmpty()) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(profile);
        }
        running = false;
        emit sgProfilingThreadFinished(result, status);
    }

    // A new build counts as running at once. The cancel calls are only counted; finish() is what
    // ends it.
    bool running = true;
    QString error = QStringLiteral("engine text");
    int buildCancels = 0;
    int optimizationCancels = 0;
};

// A profile model whose kind-dependent answers a test sets.
class FakeProfileModel : public IccProfileModel
{
    Q_OBJECT

public:
    void clearProfileName() override { name.clear(); }
    void setProfileName(const QString& n) override { name = n; }
    QString profileName() const override { return name; }
    bool isDataComplete() const override { return dataComplete; }
    QString getHotFolderPath() const override { return hotFolder; }
    bool isHotFolderEnabled() const override { return !hotFolder.isEmpty(); }
    int measuredPatchCount() const override { return patches.size(); }
    bool hasMeasurements() const override { return !patches.isEmpty(); }
    KcCT::PatchList_t measuredPatches() const override { return patches; }
    bool supportsAmbientMonitoring() const override { return false; }
    int profileVersionIndex() const override { return versionIndex; }
    void setProfileVersion(const QString& text) override
    {
        // Looks the index up by its text. An unknown text gives key 0 and so index 0.
        versionIndex = getProfileVersionNames().key(text) == 1 ? 1 : 0;
    }
    void chartChanged() { onTestChartInfoUpdated(); }

    QString name;
    bool dataComplete = true;
    QString hotFolder;
    KcCT::PatchList_t patches;
    int versionIndex = 1;
};
