// The files, drops and added colours of the patch-set page: import and save, patch sets and profiles
// given to the page, the optimization's source profiles, image and spot colours, the extra-ink editor.
#include "printer/patchsets/page/PatchSetView.h"

#include "ui_PatchSetForm.h"

#include "assets/FileUtilities.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "colour/SpectralColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/PrinterList.h"
#include "printer/patchsets/PatchSetFiles.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "printer/patchsets/page/LabSliders.h"
#include "printer/patchsets/page/PatchSetScene.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/ColorChartView.h"
#include "widgets/FileChoice.h"
#include "widgets/KcGlossyButton.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <memory>

namespace {

using T = eWorkflowType;

QString applicationName()
{
    return QCoreApplication::applicationName();
}

// True as soon as one suffix matches, ignoring case, so "Chart.PXF" matches ".pxf". The dot
// belongs to the suffix: a file named "mypxf" does not match.
bool endsWithAny(const QString& path, std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isProfile(const QString& path)
{
    return endsWithAny(path, {".icc", ".icm"});
}

// Asks the engine whether the profile suits the current workflow type and colour space. Without an
// engine instance the answer is false, so callers then refuse the profile rather than load it
// unchecked.
bool profileFitsWorkflow(const QString& path)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    return engine && engine->checkProfileForWorkflow(path, WorkflowModel::colorSpace() != ColorSpaceRGB,
                                                     toInt(WorkflowModel::workflowType()));
}

// A dropped entry names a local file: a file URL is turned into its path, so that on this system the
// leading slash of the path survives.
QString droppedPath(const QString& entry)
{
    if (entry.startsWith(QLatin1String("file:///"), Qt::CaseInsensitive))
        return QUrl(entry).toLocalFile();
    return entry;
}

// The folder in which the import and save dialogs start. Linearization and optimization each have
// their own folder for a colour space; the other workflow types share the general patch-set
// folder.
QString workflowPatchSetFolder(T type, int colorSpace)
{
    if (type == T::PrinterProfileLinearization)
        return WorkspaceUtilities::linearizationPatchSetsPath(colorSpace);
    if (type == T::PrinterProfileOptimization)
        return WorkspaceUtilities::optimizationPatchSetsPath(colorSpace);
    return WorkspaceUtilities::patchSetsPath(colorSpace);
}

// Shared by all pages in the process, not kept per page, so checkSourceProfileSelected() shows one
// box at a time even when two pages ask.
bool s_profileQuestionOpen = false;

} // namespace

// ---- Import and save ------------------------------------------------------------------------------

void PatchSetView::onImportButtonPressed(eWorkflowStep step)
{
    // The request names its step; one meant for another step must leave this page untouched.
    if (step != eWorkflowStep::PatchSet)
        return;
    const T type = WorkflowModel::workflowType();
    QString title = tr("Select patch set");
    QString filter = tr("Patch sets (*.pxf );;CGATS files (*.txt);;Cxf files (*.cxf)");
    if (type == T::PrinterProfileLinearization)
        title = tr("Select linearization patch set");
    else if (type == T::PrinterProfileOptimization)
        filter = tr("Patch sets (*.pxf )");
    else if (type == T::PrinterProfileOBC)
        filter = tr("Patch sets (*.pxf );;Cxf files (*.cxf)");
    const QString path =
        FileChoice::openFile(this, title, workflowPatchSetFolder(type, WorkflowModel::colorSpace()), filter);
    // A cancelled dialog returns an empty path. A chosen file takes the same route as a dropped
    // one, so loading, the refusal message and the copy into the assets are handled in one place.
    if (!path.isEmpty())
        onPatchSetDropped(path);
}

void PatchSetView::onSaveButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::PatchSet)
        return;
    const T type = WorkflowModel::workflowType();
    // The label holds the name of the set last loaded or saved, which becomes the suggested file
    // name. With no name yet, a translated default stands in.
    QString name = m_form->_patchSetLabel->text();
    if (name.isEmpty())
        name = tr("My patch set");
    // Three of the offered formats share the .txt extension, so the path alone cannot tell which
    // was meant. The chosen filter text goes to the model together with the path.
    QString selectedFilter;
    const QString path = FileChoice::saveFile(
        this, tr("Save patch set"), workflowPatchSetFolder(type, WorkflowModel::colorSpace()) + name + ".pxf",
        tr("Patch set files (*.pxf);;Cxf files (*.cxf);;Palvix CGATS(*.txt);;Custom CGATS(*.txt);;Tessaly5 "
           "CGATS(*.txt)"),
        &selectedFilter);
    if (path.isEmpty())
        return;
    bool saved = false;
    {
        // The inner block ends the wait cursor's scope before a message box can open; otherwise
        // the user would have to answer the box under a busy cursor.
        OverrideCursor wait(Qt::WaitCursor);
        saved = m_model->savePatchSet(path, selectedFilter);
    }
    if (!saved) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save patch set file."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    // The base name keeps inner dots: saving "Glossy.v2.pxf" sets the label to "Glossy.v2". After
    // a failed save the label and the asset view stay as they were.
    m_form->_patchSetLabel->setText(QFileInfo(path).completeBaseName());
    emit sgRebuildAssetView(type);
}

// ---- Files given to the page ----------------------------------------------------------------------

void PatchSetView::onPatchSetDropped(const QString& path)
{
    const T type = WorkflowModel::workflowType();
    // The QA workflow takes no patch set by this route, so the chart is left alone and no message
    // appears.
    if (type == T::PrinterQA)
        return;
    bool loaded = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadPatchSetFile(path);
    }
    if (!loaded) {
        // A file that is no patch set is refused with its reason and copied nowhere.
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), applicationName(),
            tr("Cannot load patch set file") + QStringLiteral("\n\n") +
                PatchSetFiles::loadFailureReason(
                    path, {QStringLiteral("txt"), QStringLiteral("cxf"), QStringLiteral("pxf")}),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The title is read back from the chart after loading, so the label shows what the model took
    // from the file, which need not be the file name.
    m_form->_patchSetLabel->setText(m_model->chart()->title());
    // The asset view is rebuilt only when the copy reports success; without a new file in the
    // folder there is nothing more to list.
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::patchSetsPath(WorkflowModel::colorSpace()),
                                             path))
        emit sgRebuildAssetView(type);
}

// Routes by extension: .icc and .icm files go to the profile handling, anything else is tried as a
// patch set and refused there if it cannot be loaded.
void PatchSetView::onLoadInPatchSetPage(const QString& path)
{
    if (isProfile(path))
        onProfileDropped(path);
    else
        onPatchSetDropped(path);
}

void PatchSetView::onFilesDropped(QStringList& files)
{
    // Iterates over a copy, because the handlers called in the loop can open message boxes and the
    // caller's list may be changed while they run.
    for (const QString& entry : QStringList(files)) {
        if (entry.isEmpty())
            return;
        const QString path = droppedPath(entry);
        if (endsWithAny(path, {".pxf", ".txt"}))
            onPatchSetDropped(path);
        else if (isProfile(path))
            onProfileDropped(path);
    }
}

void PatchSetView::on_dropAreaWidget_filesDropped(QStringList& files)
{
    onFilesDropped(files);
}

// In the optimization a profile is a choice in the source-profile list; in the other workflows it
// is a container from which a patch set is read. A profile that does not fit the workflow is
// dropped without a message.
void PatchSetView::onProfileDropped(const QString& profileName)
{
    if (!profileFitsWorkflow(profileName))
        return;
    if (WorkflowModel::workflowType() == T::PrinterProfileOptimization) {
        // Matched by exact file name, case included. A profile that is not in the list gives -1,
        // which on_cbSourceProfiles_activated() treats like row 0: no profile chosen.
        const int index = m_form->cbSourceProfiles->findText(QFileInfo(profileName).fileName(),
                                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_form->cbSourceProfiles->setCurrentIndex(index);
        // QComboBox emits activated() for user actions, not for setCurrentIndex(), so the slot
        // must be called by hand or the list would show a profile the model never received.
        on_cbSourceProfiles_activated(index);
        return;
    }
    bool loaded = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadPatchSetFromProfile(profileName);
    }
    if (loaded)
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, true);
    else
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), applicationName(),
                                            tr("Cannot load patch set from profile."), QMessageBox::Ok,
                                            QMessageBox::Ok);
}

// The linearization results of the chart's colour space, by name, after a "None" that uses none.
void PatchSetView::fillLinearizationFiles()
{
    QComboBox* list = m_form->_linearizationComboBox;
    list->clear();
    const QDir folder(WorkspaceUtilities::linearizationResultsPath(WorkflowModel::colorSpace()));
    // Added first to the emptied list, so it takes row 0 and becomes the current entry after each
    // refill.
    list->addItem(tr("None"), QString());
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.rxf")}, QDir::Files, QDir::NoSort))
        list->addItem(file.completeBaseName());
}

// ---- Source profiles of the optimization -----------------------------------------------------------

void PatchSetView::collectSourceProfiles()
{
    // The profile kinds follow from the workflow type and colour space in force now, so the result
    // goes stale when either changes. Derived pages can override this to gather other profiles
    // into sourceProfiles().
    const int kinds =
        WorkspaceUtilities::profileKindsFor(WorkflowModel::workflowType(), WorkflowModel::colorSpace());
    m_sourceProfiles = WorkspaceUtilities::collectProfiles({kinds}, true, tr("None"));
}

// Rebuilds the list so that row 0 is a prompt and the profiles start at row 1. With three profiles
// the prompt says 3 were found and the profiles sit in rows 1 to 3; the code that reads the
// selection depends on this and treats index 0 or less as no choice.
void PatchSetView::fillSourceProfiles()
{
    // While this is set, on_cbSourceProfiles_activated() neither takes a profile nor resets the
    // chart, so a half-filled list cannot change the model.
    m_fillingSourceProfiles = true;
    QComboBox* list = m_form->cbSourceProfiles;
    list->clear();
    m_sourceProfiles.clear();
    collectSourceProfiles();
    // Records the colour space the list was collected for, so that a later change of colour space
    // can be told from the stored value.
    m_sourceProfilesColorSpace = WorkflowModel::colorSpace();
    // The row's text is the bare file name, which onProfileDropped() searches for; its data is the
    // full path, which is what gets loaded.
    for (const QFileInfo& file : qAsConst(m_sourceProfiles))
        list->addItem(file.fileName(), QDir::toNativeSeparators(file.canonicalFilePath()));
    const int n = m_sourceProfiles.size();
    // Inserted last because the count is known only after collecting. It pushes the profiles down
    // by one row, and its empty path marks it as no profile.
    list->insertItem(0, n == 0 ? tr("No profiles found.") : tr("Select a Profile (%1 found)...").arg(n),
                     QString());
    list->setCurrentIndex(0);
    m_fillingSourceProfiles = false;
}

// Takes the row chosen in the source-profile list, whether by the user or by a dropped profile.
// The model is updated first, then the printer and paper lines, and last the workflow's colour
// space is brought in line with the chart.
void PatchSetView::on_cbSourceProfiles_activated(int index)
{
    if (!m_fillingSourceProfiles) {
        if (index <= 0)
            setSourceProfileChosen(false);
        else if (!onOptimizeProfileDropped(m_form->cbSourceProfiles->itemData(index).toString()))
            on_cbSourceProfiles_activated(0);
        updateSourceProfileInfo();
    }
    Utilities::resetWidgetHighlight(m_form->cbSourceProfiles);
    Utilities::resetWidgetHighlight(m_form->btnLoadSavedSession);
    const auto chartSpace = static_cast<TestChartColorSpace>(m_model->chart()->colorSpace());
    // Loading a profile can give the chart another colour space than the workflow has. The
    // workflow then follows the chart and keeps its type; when both agree the call is skipped, so
    // the workflow is not set up again needlessly.
    if (chartSpace != WorkflowModel::colorSpace())
        WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), chartSpace);
}

// Enables or disables the count and additional-patches sections. Taking the choice away also
// resets the chart, because its patches belonged to the profile; the colour space is kept so that
// the workflow does not switch with it.
void PatchSetView::setSourceProfileChosen(bool chosen)
{
    if (WorkflowModel::workflowType() != T::PrinterQA) {
        m_form->_numberOfPatchesWidget->setEnabled(chosen);
        m_form->_additionalPatchesWidget->setEnabled(chosen);
    }
    if (chosen)
        return;
    m_model->resetChartKeepingColorSpace();
    onUpdateView();
}

// Makes the profile the source of the optimization and names the chart after it. False means that
// it was empty, unfit or refused by the model; the chart's title and the page's label are then
// unchanged.
bool PatchSetView::onOptimizeProfileDropped(const QString& path)
{
    if (path.isEmpty() || !profileFitsWorkflow(path))
        return false;
    if (!m_model->setOptimizeProfile(path))
        return false;
    if (m_model->patchCount() > 0)
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, true);
    setupExtraInkButtonsFromProfile(path);
    const QString name = QFileInfo(path).completeBaseName();
    m_model->chart()->setTitle(name);
    m_form->_patchSetLabel->setText(name);
    m_model->chart()->clearPatches();
    return true;
}

void PatchSetView::updateSourceProfileInfo()
{
    // Without a profile the chart's printer and paper do not describe a source, so both lines say
    // that none is selected instead of showing values from the chart.
    if (!m_model->optimizeProfileExists()) {
        m_form->lblPrinter->setText(tr("No profile selected."));
        showPaperName(tr("No profile selected."));
        return;
    }
    TestChartInfo* chart = m_model->chart();
    m_form->lblPrinter->setText(os::PrinterList::shownName(chart->printerName()));
    showPaperName(PaperFormats::instance()->paperName(chart->paperFormat(), chart->dimensionUnit() == 2));
}

// A paper's name longer than its line ends in an ellipsis, and reads whole in the line's tool tip.
void PatchSetView::showPaperName(const QString& name)
{
    QLabel* line = m_form->lblPaperType;
    // The style must be applied before measuring, since a style sheet can change the font that
    // fontMetrics() reports.
    line->ensurePolished();
    const QMargins margins = line->contentsMargins();
    // Uses the minimum width, which does not depend on the current layout, less the label's margin
    // on both sides and its contents margins. A minimum of 200 with margin 2 and contents margins
    // of 3 leaves 200 - 4 - 6 = 190 pixels for text.
    const int room = line->minimumWidth() - 2 * line->margin() - margins.left() - margins.right();
    const QString shown = line->fontMetrics().elidedText(name, Qt::ElideRight, room);
    line->setText(shown);
    // An empty tip removes the one left by an earlier, longer name when the new name fits whole.
    line->setToolTip(shown == name ? QString() : name);
}

// One question at a time: while the box is open, further attempts are refused without a second box.
bool PatchSetView::checkSourceProfileSelected()
{
    // Row 0 is the prompt and -1 means no row, so a real profile has an index of at least 1.
    if (m_form->cbSourceProfiles->currentIndex() > 0)
        return true;
    if (s_profileQuestionOpen)
        return false;
    // The box runs its own event loop, in which another click or drop can reach this method again.
    // The flag must be set before the box opens and cleared once it closes.
    s_profileQuestionOpen = true;
    NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(this), tr("Profile not selected"),
        tr("A profile needs to be selected before patches can be created."), QMessageBox::Ok,
        QMessageBox::Ok);
    s_profileQuestionOpen = false;
    return false;
}

// ---- Image colours --------------------------------------------------------------------------------

void PatchSetView::on__loadImgBtn_clicked(bool)
{
    if (!checkSourceProfileSelected())
        return;
    // The pictures folder is just the first start; afterwards the dialog reopens where the last
    // image was chosen.
    if (m_lastImageFolder.isEmpty())
        m_lastImageFolder = FileUtilities::instance()->picturesPath();
    const QString path = FileChoice::openFile(this, tr("Select Image"), m_lastImageFolder,
                                              tr("Image Files (*.jpg *.jpeg *.tif *.TIFF *.png)"));
    // A cancelled dialog leaves the image colours as they were.
    if (path.isEmpty())
        return;
    m_lastImageFolder = QFileInfo(path).absoluteDir().canonicalPath();
    // loadImage() extracts colours only when the chart has no image patches, so the old ones must
    // go first or the new picture would keep the previous picture's colours.
    m_model->chart()->clearImagePatches();
    loadImage(path);
    Utilities::highlightWidget(m_form->btnCreateSession);
    Utilities::resetWidgetHighlight(m_form->_loadImgBtn);
}

void PatchSetView::on__imgDropAreaWidget_filesDropped(QStringList& files)
{
    if (!files.isEmpty())
        loadImage(files.first());
}

// Checks the extension, extracts the colours if the chart has none from an image yet, then shows
// the picture beside its patches. It serves both the load button and the drop area.
void PatchSetView::loadImage(const QString& path)
{
    if (path.isEmpty())
        return;
    // Lower-cased so that "PHOTO.TIF" passes the check. Only the extension is tested here; whether
    // the content can be read shows when the model loads it.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QStringList accepted = {"jpg", "jpeg", "tif", "tiff", "png"};
    if (!accepted.contains(suffix)) {
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(this), applicationName(),
            tr("Image file format '%1' not supported. Supported extensions are (%2).")
                .arg(suffix, accepted.join(QStringLiteral(", "))),
            QMessageBox::Ok);
        return;
    }
    Ui::PatchSetForm& f = *m_form;
    bool ok = true;
    if (m_model->chart()->imageCount() == 0) {
        {
            OverrideCursor wait(Qt::WaitCursor);
            // The slider's value is cut to a whole number and tells the model how many colours to
            // take from the image.
            ok = m_model->loadImageColors(path, static_cast<int>(f._imagesSlider->value()), true);
        }
        if (ok) {
            Utilities::highlightWidget(f.btnCreateSession);
            Utilities::resetWidgetHighlight(f.btnLoadSavedSession);
        } else {
            const QString name = QFileInfo(path).fileName();
            // When the model gives a reason for refusing the image the message quotes it; an empty
            // reason leads to the general text about failed extraction.
            const QString refusal = m_model->imageRefusal();
            NativeMessageBox::showNativeInformation(
                NativeMessageBox::parentFor(this), tr("Error"),
                refusal.isEmpty() ? tr("Unable to extract color from image %1").arg(name)
                                  : tr("The image %1 cannot be read: %2.").arg(name, refusal),
                QMessageBox::Ok, QMessageBox::Ok);
        }
    }
    if (ok)
        Utilities::resetWidgetHighlight(f._loadImgBtn);
    // The picture shown is read as the colours were: an image that fails its check shows as none.
    QString refusal;
    m_imagePixmap = QPixmap::fromImage(PatchSetModel::readImage(path, refusal));
    m_imageRect = m_imagePixmap.rect();
    f._imgImageView->setBackgroundBrush(QBrush(Qt::transparent));
    // Clearing deletes the previous picture's item; without it, pictures would pile up in the
    // scene. The scene rectangle is then set to the new picture, since a scene does not shrink by
    // itself.
    m_imageScene->clear();
    m_imageScene->addPixmap(m_imagePixmap);
    m_imageScene->setSceneRect(m_imageRect);
    f._imgFilenameLbl->setText(QFileInfo(path).fileName());
    f._imgPatchView->setBackgroundBrush(QBrush(Qt::transparent));
    drawImagePatches();
    f._imgStackWidget->setCurrentIndex(kImageDisplay);
    f._imgFilenameLbl->show();
    f._imgImageView->show();
    onUpdateView();
}

void PatchSetView::on__removeImgBtn_clicked(bool)
{
    clearImage();
    m_form->_imgStackWidget->setCurrentIndex(kImageHint);
}

// Removes the image colours from the model before redrawing, so that the group is drawn empty. The
// stored picture and its rectangle are dropped as well.
void PatchSetView::clearImage()
{
    m_model->removeImageColors();
    m_imagePixmap = QPixmap();
    m_imageRect = QRect();
    drawGroup(m_form->_imgPatchView, PatchCollection::Image);
}

// ---- Spot colours ---------------------------------------------------------------------------------

void PatchSetView::on__loadSpotBtn_clicked(bool)
{
    if (m_lastSpotFolder.isEmpty())
        m_lastSpotFolder = WorkspaceUtilities::spotColorsPath();
    const QString path =
        FileChoice::openFile(this, tr("Select a CxF File"), m_lastSpotFolder, tr("CxF Library (*.cxf )"));
    if (path.isEmpty())
        return;
    m_lastSpotFolder = QFileInfo(path).absoluteDir().canonicalPath();
    loadSpotColorFile(path);
}

void PatchSetView::on__spotDropAreaWidget_filesDropped(QStringList& files)
{
    if (!files.isEmpty())
        loadSpotColorFile(files.first());
}

void PatchSetView::loadSpotColorFile(const QString& path)
{
    if (path.isEmpty())
        return;
    bool loaded = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadSpotColorsFromFile(path, true);
    }
    // The view is redrawn only after a successful load; on failure the page stays on the sheet it
    // was showing and the message names the file.
    if (loaded)
        showSpotColors();
    else
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), tr("Error"),
            tr("Unable to extract color(s) from file %1").arg(QFileInfo(path).fileName()), QMessageBox::Ok,
            QMessageBox::Ok);
}

void PatchSetView::on__spotDropAreaWidget_colorsDropped(KcColorVec_t& colours)
{
    addDroppedSpotColors(colours);
}

void PatchSetView::addDroppedSpotColors(const KcColorVec_t& colours)
{
    // A disabled section means that additional patches are not available now, so a drop must not
    // get past it.
    if (!m_form->_additionalPatchesWidget->isEnabled() || colours.isEmpty())
        return;
    if (m_model->chart()->appendEngineColors(colours))
        showSpotColors();
}

void PatchSetView::showSpotColors()
{
    // The group is drawn before its sheet is brought forward, and onUpdateView() comes last so
    // that the rest of the page reflects the added colours.
    drawGroup(m_form->_spotPatchView, PatchCollection::Spot);
    m_form->_spotStackWidget->setCurrentIndex(kSpotDisplay);
    onUpdateView();
}

void PatchSetView::on__removeSpotBtn_clicked(bool)
{
    m_model->removeSpotColors();
    // Redrawn after the removal so that no old samples remain in the view when it is next shown.
    drawGroup(m_form->_spotPatchView, PatchCollection::Spot);
    m_form->_spotStackWidget->setCurrentIndex(kSpotHint);
}

void PatchSetView::on_dropAreaWidget_colorsDropped(KcColorVec_t& colours)
{
    // The page's general drop area means different things by workflow: spot colours in the
    // optimization, the colour of the edited extra ink in the Pro workflow. Other types ignore the
    // drop.
    const T type = WorkflowModel::workflowType();
    if (type == T::PrinterProfileOptimization)
        addOptimizationSpotColors(colours);
    else if (type == T::PrinterProfilePro)
        takeDroppedExtraInkColor(colours);
}

// An empty drop carries no colours and so leaves the spot colours as they were.
void PatchSetView::addOptimizationSpotColors(const KcColorVec_t& colours)
{
    if (!m_form->_additionalPatchesWidget->isEnabled() || colours.isEmpty())
        return;
    KcCT::PatchList_t patches;
    // The list works on the patches declared above: colours are added and given device values
    // through it, and the filled patches then go to the model.
    KcCT::PatchVec list(patches);
    // Order matters: the targets must exist before the source profile can supply their device
    // values. If either step fails the model is not touched, so no partly converted set gets in.
    if (list.kcAddTargets(colours.constData(), colours.size()) &&
        list.setDeviceTargetsFromProfile(m_model->optimizeProfile())) {
        m_model->setSourceSpotColors(patches);
        return;
    }
    patchSetLog()->error(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("Failed to convert spectral color to lab or lab to profile color space "
                       "with profile : [%1]")
            .arg(m_model->optimizeProfile()));
    NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this), applicationName(),
                                         tr("Error converting spot colors to RGB using the current profile."),
                                         QMessageBox::Ok);
}

// ---- Extra-ink editor -----------------------------------------------------------------------------

QList<QWidget*> PatchSetView::extraInkButtons() const
{
    return {m_form->_5Button, m_form->_6Button, m_form->_7Button, m_form->_8Button};
}

// Hides all four buttons first, then shows one for each colour given, so a shorter list leaves
// none over from a longer one. The linearization workflow stops there and shows no buttons.
void PatchSetView::setupExtraInkButtons(const QList<PlusNColor>& colours)
{
    Ui::PatchSetForm& f = *m_form;
    for (QWidget* button : extraInkButtons())
        button->hide();
    const T type = WorkflowModel::workflowType();
    if (type == T::PrinterProfileLinearization)
        return;
    const int colorSpace = WorkflowModel::colorSpace();
    // The R, G, B labels show for colour space 0 and the C, M, Y, K labels for 1 and above, so one
    // of the two sets is visible at a time.
    for (QLabel* label : {f.lblR, f.lblG, f.lblB})
        label->setVisible(colorSpace == 0);
    for (QLabel* label : {f.lblC, f.lblM, f.lblY, f.lblK})
        label->setVisible(colorSpace >= 1);
    if (colours.isEmpty() || colorSpace <= 1)
        return;
    // At most four buttons exist, so six colours are cut to four. With two colours the loop runs k
    // = 2, 1: the second and first buttons are shown with those numbers, the other two stay
    // hidden.
    for (int k = std::min<int>(colours.size(), 4); k >= 1; --k) {
        auto* button = static_cast<KcGlossyButton*>(extraInkButtons().at(k - 1));
        button->show();
        button->setText(QString::number(k));
        KcCT::LabColorValue lab = colours.at(k - 1).lab();
        button->setColor(lab.displayRGB(-1));
    }
    Utilities::processEvents();
}

void PatchSetView::setupExtraInkButtonsFromProfile(const QString& path)
{
    const int colorSpace = KcCT::ColorValue::colorSpaceFromProfile(path);
    // Done before the colour space is tested, so hovering is off for any profile, with or without
    // extra inks.
    for (QWidget* button : extraInkButtons())
        static_cast<KcGlossyButton*>(button)->setDoMouseHover(false);
    if (colorSpace < 2)
        return;
    QList<PlusNColor> colours;
    m_model->readExtraInkColorsFromProfile(path, colours);
    setupExtraInkButtons(colours);
}

// Opens the editor for one extra ink, numbered 1 to 4. The callout picture is set before the
// check, so clicking the ink already being edited refreshes the picture but keeps what has been
// typed.
void PatchSetView::onExtraInkButton(int channel)
{
    m_form->_plusNColorWidget->setBackgroundImage(extraInkCallout(channel));
    if (m_editedInk == channel)
        return;
    openExtraInkEditor(channel, true);
    extraInkButtons().at(channel - 1)->setEnabled(true);
}

void PatchSetView::on__5Button_clicked()
{
    onExtraInkButton(1);
}

void PatchSetView::on__6Button_clicked()
{
    onExtraInkButton(2);
}

void PatchSetView::on__7Button_clicked()
{
    onExtraInkButton(3);
}

void PatchSetView::on__8Button_clicked()
{
    onExtraInkButton(4);
}

// Loads one ink's stored colour into the sliders and name field. Other workflows than Pro and OBC
// have no editor, so there the call just marks no ink as edited.
void PatchSetView::openExtraInkEditor(int channel, bool applyFirst)
{
    const T type = WorkflowModel::workflowType();
    if (type != T::PrinterProfilePro && type != T::PrinterProfileOBC) {
        m_editedInk = 0;
        return;
    }
    // Moving to another ink keeps the current edits. This must run before m_editedInk changes,
    // because applying stores under that number; it also hides the editor and resets the number to
    // 0, which the lines below undo.
    if (m_editedInk != 0 && applyFirst)
        on__applyButton_clicked();
    m_editedInk = channel;
    PlusNColor colour = m_model->extraInkColor(channel);
    colour.setChannel(channel);
    Ui::PatchSetForm& f = *m_form;
    f._plusNColorWidget->show();
    f._LSlider->setData(colour.lab().L());
    f._ASlider->setData(colour.lab().a());
    f._BSlider->setData(colour.lab().b());
    f._plusNColorNameLineEdit->setText(colour.name());
    updateExtraInkPreview();
    focusExtraInkName();
    // Set after the sliders, because a slider change hides both labels.
    const bool stored = m_model->isStoredExtraInkColor(channel);
    f.dropBoxLabel->setVisible(stored);
    f.dropIconLabel->setVisible(stored);
}

void PatchSetView::openFirstExtraInkEditor()
{
    if (!m_form->_plusNColorWidget->isVisible())
        return;
    // Starts again at ink 1 without applying, so values still in the editor are dropped.
    openExtraInkEditor(1, false);
    m_form->_5Button->setEnabled(true);
}

// Also serves the other two sliders, whose slots forward here. Nothing is stored; the swatch
// follows the sliders until the colour is applied.
void PatchSetView::on__LSlider_dataChanged(float)
{
    updateExtraInkPreview();
    m_form->dropBoxLabel->hide();
    m_form->dropIconLabel->hide();
}

void PatchSetView::on__ASlider_dataChanged(float data)
{
    on__LSlider_dataChanged(data);
}

void PatchSetView::on__BSlider_dataChanged(float data)
{
    on__LSlider_dataChanged(data);
}

// The swatch shows the whole-number colour; the stored colour keeps the sliders' decimals.
void PatchSetView::updateExtraInkPreview()
{
    Ui::PatchSetForm& f = *m_form;
    // The casts cut toward zero: L 52.7 becomes 52 and b -3.9 becomes -3.
    const QColor colour = QuarzelSDKWrapper::labToQColor(static_cast<int>(f._LSlider->value()),
                                                         static_cast<int>(f._ASlider->value()),
                                                         static_cast<int>(f._BSlider->value()));
    f._colorLabel->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                     .arg(colour.red())
                                     .arg(colour.green())
                                     .arg(colour.blue()));
    f._colorLabel->update();
}

void PatchSetView::focusExtraInkName()
{
    m_form->_plusNColorNameLineEdit->selectAll();
    m_form->_plusNColorNameLineEdit->setFocus();
}

void PatchSetView::on__applyButton_clicked()
{
    // Starts from the model's colour so that properties the editor does not show are kept, then
    // overwrites channel, name and Lab values.
    PlusNColor colour = m_model->extraInkColor(m_editedInk);
    colour.setChannel(m_editedInk);
    colour.setName(m_form->_plusNColorNameLineEdit->text());
    colour.setLab(
        KcCT::LabColorValue(m_form->_LSlider->value(), m_form->_ASlider->value(), m_form->_BSlider->value()));
    applyExtraInkColor(colour);
    m_form->_plusNColorWidget->hide();
    m_editedInk = 0;
}

void PatchSetView::applyExtraInkColor(const PlusNColor& colour)
{
    const int channel = colour.channel();
    // Channel 0 means that no ink is being edited. The range check also guards the lookup below,
    // which has four entries.
    if (channel < 1 || channel > 4)
        return;
    QColor srgb;
    // Converted before anything changes: if the colour has no sRGB form, both the button and the
    // model keep the old one.
    if (!extraInkSrgb(colour, srgb))
        return;
    static_cast<KcGlossyButton*>(extraInkButtons().at(channel - 1))->setColor(srgb);
    m_model->setExtraInkColor(channel, colour);
    m_model->refreshExtraInkDisplayColors(true);
}

// Nothing is sent to the model, so the stored colour stays as it was before the editor opened.
void PatchSetView::on__cancelButton_clicked()
{
    m_editedInk = 0;
    m_form->_plusNColorWidget->hide();
    for (QWidget* button : extraInkButtons())
        button->setEnabled(true);
}

// Puts a dropped colour into the editor as if the sliders had been moved; it reaches the model
// when applied. The editor holds one ink, so just the first dropped colour is used.
void PatchSetView::takeDroppedExtraInkColor(const KcColorVec_t& colours)
{
    if (colours.isEmpty())
        return;
    std::unique_ptr<KcCT::ColorValue> value(KcCT::ColorValue::colorValueFactory(colours.first()));
    if (!value) {
        patchSetLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to convert the dropped colors to standard measurements."));
        return;
    }
    KcCT::SpectralColorValue* spectral = nullptr;
    KcCT::LabColorValue lab;
    // The tests run left to right: the pointer is filled, then checked, and used for the Lab
    // conversion only if it is set. A failure is logged and leaves the sliders as they were.
    if (!value->asSpectral(spectral) || !spectral || !spectral->convertTo(lab, 1, 0)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Failed to convert the dropped spectrals to labs"));
        return;
    }
    m_form->_LSlider->setData(lab.L());
    m_form->_ASlider->setData(lab.a());
    m_form->_BSlider->setData(lab.b());
    updateExtraInkPreview();
    focusExtraInkName();
    m_form->dropBoxLabel->hide();
    m_form->dropIconLabel->hide();
}
