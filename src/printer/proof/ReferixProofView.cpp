/*
 * Runs the proof page: a profile picked from the list or dropped goes to the model, and the chart
 * the model renders comes back as a pixmap for the label. The rendered picture is cached in
 * m_chartPicture; refreshChart and fitChart replace it, while redrawChart only puts it on the
 * label, with the holes laid over it in the output step. Print and save stay disabled until the
 * model accepts a profile. Both move the page to the output step, and the next accepted profile
 * moves it back to the preview.
 */
#include "printer/proof/ReferixProofView.h"

#include "ui_ReferixProofForm.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/proof/ReferixProofModel.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"
#include "widgets/MiddleElidedComboBox.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

constexpr int kLoadWorkflowButton = 1;
constexpr int kSaveWorkflowButton = 2;
constexpr int kTiff = 0;

// Judges by the ending of the name alone: 'Paper.ICC' passes and 'paper.icc.txt' does not. Whether
// the content is a usable profile is left to the model. An empty path gives false.
bool isProfileFile(const QString& path)
{
    return path.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive);
}

} // namespace

// The overlay lives in this static library; the resource must be named outside any namespace.
static void initProofResources()
{
    Q_INIT_RESOURCE(proof);
}

ReferixProofView::ReferixProofView(ReferixProofModel* model, QWidget* parent)
    : QWidget(parent), m_form(new Ui::ReferixProofForm), m_model(model)
{
    initProofResources();
    // The on__..._clicked slots have no connect call here; Qt wires them by name during setupUi.
    // Renaming a slot or its widget in the form breaks the link without a compile error.
    m_form->setupUi(this);
    setObjectName(QStringLiteral("ReferixProofView"));
    setAcceptDrops(true);
    m_chartLabel = new QLabel(this);
    m_chartLabel->setAlignment(Qt::AlignCenter);
    // The picture follows the room the page has, so the label must never hold the page larger.
    m_chartLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_form->_reflectionContainerWidget->setWidget(m_chartLabel);
    connect(m_form->_reflectionContainerWidget, &ReflectionContainerWidget::sgContentResized, this,
            &ReferixProofView::fitChart);
    // If the picture cannot be loaded the pixmap stays null, and redrawChart then shows the chart
    // without it.
    m_holes.load(QStringLiteral(":/Referix_Shadow_holes.png"));
    buildProfileRow();
    enableOutput(false);
}

// The profile is chosen on the page itself as well as by a drop: without a list of its own, a product
// that shows no asset panel would leave the user no way to pick one.
void ReferixProofView::buildProfileRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(7);
    auto* caption = new QLabel(tr("Profile:"), m_form->_outputIntentWidget);
    caption->setObjectName(QStringLiteral("lblProofProfile"));
    caption->setMinimumSize(180, 24);
    caption->setMaximumWidth(180);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setWhatsThis(QStringLiteral("colorspace"));
    // A profile's default name outgrows the row: the box takes the row's width and the open list its
    // longest name's.
    m_profiles = new MiddleElidedComboBox(m_form->_outputIntentWidget);
    m_profiles->setObjectName(QStringLiteral("cbProofProfile"));
    row->addWidget(caption);
    row->addWidget(m_profiles, 1);
    // The cast is unchecked, so the widget's layout in the form has to remain a vertical box.
    // Index 0 puts the row above what the form already holds.
    static_cast<QVBoxLayout*>(m_form->_outputIntentWidget->layout())->insertLayout(0, row);
    // activated fires only when the user picks an entry. The index changes made by fillProfileList
    // therefore do not load the profile again, as they would with currentIndexChanged.
    connect(m_profiles, qOverload<int>(&QComboBox::activated), this, &ReferixProofView::onProfileChosen);
}

void ReferixProofView::fillProfileList()
{
    constexpr int rgbPrinterKind = 4;
    constexpr int cmykPrinterKind = 8;
    QMap<QString, QFileInfo> profiles =
        WorkspaceUtilities::collectProfiles({cmykPrinterKind, rgbPrinterKind}, false, tr("None"));
    WorkspaceUtilities::addReferenceCmykProfile(profiles);
    m_profiles->clear();
    // The first entry carries an empty path, which onProfileChosen ignores; picking it leaves the
    // active profile as it is.
    m_profiles->addItem(tr("Select..."), QString());
    for (const QFileInfo& profile : profiles)
        m_profiles->addItem(profile.completeBaseName(), profile.absoluteFilePath());
    // The model keeps the path with native separators, while the entries hold absoluteFilePath()
    // with forward slashes. Passing it through QFileInfo again makes the two comparable.
    const QString active =
        m_model->hasActiveProfile() ? QFileInfo(m_model->activeProfilePath()).absoluteFilePath() : QString();
    // findData gives -1 for a profile that is not in the list, and qMax turns that into 0, the
    // 'Select...' entry.
    m_profiles->setCurrentIndex(qMax(0, active.isEmpty() ? 0 : m_profiles->findData(active)));
}

void ReferixProofView::onProfileChosen(int index)
{
    const QString path = m_profiles->itemData(index).toString();
    if (!path.isEmpty())
        setActiveProfile(path);
}

ReferixProofView::~ReferixProofView()
{
    // The generated form class is a plain object without a Qt parent, so it is deleted by hand.
    // The widgets it set up are children of the page.
    delete m_form;
}

QPixmap ReferixProofView::shownPicture() const
{
    return m_chartLabel->pixmap(Qt::ReturnByValue);
}

void ReferixProofView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The list is filled again at each showing, so profiles added while the page was hidden turn
    // up.
    onShowView();
}

void ReferixProofView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitChart();
}

void ReferixProofView::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag is accepted at this point; dropEvent does the sorting.
    event->acceptProposedAction();
}

void ReferixProofView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files counts. A link that is not a local file gives an
    // empty path, which fails the ending test.
    const QString path = urls.first().toLocalFile();
    if (isProfileFile(path))
        setActiveProfile(path);
}

void ReferixProofView::onShowView()
{
    fillProfileList();
    if (m_model->hasActiveProfile()) {
        m_form->lblProfileColorSpace->setText(m_model->profileColorSpaceName());
        m_form->_titleLabel->setText(QFileInfo(m_model->activeProfilePath()).fileName());
    } else {
        showNoProfile();
    }
    emit sgEnableWorkflowButton(kLoadWorkflowButton, true);
    emit sgEnableWorkflowButton(kSaveWorkflowButton, false);
}

void ReferixProofView::setActiveProfile(QString pathName)
{
    OverrideCursor wait(Qt::WaitCursor);
    if (!m_model->setActiveProfile(pathName)) {
        // A path naming no file changes nothing; any other refusal leaves no profile.
        if (m_model->hasActiveProfile()) {
            m_form->lblProfileColorSpace->setText(m_model->profileColorSpaceName());
            m_form->_titleLabel->setText(QFileInfo(m_model->activeProfilePath()).fileName());
        } else {
            showNoProfile();
            // The model has removed the gamut marks along with the profile, so the picture has to
            // be rendered again.
            refreshChart();
        }
        return;
    }
    // Set directly rather than through setProcessStep, because refreshChart redraws anyway. It has
    // to come first, or the holes of the last output would be drawn over the new chart.
    m_processStep = ProofStepPreview;
    enableOutput(true);
    refreshChart();
    m_form->lblProfileColorSpace->setText(m_model->profileColorSpaceName());
    m_form->_titleLabel->setText(QFileInfo(pathName).fileName());
    // Filling the list again selects the new profile even when it came by a drop and not from the
    // list.
    fillProfileList();
}

void ReferixProofView::onIccProfileDropped(QString path)
{
    try {
        if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::systemProfilesFolder(), path))
            emit sgRebuildAssetView(WorkflowModel::workflowType());
    } catch (const Exception& error) {
        // A failed copy is only logged: the profile is then still loaded from the path it was
        // dropped from, as it is after a successful copy.
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(error.what()));
    }
    setActiveProfile(path);
}

void ReferixProofView::on__outputIntentBtn_clicked(bool checked)
{
    m_form->_outputIntentWidget->setVisible(checked);
}

void ReferixProofView::on__outOfGamutCkb_clicked(bool checked)
{
    m_showOutOfGamut = checked;
    refreshChart();
}

void ReferixProofView::onSaveAsReferixProofButtonPressed()
{
    QString filter;
    const QString path =
        FileChoice::saveFile(nullptr, tr("Save Referix Chart Image as"), QStringLiteral("NewReferixChart"),
                             QStringLiteral("*.tif"), &filter);
    if (path.isEmpty())
        return;
    m_model->saveChartImage(path, kTiff);
    setProcessStep(ProofStepOutput);
}

void ReferixProofView::onPrintReferixProofButtonPressed()
{
    const TestChartColorSpace space = m_model->chartColorSpace();
    // ColorSpaceNone, the value without an active profile, is turned away here as well.
    if (space != ColorSpaceRGB && space != ColorSpaceCMYK) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                            Customization::instance()->applicationName(),
                                            tr("Only CMYK and RGB are supported for direct printing.\nFor "
                                               "other colorspaces, save a TIFF image "
                                               "and print externally."),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // A private folder, not a guessable name in the shared temporary folder, and gone after the print:
    // a file planted under a guessed name there could be written through or printed instead.
    QTemporaryDir folder(QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("Nqchart_XXXXXX")));
    if (!folder.isValid()) {
        mainLog()->info(QStringLiteral("Referix temp file failed to open: '%1'").arg(folder.path()));
        return;
    }
    const QString image = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Nqchart.tif")));
    mainLog()->info(QStringLiteral("Referix temp file: '%1'").arg(image));
    OverrideCursor wait(Qt::WaitCursor);
    // The image must be on disk before printTestChart is given its path, and it can be removed
    // only after that call has returned.
    m_model->saveChartImage(image, kTiff);
    m_model->printTestChart(image);
    QFile::remove(image);
    setProcessStep(ProofStepOutput);
}

void ReferixProofView::setProcessStep(eProofProcessStep step)
{
    m_processStep = step;
    // Redrawing is enough, as the step changes the overlay and not the chart beneath it.
    redrawChart();
}

void ReferixProofView::on__btnPrint_clicked()
{
    if (m_form->_btnPrint->isEnabled())
        onPrintReferixProofButtonPressed();
}

void ReferixProofView::on__btnSaveAs_clicked()
{
    if (m_form->_btnSaveAs->isEnabled())
        onSaveAsReferixProofButtonPressed();
}

void ReferixProofView::showNoProfile()
{
    m_form->lblProfileColorSpace->setText(tr("N/A"));
    m_form->_titleLabel->setText(tr("Select a profile..."));
    enableOutput(false);
}

void ReferixProofView::enableOutput(bool enable)
{
    m_form->_btnPrint->setEnabled(enable);
    m_form->_btnSaveAs->setEnabled(enable);
}

void ReferixProofView::refreshChart()
{
    // The marks are part of the rendered picture, so the model has to know the setting before it
    // is asked for the pixmap.
    m_model->setOutOfGamutIndication(m_showOutOfGamut);
    m_chartPicture = m_model->chartPixmap();
    redrawChart();
}

void ReferixProofView::fitChart()
{
    // The room above the reflection, whatever the texts and controls beside and below it leave, which
    // differ with the language; a margin on either side.
    const QSize room = m_chartLabel->size();
    // The page's resize and the preview's both ask for the picture; it is rendered once for a room.
    if (room == m_fittedRoom && !m_chartPicture.isNull())
        return;
    m_fittedRoom = room;
    // The 30 pixels are the margins of both sides together: a room of 630 by 400 asks for a
    // picture within 600 by 400.
    m_chartPicture = m_model->fitChartPixmap(room.width() - 30, room.height());
    redrawChart();
}

void ReferixProofView::redrawChart()
{
    // QPixmap shares its data until it is written to, so painting on this copy leaves
    // m_chartPicture without holes for the next preview.
    QPixmap shown = m_chartPicture;
    if (m_processStep == ProofStepOutput && !shown.isNull() && !m_holes.isNull()) {
        // The holes take four fifths of the chart's width and are centred: on a chart 500 wide
        // they are 400 wide and start at 50.
        const QPixmap holes = m_holes.scaledToWidth(int(shown.width() * 0.8), Qt::FastTransformation);
        QPainter painter(&shown);
        painter.drawPixmap((shown.width() - holes.width()) / 2, (shown.height() - holes.height()) / 2, holes);
    }
    m_chartLabel->setPixmap(shown);
    m_form->_reflectionContainerWidget->updateReflection();
}
