/*
 * Runs the page that follows a display profile from its finished build to the results and the
 * before/after image. The model does the colour work and the switching of profiles, while this
 * code moves its answers into the form's widgets and keeps the stacked pages, buttons and
 * remembered image in step. A finished build is installed first, because the curves and results
 * are read from the model afterwards. The image comparison passes through the workflow settings,
 * which hold the last preview image, the last custom image and which of the two is in use;
 * showImage turns the chosen path into the pixmap on show.
 */
#include "display/profile/DisplayIccProfileView.h"

#include "display/profile/DisplayIccProfileModel.h"

#include "assets/WorkspaceUtilities.h"
#include "cxf/Cxf3DisplayMeasurementFile.h"
#include "cxf/CxfWrapper.h"
#include "display/calibration/LutsPlot.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/ColorToolsLogger.h"
#include "profilepages/ChromaticityWidget.h"
#include "profilepages/EditProfileList.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/AmbientMonitorTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/ReflectionContainerWidget.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QUrl>

namespace {

// QComboBox limits an insert position to its item count, so with up to 100 preview images this
// value puts the separator right after the last of them.
constexpr int kSeparatorPosition = 100;
// The one non-zero build status that onProfileCreationFinish still accepts as a finished profile.
constexpr int kCalibrationNotSaved = 53;

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

// The restore of the wait cursor on every way out of a conversion.
struct WaitCursor
{
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Don't copy this
    // object: the copy's destructor would take off a cursor that it never set.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Needs the form's widgets to exist already, since it replaces one and fills others. The preview
// list must be filled before the initial image is selected, because the selection looks the file
// name up among the items.
DisplayIccProfileView::DisplayIccProfileView(DisplayIccProfileModel* model, QWidget* parent)
    : IccProfileView(model, parent), m_displayModel(model)
{
    setObjectName(QStringLiteral("DisplayIccProfileView"));
    // The slot is picked by its signature because the base page has a two-argument function of the
    // same name, which this slot calls itself.
    connect(model, &IccProfileModel::sgProfileCreationFinish, this,
            qOverload<bool, const QString&, int>(&DisplayIccProfileView::onProfileCreationFinish));
    connect(model, &IccProfileModel::sgProfileLoaded, this, &DisplayIccProfileView::onProfileLoaded);
    connect(chromaticityWidget, &ChromaticityWidget::sgShoeSoleViewChanged, this,
            &DisplayIccProfileView::onDisplayChromaticityCoordinatesChanged);
    gamutPage->hide();
    gamutButton->hide();
    // The form's plain plot becomes the table plot with its three curves.
    m_lutsPlot = new LutsPlot(lutsWidget->parentWidget());
    m_lutsPlot->setObjectName(QStringLiteral("lutsWidget"));
    m_lutsPlot->setMinimumSize(lutsWidget->minimumSize());
    m_lutsPlot->setSizePolicy(lutsWidget->sizePolicy());
    m_lutsPlot->setPalette(lutsWidget->palette());
    m_lutsPlot->setupPlot();
    // replaceWidget hands back the old layout item, which the caller owns, but leaves the old
    // widget alive. Both are therefore deleted separately, and only after size, policy and palette
    // have been copied from the widget.
    delete lutsWidget->parentWidget()->layout()->replaceWidget(lutsWidget, m_lutsPlot);
    delete lutsWidget;
    // The form's pointer now leads to the new plot, so code that still uses lutsWidget doesn't
    // reach the deleted widget.
    lutsWidget = m_lutsPlot;
    m_imageLabel = new QLabel;
    m_imageLabel->setAlignment(Qt::AlignCenter);
    _reflectionContainerWidgetImage->setWidget(m_imageLabel);
    fillPreviewImages();
    selectInitialPreviewImage();
    fillAmbientModes();
    on_ambientMonitoringButton_clicked(true);
    fillCheckIntervals();
    fillProfileVersionComboBox();
    customImagePage->setAcceptDrops(true);
    setAcceptDrops(true);
    chromaticityWidget->hideLabels();
}

// The base class and setWidgetsVisible run first, so that the hides below have the last word. The
// ambient widgets stay visible only if the profile reminder is offered, the model supports
// monitoring and the customization shows the options.
void DisplayIccProfileView::showEvent(QShowEvent* event)
{
    IccProfileView::showEvent(event);
    setWidgetsVisible(true);
    updatePreviewPixmap(true);
    chromaticityWidget->refresh();
    Customization* c = Customization::instance();
    if (c->hidesAssetView())
        userLevelWidget->hide();
    if (c->offersProfileReminder()) {
        // The index is the number of weeks itself, as on_cbProfileReminder_activated stores it.
        // Setting it in code doesn't emit activated, so nothing is written back to the model.
        cbProfileReminder->setCurrentIndex(m_displayModel->reminderWeeks());
        profileReminderWidget->show();
    } else {
        ambientLightButtonWidget->hide();
        ambientMonitoringWidget->hide();
        profileReminderWidget->hide();
    }
    if (!m_displayModel->supportsAmbientMonitoring() || !c->showsAmbientLightOptions()) {
        ambientMonitoringWidget->hide();
        ambientLightButtonWidget->hide();
    }
    // findData gives -1 for an index that the list doesn't hold, which leaves the box without a
    // selection.
    versionComboBox->setCurrentIndex(versionComboBox->findData(m_displayModel->profileVersionIndex()));
}

void DisplayIccProfileView::hideEvent(QHideEvent* event)
{
    IccProfileView::hideEvent(event);
    // Leaving the page always leaves the new profile active.
    m_displayModel->applyAfterProfile();
    // setChecked emits toggled only when the state changes. With the after side already checked
    // nothing would be emitted, which is why the profile is applied by a direct call above.
    afterButton->setChecked(true);
}

void DisplayIccProfileView::resizeEvent(QResizeEvent* event)
{
    updatePreviewPixmap(true);
    IccProfileView::resizeEvent(event);
}

void DisplayIccProfileView::updateSubclassWidgets()
{
    _titleLabel->setText(m_displayModel->profileTitle());
    includecxfWidget->setVisible(workflowType() == 0);
    showProfileName(m_displayModel->profileName());
    selectProfileName();
}

void DisplayIccProfileView::on_createProfileButton_clicked()
{
    if (onCreateAndSaveProfile()) {
        Utilities::resetWidgetHighlight(createProfileButton);
        emit sgGlowNext(true);
    }
}

// Success takes both a true result and a status of 0 or 53. A true result with status 53 goes on
// to the installation, while a true result with status 7 shows the error text and disables the
// display QA.
void DisplayIccProfileView::onProfileCreationFinish(bool result, const QString& lastError, int kcStatus)
{
    int status = kcStatus;
    IccProfileView::onProfileCreationFinish(result, status);
    emit sgWorkflowStepSetGreen(eWorkflowStep::IccDisplayProfile, result);
    if (!result || (status != 0 && status != kCalibrationNotSaved)) {
        profileCreationErrorText(lastError, status);
        emit sgEnableDisplayQA(false);
        return;
    }
    // The profile is made and saved even when installing it failed, and the user has been told why;
    // the page still shows it and the asset tree lists it.
    m_displayModel->installAndActivateProfile();
    // Has to follow the installation, as do the results below: the model computes them as part of
    // installing and activating.
    fillLutPlot();
    afterButton->setChecked(true);
    const int type = workflowType();
    // These two workflow types get the completion checkbox in place of the results page.
    if (type == 3 || type == 4) {
        showProfileCompleteCheckbox();
    } else {
        showResults();
        resultsButton->setChecked(true);
    }
    emit sgRebuildAssetView(eWorkflowType(type));
    emit sgEnableDisplayQA(true);
    showProfileFileName();
}

// The name field gets the whole file name and the title loses only the last suffix: "Desk.v2.icc"
// is shown as such and gives the title "Desk.v2".
void DisplayIccProfileView::showProfileFileName()
{
    const QFileInfo file(m_displayModel->profilePath());
    showProfileName(file.fileName());
    m_displayModel->setProfileTitle(file.completeBaseName());
    _titleLabel->setText(m_displayModel->profileTitle());
}

void DisplayIccProfileView::onProfileLoaded()
{
    // The model's converted images belong to the profile in use before this load, so they are
    // dropped before anything can draw them again.
    m_displayModel->clearPreviewCache();
    IccProfileView::onProfileLoaded();
    showProfileFileName();
    profileViewStackedWidget->setCurrentWidget(optionsPage);
    chromaticityWidget->refresh();
}

// Until this workflow saves its profile the page shows nothing of one saved before: neither the saved
// page's success nor the tables or results of an earlier profile.
void DisplayIccProfileView::onResetView()
{
    IccProfileView::onResetView();
    if (isProfileSaved())
        return;
    // Making a page current also shows it, so the hide has to come second. The stack is then left
    // with an empty area instead of an old result.
    viewStackedWidget->setCurrentWidget(gamutPage);
    gamutPage->hide();
}

// Adds the measured patches stored inside a profile file to the gamut comparison. It returns
// false, adding nothing, when the file wasn't created by the product, carries no CxF text, or
// holds text that can't be read as display data.
bool DisplayIccProfileView::loadProfileFromFile(const QString& path, bool clearFirst)
{
    if (!QuarzelSDKWrapper::instance()->isCreatedByProduct(path)) {
        return false;
    }
    const QString text = CxfWrapper::instance()->getCxfDataFromProfile(path);
    // The file's measurements go into a local object, so those of the running workflow stay
    // untouched.
    DisplayMeasurementInfo scratch;
    KcProfileParamsRef params = DisplayProfileOptionsInfo::getInstance()->createDisplayParams(workflowType());
    Cxf3DisplayMeasurementFile file(KcCT::ColorToolsLogger::stream(1));
    QMap<QString, QString> attributes;
    // The tests run from left to right and stop at the first failure: text is parsed only if there
    // is some, and display data is loaded only from text that parsed.
    const bool loaded =
        !text.isEmpty() && file.readString(text) && file.loadDisplayData(scratch, params, 19, attributes);
    // Released before the result is looked at, so that the failing path gives the parameters back
    // too.
    KcProfileDisplayParamsRelease(params);
    if (!loaded) {
        return false;
    }
    KcCT::PatchList_t patches;
    for (int kind = 0; kind < 4; ++kind) {
        patches += scratch.getDisplayMeasurements(kind);
    }
    return addGamut(patches, true, path, clearFirst);
}

// The 256 table entries are plotted over their own index, 0 to 255. If the model can't extract the
// tables, no curve is set and the plot is shown as it stands.
void DisplayIccProfileView::fillLutPlot()
{
    double red[256] = {};
    double green[256] = {};
    double blue[256] = {};
    if (m_displayModel->extractProfileLuts(red, green, blue)) {
        double x[256];
        for (int i = 0; i < 256; ++i) {
            x[i] = i;
        }
        m_lutsPlot->setRedCurve(x, red, 256);
        m_lutsPlot->setGreenCurve(x, green, 256);
        m_lutsPlot->setBlueCurve(x, blue, 256);
    }
    m_lutsPlot->show();
}

void DisplayIccProfileView::hideComparisonControls()
{
    // The element type is spelled out because the buttons and the combo box have only QWidget as a
    // common type to loop over.
    for (QWidget* w : std::initializer_list<QWidget*>{beforeButton, afterButton, cbPreviewImages,
                                                      btnLoadImage, btnRestoreImage}) {
        w->hide();
    }
}

void DisplayIccProfileView::on_gamutButton_clicked()
{
    hideComparisonControls();
    viewStackedWidget->setCurrentWidget(gamutPage);
    gamutButton->setChecked(true);
    repaint();
}

void DisplayIccProfileView::on_lutsButton_clicked()
{
    hideComparisonControls();
    viewStackedWidget->setCurrentWidget(lutsPage);
    m_lutsPlot->show();
    lutsButton->setChecked(true);
}

void DisplayIccProfileView::on_resultsButton_clicked()
{
    showResults();
}

void DisplayIccProfileView::showResults()
{
    hideComparisonControls();
    profileViewStackedWidget->setCurrentWidget(optionsPage);
    viewStackedWidget->setCurrentWidget(resultsPage);
    // Called directly to fill the white and black labels, since the widget's signal comes only
    // when the user changes the coordinate view.
    onDisplayChromaticityCoordinatesChanged(chromaticityWidget->isUPrimeVPrime());
    lblTargetLuminance->setText(m_displayModel->targetLuminanceText());
    lblAchievedLuminance->setText(m_displayModel->achievedLuminanceText());
    lblTargetContrastRatio->setText(m_displayModel->targetContrastText());
    lblAchievedContrastRatio->setText(QStringLiteral("%1 : 1").arg(m_displayModel->achievedContrastText()));
    for (QWidget* w : std::initializer_list<QWidget*>{lblContrastRatio, lblTargetContrastRatio,
                                                      lblAchievedContrastRatio}) {
        w->show();
    }
    QList<double> xy;
    if (m_displayModel->targetWhiteXy(xy)) {
        chromaticityWidget->setWhitePoint(xy.at(0), xy.at(1), Qt::black);
    }
    xy = m_displayModel->achievedWhiteXy();
    // The list holds x and y only once results have been computed; without them, no achieved point
    // is set.
    if (xy.size() == 2) {
        chromaticityWidget->setAchievedWhitePoint(xy.at(0), xy.at(1), Qt::red);
    }
    resultsButton->setChecked(true);
}

// Refills the labels for the chosen coordinates: u'v' when the flag is true, x/y otherwise. The
// colour temperature and black texts don't depend on the flag.
void DisplayIccProfileView::onDisplayChromaticityCoordinatesChanged(bool isUPrimeVPrime)
{
    QString whitePoint;
    QString xy;
    QString uv;
    m_displayModel->targetWhitePointTexts(whitePoint, xy, uv);
    lblTargetWhitePoint->setText(whitePoint);
    lblTargetWhitexy->setText(isUPrimeVPrime ? uv : xy);
    m_displayModel->achievedWhitePointTexts(whitePoint, xy, uv);
    lblAchievedWhitePoint->setText(whitePoint);
    lblAchievedWhitexy->setText(isUPrimeVPrime ? uv : xy);
    lblTargetBlackPoint->setText(m_displayModel->targetBlackPointText());
    // Three fixed decimals, so 0.0524 reads "0.052 cd/m²". The superscript two is appended as a
    // character code, which keeps the source free of non-ASCII text.
    lblAchievedBlackPoint->setText(
        QStringLiteral("%1 cd/m").arg(m_displayModel->achievedBlackLuminance(), 0, 'f', 3) + QChar(0x00B2));
}

// This and the two getters below return the label texts, so they give what the page shows and
// follow the model only after showResults has run. The contrast text includes its " : 1".
QString DisplayIccProfileView::achievedWhitePointText() const
{
    return lblAchievedWhitePoint->text();
}

QString DisplayIccProfileView::achievedLuminanceText() const
{
    return lblAchievedLuminance->text();
}

QString DisplayIccProfileView::achievedContrastText() const
{
    return lblAchievedContrastRatio->text();
}

void DisplayIccProfileView::on_compareProfileButton_clicked()
{
    gamutListDialog()->raise();
    gamutListDialog()->show();
}

// ---- Before/after comparison ----

QString DisplayIccProfileView::rememberedImagePath() const
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    return settings->lastLoadedBAImageTypeCustom() ? settings->lastLoadedCustomBAImage()
                                                   : settings->lastLoadedBAImage();
}

// The two kinds of path are stored apart. Choosing a preview image leaves the custom path in
// place, so a later switch to the custom entry finds that file again.
void DisplayIccProfileView::rememberPreviewImage(bool custom, const QString& path)
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    settings->setLastLoadedBAImageTypeCustom(custom);
    if (custom) {
        settings->setLastLoadedCustomBAImage(path);
    } else {
        settings->setLastLoadedBAImage(path);
    }
}

void DisplayIccProfileView::enableComparison(bool enable)
{
    beforeButton->setEnabled(enable);
    afterButton->setEnabled(enable);
}

void DisplayIccProfileView::on_baButton_clicked()
{
    beforeButton->show();
    afterButton->show();
    cbPreviewImages->show();
    selectInitialPreviewImage();
    // Read after selectInitialPreviewImage, which may rewrite the flag. If the remembered custom
    // file was deleted and a first preview image exists, the flag is false by now and both buttons
    // are hidden.
    const bool custom = WorkflowSettings::instance()->lastLoadedBAImageTypeCustom();
    btnLoadImage->setVisible(custom);
    btnRestoreImage->setVisible(custom);
    btnLoadImage->setEnabled(custom);
    btnRestoreImage->setEnabled(custom);
    // Comes after the buttons are enabled, because showImage disables the restore button again
    // when there is no image to show.
    enableComparison(showImage(rememberedImagePath(), afterButton->isChecked(), false));
    baButton->setChecked(true);
    repaint();
}

// The image is redrawn only if the display really switched, so the picture always matches the
// active profile.
void DisplayIccProfileView::on_afterButton_toggled(bool isChecked)
{
    const QString path = rememberedImagePath();
    if (isChecked) {
        if (m_displayModel->applyAfterProfile()) {
            showImage(path, true, false);
        }
    } else if (m_displayModel->applyBeforeProfile()) {
        // Without an earlier profile there is nothing to convert the before side with, so the
        // linear conversion is asked for.
        showImage(path, false, !m_displayModel->previousProfileExists());
    }
}

// Returns true only if the converted image is on show. An empty or missing path opens the page for
// choosing an image, while a failed conversion reports an error and stays on the current page.
bool DisplayIccProfileView::showImage(const QString& path, bool after, bool linear)
{
    WaitCursor wait;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        viewStackedWidget->setCurrentWidget(customImagePage);
        btnRestoreImage->setEnabled(false);
        return false;
    }
    m_previewPixmap = m_displayModel->transformImage(path, after, linear);
    if (m_previewPixmap.isNull()) {
        NativeMessageBox::showNativeCritical(
            this, tr("Image error"),
            tr("There was an error loading the specified image. Please make sure the image has an embedded "
               "profile and it is an 8-bit image."),
            QMessageBox::Ok);
        return false;
    }
    // The page has to be current first, since updatePreviewPixmap does nothing while neither image
    // page is visible.
    viewStackedWidget->setCurrentWidget(baPage);
    updatePreviewPixmap(true);
    return true;
}

// Scales from the full-size pixmap each time, so repeated resizing doesn't add up losses. A 4000 x
// 2000 image in an 800 x 600 area becomes 800 x 400.
void DisplayIccProfileView::updatePreviewPixmap(bool scaled)
{
    if (m_previewPixmap.isNull() || (!baPage->isVisible() && !customImagePage->isVisible())) {
        return;
    }
    m_imageLabel->setPixmap(scaled ? m_previewPixmap.scaled(_reflectionContainerWidgetImage->contentSize(),
                                                            Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : m_previewPixmap);
    _reflectionContainerWidgetImage->updateReflection();
}

void DisplayIccProfileView::fillPreviewImages()
{
    cbPreviewImages->clear();
    const QStringList images = WorkspaceUtilities::previewImageFiles();
    if (!images.isEmpty()) {
        cbPreviewImages->addItems(images);
        cbPreviewImages->insertSeparator(kSeparatorPosition);
    }
    // Must stay the last item, because other methods recognise the custom entry by the index
    // count() - 1. With three images it is item 4, after the separator at 3.
    cbPreviewImages->addItem(tr("Custom..."), QVariant());
}

void DisplayIccProfileView::selectInitialPreviewImage()
{
    const bool custom = WorkflowSettings::instance()->lastLoadedBAImageTypeCustom();
    QString path = rememberedImagePath();
    int index = -1;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        path = WorkspaceUtilities::previewImagesFolder() + QLatin1Char('/') + cbPreviewImages->itemText(0);
        index = 0;
        if (!QFileInfo::exists(path)) {
            cbPreviewImages->setCurrentIndex(0);
            // A custom choice with an empty path makes on_baButton_clicked end on the page for
            // choosing an image.
            rememberPreviewImage(true, QString());
            return;
        }
    } else if (custom) {
        index = cbPreviewImages->count() - 1;
    } else {
        index =
            cbPreviewImages->findText(QFileInfo(path).fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            cbPreviewImages->setCurrentIndex(0);
            rememberPreviewImage(true, QString());
            return;
        }
    }
    cbPreviewImages->setCurrentIndex(index);
    // A fallback to the first preview image has index 0, so the custom flag is cleared along with
    // the change of path.
    rememberPreviewImage(index == cbPreviewImages->count() - 1 && custom, path);
}

void DisplayIccProfileView::on_cbPreviewImages_activated(int index)
{
    const bool custom = index == cbPreviewImages->count() - 1;
    btnLoadImage->setVisible(custom);
    btnRestoreImage->setVisible(custom);
    const QString customPath = WorkflowSettings::instance()->lastLoadedCustomBAImage();
    if (custom && customPath.isEmpty()) {
        viewStackedWidget->setCurrentWidget(customImagePage);
        btnRestoreImage->setEnabled(false);
        enableComparison(false);
        return;
    }
    viewStackedWidget->setCurrentWidget(baPage);
    enableComparison(true);
    const QString path = custom ? customPath
                                : WorkspaceUtilities::previewImagesFolder() + QLatin1Char('/') +
                                      cbPreviewImages->itemText(index);
    // The choice is stored only once it could be shown, so an unreadable image isn't remembered
    // for the next visit.
    if (showImage(path, afterButton->isChecked(), false)) {
        rememberPreviewImage(custom, path);
    }
}

void DisplayIccProfileView::on_btnLoadImage_clicked()
{
    onImageChosen(QFileDialog::getOpenFileName(this, tr("Select Image"), QDir::homePath(),
                                               tr("Images (*.tif *.tiff)")));
}

// Forgets the custom image but not the last preview image, which rememberedImagePath returns from
// here on.
void DisplayIccProfileView::on_btnRestoreImage_clicked()
{
    viewStackedWidget->setCurrentWidget(customImagePage);
    btnRestoreImage->setEnabled(false);
    enableComparison(false);
    WorkflowSettings::instance()->setLastLoadedBAImageTypeCustom(false);
    WorkflowSettings::instance()->setLastLoadedCustomBAImage(QString());
}

// Shared by the file dialog and the drop. A cancelled dialog gives an empty path and changes
// nothing.
void DisplayIccProfileView::onImageChosen(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    const bool shown = showImage(path, afterButton->isChecked(), false);
    if (shown) {
        rememberPreviewImage(true, path);
    }
    btnRestoreImage->setEnabled(shown);
    enableComparison(shown);
}

void DisplayIccProfileView::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted here; the page, the presence of URLs and the file type are checked on
    // the drop.
    event->acceptProposedAction();
}

void DisplayIccProfileView::dropEvent(QDropEvent* event)
{
    if (viewStackedWidget->currentWidget() != customImagePage || !event->mimeData()->hasUrls()) {
        return;
    }
    // Only files on this machine are read.
    const QUrl url = event->mimeData()->urls().value(0);
    // Only the first URL counts. A remote one gives an empty path, whose empty suffix fails the
    // test below and brings up the same message as a wrong file type.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("tif") && suffix != QLatin1String("tiff")) {
        NativeMessageBox::showNativeCritical(
            this, tr("Loading image"),
            tr("There was an error loading the specified image. Only tiff images are supported."),
            QMessageBox::Ok);
        return;
    }
    onImageChosen(path);
}

// ---- Reminder and ambient options ----

void DisplayIccProfileView::fillAmbientModes()
{
    cbAmbientMonitorMode->clear();
    const QMap<int, QString> modes = ambientMonitorModeNames();
    for (const QString& name : modes) {
        cbAmbientMonitorMode->addItem(name);
    }
    const QString stored =
        QSettings(Customization::instance()->organizationName(), Customization::instance()->applicationName())
            .value(QStringLiteral("Ambient Mode"))
            .toString();
    // The setting holds the mode's name, not its code. A missing or unknown name falls back to
    // code 0, which is passed to the model as well.
    const int code = modes.key(stored, 0);
    cbAmbientMonitorMode->setCurrentIndex(
        cbAmbientMonitorMode->findText(modes.value(code), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_displayModel->setAmbientMonitoringMode(code);
}

void DisplayIccProfileView::fillCheckIntervals()
{
    cbMonitorInterval->clear();
    const QMap<int, QString> intervals = ambientMonitorIntervalNames();
    for (auto it = intervals.cbegin(); it != intervals.cend(); ++it) {
        // The code travels as item data, so on_cbMonitorInterval_activated can read it back
        // whatever the item's position.
        cbMonitorInterval->addItem(it.value(), it.key());
    }
    cbMonitorInterval->setCurrentIndex(0);
}

// The mode label stands in for the panel: exactly one of the two is set visible.
void DisplayIccProfileView::on_ambientMonitoringButton_clicked(bool checked)
{
    ambientMonitoringWidget->setVisible(checked);
    lblAmbientMode->setVisible(!checked);
}

void DisplayIccProfileView::on_cbAmbientMonitorMode_activated(const QString& mode)
{
    const int code = ambientMonitorModeNames().key(mode, 0);
    // Code 0 leaves the check interval without use, so its widget is disabled; an unknown name
    // counts as 0 too.
    checkIntervalWidget->setEnabled(code != 0);
    m_displayModel->setAmbientMonitoringMode(code);
    lblAmbientMode->setText(mode);
}

void DisplayIccProfileView::on_cbProfileReminder_activated(int index)
{
    m_displayModel->setReminderWeeks(index);
}

void DisplayIccProfileView::on_cbMonitorInterval_activated(int index)
{
    m_displayModel->setAmbientCheckInterval(cbMonitorInterval->itemData(index).toInt());
}

void DisplayIccProfileView::on_versionComboBox_activated(const QString& versionSelected)
{
    m_displayModel->setProfileVersion(versionSelected);
}
