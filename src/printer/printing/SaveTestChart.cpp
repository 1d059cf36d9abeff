/*
 * Takes a chart from a proposed name to saved image files. saveWithDialog() builds a start path,
 * asks for a file through askFileName(), checks the page files that would be replaced, and passes
 * the path with the format read from its suffix to saveImages(). The filter, the writing and the
 * page names are virtual, so a derived saver can change them and keep this flow. The chart itself
 * stays in the model, which is only pointed to here.
 */
#include "printer/printing/SaveTestChart.h"

#include "assets/FileUtilities.h"
#include "os/PrintWatch.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/printing/PrintPageFiles.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "widgets/NativeMessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

SaveTestChart::SaveDialog& installedDialog()
{
    // One dialog for the whole program: it belongs to no saver, so installing it affects savers
    // that already exist.
    static SaveTestChart::SaveDialog dialog;
    return dialog;
}

} // namespace

SaveTestChart::SaveTestChart(TestChartModel* model, QObject* parent) : QObject(parent), m_model(model) {}

SaveTestChart::SaveDialog SaveTestChart::setSaveDialog(SaveDialog dialog)
{
    SaveDialog previous = installedDialog();
    installedDialog() = std::move(dialog);
    return previous;
}

QString SaveTestChart::askFileName(const QString& startPath) const
{
    const QString caption = tr("Save test chart image as");
    const QString filter = fileFilter();
    if (installedDialog())
        return installedDialog()(caption, startPath, filter);
    return QFileDialog::getSaveFileName(boxParent(), caption, startPath, filter);
}

QWidget* SaveTestChart::boxParent() const
{
    return NativeMessageBox::parentFor(qobject_cast<QWidget*>(parent()));
}

bool SaveTestChart::saveWithDialog(const QString& proposedName)
{
    // A path chosen before (asked again after a declined over-write) opens in its own folder.
    const bool chosenBefore = QDir::isAbsolutePath(proposedName);
    const QString folder = (chosenBefore ? QFileInfo(proposedName).absolutePath()
                                         : PalvixSettings::instance()->saveImagePath()) +
                           QDir::separator();
    // Only the name part is cleaned; the folder is joined in front of it untouched.
    const QString name = FileUtilities::instance()->replaceIllegalCharacters(
        chosenBefore ? QFileInfo(proposedName).fileName()
                     : (proposedName.isEmpty() ? tr("My test chart image") : proposedName));
    const QString chosen = askFileName(folder + name);
    if (chosen.isEmpty())
        return false;
    // The platform dialog asks about the very name picked, but a chart of several pages is written
    // under numbered names it knows nothing of, so those are checked here.
    if (m_model->pageCount() > 1 && anyPageFileExists(chosen)) {
        const int answer =
            NativeMessageBox::showNativeQuestion(boxParent(), Customization::instance()->applicationName(),
                                                 tr("%1 already exists; over-write?").arg(chosen),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // The declined path is absolute, so the next round opens in the same folder with the same
        // name; the rounds end when the user agrees, picks a free name or cancels.
        if (answer != QMessageBox::Yes)
            return saveWithDialog(chosen);
    }
    if (saveImages(chosen, formatOfFile(chosen))) {
        // Reached only after a successful save, so a failed one leaves the remembered folder as it
        // was.
        PalvixSettings::instance()->setSaveImagePath(QFileInfo(chosen).absolutePath());
        os::PrintWatch::tellSavedPages(pageFileNames(chosen));
        return true;
    }
    NativeMessageBox::showNativeInformation(boxParent(), tr("Error"),
                                            tr("Unable to save images to %1.").arg(chosen), QMessageBox::Ok,
                                            QMessageBox::Ok);
    return false;
}

QString SaveTestChart::fileFilter() const
{
    const int colorSpace = m_model->info()->colorSpace();
    return TestChartEnums::chartImageFormatFilters(colorSpace, ChartEnvironment::current()->isSimpleEdition())
        .join(QLatin1Char('\n'));
}

bool SaveTestChart::saveImages(const QString& fileName, int format)
{
    return m_model->saveChartImages(fileName, format) != 0;
}

QStringList SaveTestChart::pageFileNames(const QString& fileName) const
{
    return PrintPageFiles::pageNames(fileName, m_model->pageCount());
}

bool SaveTestChart::anyPageFileExists(const QString& fileName) const
{
    for (const QString& name : pageFileNames(fileName))
        if (QFileInfo::exists(name))
            return true;
    return false;
}

int SaveTestChart::formatOfFile(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    const QMap<int, QString>& suffixes = TestChartEnums::imageFormatSuffixes();
    for (auto it = suffixes.cbegin(); it != suffixes.cend(); ++it)
        if (it.value() == suffix)
            return it.key();
    return 0;
}
