// The scanner road: the panel's simulated scan of the world's IT8.7/2 target saved with its
// reference file, the scan loaded on the load page of the reflective IT8 kind, which crops it (its
// crop marks found and the patch grid laid over it), the reference chosen on the reference page, and
// the scanner profile built into the hot folder, which lcms2 reads as an input profile of RGB data.
#include "RoadFileDialogs.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "shell/MainFrame.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

using namespace road;

namespace {

constexpr int reflectiveIt8 = 2;

// The panel saves the scan and its reference beside it.
bool saveSimulatedScan(FileNameTyper& answers, const QString& scan, QString& reference)
{
    answers.plan(scan);
    if (!click(button(topLevel("InstrumentPanel"), QStringLiteral("scanButton")),
               QStringLiteral("Save simulated scan of a target...")))
        return false;
    if (!waitFor([] { return panelLog.contains(QStringLiteral("Saved a simulated scan")); }, stepTimeoutMs))
        return fail(QStringLiteral("no simulated scan was saved: ") + panelLog);
    const QStringList references =
        QDir(QFileInfo(scan).path()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    if (!QFileInfo(scan).isFile() || references.size() != 1)
        return fail(QStringLiteral("the scan or its reference is missing"));
    reference = QDir(QFileInfo(scan).path()).filePath(references.first());
    std::printf("scanner road: saved %s and %s\n", qPrintable(QFileInfo(scan).fileName()),
                qPrintable(references.first()));
    return true;
}

bool loadScan(MainFrame& window, FileNameTyper& answers, const QString& scan)
{
    if (!click(button(&window, QStringLiteral("_TintorraScannerCalibrationButton")),
               QStringLiteral("Scanner")))
        return false;
    auto* kinds = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbTargetType"));
    const int kind = kinds ? kinds->findData(reflectiveIt8) : -1;
    if (kind < 0)
        return fail(QStringLiteral("no reflective IT8 target to choose"));
    kinds->setCurrentIndex(kind);
    emit kinds->activated(kind);
    answers.plan(scan);
    if (!click(button(window.currentPage(), QStringLiteral("btnLoadImage1")), QStringLiteral("Load Image")))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::ScannerLoadTarget); }, stepTimeoutMs))
        return fail(QStringLiteral("the scan was not loaded and cropped"));
    picture(QStringLiteral("scanner-crop.png"));
    std::printf("scanner road: the scan loaded, its crop marks found and the patch grid laid\n");
    return true;
}

bool chooseReference(MainFrame& window, FileNameTyper& answers, const QString& reference)
{
    if (!next(window))
        return false;
    answers.plan(reference);
    if (!click(button(window.currentPage(), QStringLiteral("btnSelectReference")),
               QStringLiteral("Select Reference")))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::ScannerReference); }, stepTimeoutMs))
        return fail(QStringLiteral("the reference was not taken"));
    std::printf("scanner road: the reference paired with the scan\n");
    return true;
}

bool buildProfile(MainFrame& window)
{
    if (!next(window))
        return false;
    auto* name = window.currentPage()->findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"));
    if (!name)
        return fail(QStringLiteral("no profile name to type"));
    // A session walked again names its second profile anew rather than overwrite the first.
    QString typed = QStringLiteral("Simulated flatbed");
    for (int walk = 2; QFileInfo::exists(QDir(hotFolder).filePath(typed + QStringLiteral(".icc"))) ||
                       QFileInfo::exists(QDir(hotFolder).filePath(typed + QStringLiteral(".icm")));
         ++walk)
        typed = QStringLiteral("Simulated flatbed_%1").arg(walk);
    name->setText(typed);
    const QStringList before = hotFolderProfiles();
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    const QString profile = awaitHotFolderProfile(before);
    if (profile.isEmpty())
        return false;
    std::printf("scanner road: %s in the hot folder\n", qPrintable(QFileInfo(profile).fileName()));
    // What the workflow promises: an input profile of RGB data.
    return profileIs(profile, cmsSigInputClass, cmsSigRgbData, {cmsSigLabData, cmsSigXYZData});
}

} // namespace

bool walkScannerRoad(MainFrame& window)
{
    FileNameTyper answers;
    // Each walk saves its scan and reference into a folder of its own, as the panel keeps no two of them
    // under one name.
    QString scans = QDir::home().filePath(QStringLiteral("scans"));
    for (int walk = 2; QFileInfo::exists(scans); ++walk)
        scans = QDir::home().filePath(QStringLiteral("scans-%1").arg(walk));
    QDir().mkpath(scans);
    const QString scan = QDir(scans).filePath(QStringLiteral("simulated-scan.tif"));
    QString reference;
    const bool walked = saveSimulatedScan(answers, scan, reference) && loadScan(window, answers, scan) &&
                        chooseReference(window, answers, reference) && buildProfile(window);
    for (const QString& typed : answers.typed())
        std::printf("file dialog: %s\n", qPrintable(typed));
    return walked;
}
