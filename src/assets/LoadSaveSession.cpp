/*
 * Saves a session as two things, the chart's pages as images in a folder the user picks and a
 * workflow file in the session folder, and later finds both again. saveSession() settles the image
 * path, has the pages written and then emits sgSaveWorkFlow; it counts on the workflow model
 * answering through onWorkflowSaved() while that emit is still running, and the members carry the
 * state between the two. The image path is kept in the settings under the session's file name.
 * loadSession() emits sgLoadWorkFlow for the chosen file and answers that stored path.
 */
#include "assets/LoadSaveSession.h"

#include "assets/FileUtilities.h"
#include "assets/ListSelectionDialog.h"
#include "os/KnownFolders.h"
#include "os/PrintWatch.h"
#include "records/charts/TestChartEnums.h"
#include "services/PalvixSettings.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {
// Where the chart image path of each saved session is kept, so that loading
// answers the files the save wrote and not a name rebuilt from the list.
QString imagePathKey(const QString& sessionFileName)
{
    // The file name carries prefix and extension, so a colour and a black-and-white session of the
    // same name keep separate entries.
    return QStringLiteral("Session Images/") + sessionFileName;
}
} // namespace

LoadSaveSession::LoadSaveSession(Chart chart, QObject* parent) : QObject(parent), m_chart(std::move(chart))
{
    if (WorkflowModel* workflow = WorkflowModel::instance()) {
        connect(this, &LoadSaveSession::sgSaveWorkFlow, workflow, &WorkflowModel::onSaveWorkFlow);
        connect(workflow, &WorkflowModel::sgWorkflowSaved, this, &LoadSaveSession::onWorkflowSaved);
        connect(this, &LoadSaveSession::sgLoadWorkFlow, workflow, &WorkflowModel::onWorkflowDropped);
    }
}

LoadSaveSession::~LoadSaveSession() = default;

// Other workflow types get an empty prefix, with which listSessions() matches every session file.
// A prefix added here also belongs in sessionDisplayName(), which strips them.
QString LoadSaveSession::sessionNamePrefix()
{
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::PrinterProfileOptimization:
        return QStringLiteral("_OPT_");
    case eWorkflowType::TavikPrinterProfile:
        return QStringLiteral("_COLOR_");
    case eWorkflowType::TavikBWPrinterProfile:
        return QStringLiteral("_BW_");
    default:
        return QString();
    }
}

QString LoadSaveSession::defaultSessionName()
{
    QString name;
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::TavikBWPrinterProfile:
        name = tr("Black White");
        break;
    case eWorkflowType::TavikPrinterProfile:
        name = tr("Color");
        break;
    case eWorkflowType::PrinterProfileOptimization:
        name = tr("Optimized");
        break;
    default:
        break;
    }
    return name + tr(" Test Chart");
}

// The number follows the workflow step at the time of the call, so one session path can give
// "Chart 1.tif" during Measurement and "Chart 2.tif" in the second chart's steps. Printer
// optimization gets no number at any step.
QString LoadSaveSession::chartNumberSuffix()
{
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOptimization) {
        return QString();
    }
    switch (WorkflowModel::workflowStep()) {
    case eWorkflowStep::EasyModePrinterSelect:
    case eWorkflowStep::Measurement:
        return QStringLiteral(" 1");
    case eWorkflowStep::SecondChartMeasurement:
    case eWorkflowStep::SecondChartPrint:
        return QStringLiteral(" 2");
    default:
        return QString();
    }
}

// Only the last suffix is the image format, so a name holding dots keeps
// them before the chart number.
QString LoadSaveSession::chartImagePath(const QString& sessionPath)
{
    // During Measurement "/a/My.Chart.tif" splits into "My.Chart" and "tif", which gives
    // "/a/My.Chart 1.tif".
    const QFileInfo file(sessionPath);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.path() + QLatin1Char('/') + file.completeBaseName() + chartNumberSuffix() + suffix;
}

int LoadSaveSession::imageFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const QMap<int, QString>& formats = TestChartEnums::imageFormatSuffixes();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        if (it.value() == suffix) {
            return it.key();
        }
    }
    return 0;
}

// Fewer than two pages keep the plain path; with three pages "/a/Chart 1.tif" becomes "/a/Chart
// 1_1_3.tif" to "/a/Chart 1_3_3.tif". These names have to match the files saveImages writes,
// because the overwrite check, the cleanup after a failed save and the print notice rely on them.
QStringList LoadSaveSession::pageImagePaths(const QString& chartImagePath) const
{
    const int pages = m_chart.pageCount ? m_chart.pageCount() : 0;
    if (pages < 2) {
        return {chartImagePath};
    }
    const int dot = chartImagePath.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? chartImagePath : chartImagePath.left(dot);
    const QString suffix = dot < 0 ? QString() : chartImagePath.mid(dot);
    QStringList paths;
    for (int page = 1; page <= pages; ++page) {
        paths.append(QStringLiteral("%1_%2_%3").arg(base).arg(page).arg(pages) + suffix);
    }
    return paths;
}

// One existing page is enough, so the leftovers of a partly deleted chart also raise the overwrite
// question.
bool LoadSaveSession::imagesExist(const QString& chartImagePath) const
{
    for (const QString& path : pageImagePaths(chartImagePath)) {
        if (QFileInfo::exists(path)) {
            return true;
        }
    }
    return false;
}

QString LoadSaveSession::imageFileFilter()
{
    return TestChartEnums::chartImageFormatFilters(WorkflowModel::colorSpace(), false)
        .join(QLatin1Char('\n'));
}

// Answers bare file names in no set order. Since the folder is created on demand, even
// hasSessions() can create it or show the warning that it could not be made.
QStringList LoadSaveSession::listSessions(const QString& prefix)
{
    const QString folder = ListSelectionDialog::sessionFolderPath();
    if (folder.isEmpty()) {
        return {};
    }
    return QDir(folder).entryList(
        {prefix + QStringLiteral("*") + ListSelectionDialog::sessionFileExtension()}, QDir::Files,
        QDir::Unsorted);
}

bool LoadSaveSession::hasSessions(const QString& prefix)
{
    return !listSessions(prefix).isEmpty();
}

QString LoadSaveSession::sessionDisplayName(const QString& text)
{
    // The translated "none" is a text rather than a path, so it passes unchanged.
    if (text == tr("none")) {
        return text;
    }
    // "/s/_BW_Night.tppwxf" becomes "_BW_Night" and then "Night"; at most one prefix is removed.
    QString name = QFileInfo(text).baseName();
    for (const char* prefix : {"_COLOR_", "_BW_", "_OPT_"}) {
        if (name.startsWith(QLatin1String(prefix))) {
            return name.mid(int(qstrlen(prefix)));
        }
    }
    return name;
}

void LoadSaveSession::showSession(QLabel* label, const QString& path)
{
    const QString name = sessionDisplayName(path);
    label->setText(name);
    label->setToolTip(name == path ? QString() : path);
}

QString LoadSaveSession::chooseSessionPath(QWidget* parent, const QString& folder,
                                           const QString& suggestion) const
{
    QFileDialog dialog(parent, tr("Save session as"), folder + QLatin1Char('/') + suggestion,
                       imageFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggestion);
    const int result = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    return result == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// An empty sessionPath opens the file dialog with a default name; a given path is used as it
// stands unless askName is set. Cancelling and failing both answer an empty string.
QString LoadSaveSession::saveSession(QWidget* parent, const QString& sessionPath, const QString& prefix,
                                     bool askName)
{
    const QString application = QCoreApplication::applicationName();
    QString imageFolder = PalvixSettings::instance()->saveImagePath();
    // Without a desktop the remembered folder is a bare name; it would land in whatever folder the
    // process runs in, so the pages go beside the session files instead.
    if (QDir::isRelativePath(imageFolder))
        imageFolder = ListSelectionDialog::sessionFolderPath();
    if (!FileUtilities::instance()->ensureFolderExists(imageFolder)) {
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(nullptr), application,
            tr("%1 Failed to create Tiff file at %2, please check your permissions. Saving the file on your "
               "Desktop.")
                .arg(application, imageFolder),
            QMessageBox::Ok, QMessageBox::Ok);
        imageFolder = os::KnownFolders::desktopPath();
    }
    QString chosen = sessionPath;
    if (sessionPath.isEmpty() || askName) {
        const QString name = sessionPath.isEmpty() ? defaultSessionName() : QFileInfo(sessionPath).fileName();
        chosen =
            chooseSessionPath(parent, imageFolder, FileUtilities::instance()->replaceIllegalCharacters(name));
    }
    chosen = chosen.trimmed();
    if (chosen.isEmpty()) {
        return QString();
    }
    const QString images = chartImagePath(chosen);
    if (imagesExist(images) && NativeMessageBox::showNativeQuestion(
                                   NativeMessageBox::parentFor(nullptr), application,
                                   tr("%1 already exists; over-write?").arg(images),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        // Asks again with the refused name as the suggestion. The bare file name drops its folder,
        // so the dialog opens in the image folder worked out above, and each refusal nests one
        // more call.
        return saveSession(parent, QFileInfo(chosen).fileName(), prefix, true);
    }
    // Without the session folder nothing is written, rather than a session
    // file landing in whatever folder the process happens to run in.
    const QString folder = ListSelectionDialog::sessionFolderPath();
    if (folder.isEmpty()) {
        return QString();
    }
    // The pages are written before the workflow file, so that the notice of the saved workflow comes
    // only when the whole session is on disk; a session whose pages failed writes no workflow file.
    const int written = m_chart.saveImages ? m_chart.saveImages(images, imageFormatOf(chosen)) : 0;
    // A chart without a saveImages function counts as no pages written and ends here too.
    if (written <= 0) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(nullptr), tr("Error"),
                                                tr("Unable to save images to %1.").arg(images),
                                                QMessageBox::Ok, QMessageBox::Ok);
        return QString();
    }
    // Both members have to be set before the emit, since onWorkflowSaved() reads them. With prefix
    // "_COLOR_", "/a/My.Chart.tif" gives "_COLOR_My.Chart.tppwxf".
    m_sessionPath = chosen;
    m_sessionFile =
        prefix + QFileInfo(chosen).completeBaseName() + ListSelectionDialog::sessionFileExtension();
    // The flag is up only during the emit, so notices of workflow saves started elsewhere are
    // ignored. A queued connection would deliver the answer after the flag is down, and the save
    // would count as failed.
    m_savePending = true;
    m_saved = false;
    emit sgSaveWorkFlow(folder + m_sessionFile);
    m_savePending = false;
    // Only a session whose file and pages were written is the active one.
    return m_saved ? chosen : QString();
}

void LoadSaveSession::onWorkflowSaved(bool success)
{
    if (!m_savePending) {
        return;
    }
    // Worked out anew from the session path, so the workflow step must not change between writing
    // the pages and this notice; otherwise the chart number would differ from that of the written
    // files.
    const QString images = chartImagePath(m_sessionPath);
    if (!success) {
        // Pages without their workflow file are no session; they would only be offered for overwriting.
        for (const QString& page : pageImagePaths(images)) {
            QFile::remove(page);
        }
        return;
    }
    // This folder becomes the starting place of the next save and the fallback folder in
    // loadSession().
    PalvixSettings::instance()->setSaveImagePath(QFileInfo(m_sessionPath).absolutePath());
    PalvixSettings::instance()->setValue(imagePathKey(m_sessionFile), images);
    m_saved = true;
    // The session's pages are the chart, saved to be printed elsewhere.
    os::PrintWatch::tellSavedPages(pageImagePaths(images));
}

QString LoadSaveSession::loadSession(QWidget* parent, const QString& prefix)
{
    ListSelectionDialog dialog(parent);
    dialog.setOptions(ListSelectionDialog::OfferDelete);
    dialog.setup(listSessions(prefix), prefix);
    if (ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); }) !=
        QDialog::Accepted) {
        return QString();
    }
    const QString file = dialog.selectedFile();
    emit sgLoadWorkFlow(ListSelectionDialog::sessionFolderPath() + file);
    const QString stored = PalvixSettings::instance()->value(imagePathKey(file)).toString();
    if (!stored.isEmpty()) {
        return stored;
    }
    // A session without a stored path falls back on its shown name: folder "/img" and text "Night"
    // give "/img/Night.tif".
    return PalvixSettings::instance()->saveImagePath() + QLatin1Char('/') + dialog.selectedText() +
           QStringLiteral(".tif");
}
