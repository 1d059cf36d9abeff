/*
 * Shows the selected asset's name, icon and dates, plus version and colour space for an ICC
 * profile. onFileSelected() resets the text rows, asks kindOf() for the icon and folder by the
 * name's ending, then hands folder plus name to showProfile() and showDates(). Outside profiles,
 * the folder follows what WorkflowModel reports at that moment, not the selected index, so the
 * same name can lead to another path after a workflow change.
 */
#include "assets/InfoView.h"

#include "assets/AssetResources.h"
#include "assets/AssetsModel.h"
#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/ColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "records/charts/TestChartEnums.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QResizeEvent>

using WU = WorkspaceUtilities;

InfoView::InfoView(QWidget* parent) : QFrame(parent)
{
    initAssetResources();
    setupUi(this);
    setObjectName(QStringLiteral("_infoView"));
}

InfoView::~InfoView() = default;

void InfoView::setAssetsModel(AssetsModel* model)
{
    m_assetsModel = model;
}

// Returns false with both outputs untouched when no ending matches; the caller passes them in
// empty.
bool InfoView::kindOf(const QString& name, QString& icon, QString& folder) const
{
    const int colorSpace = WorkflowModel::colorSpace();
    const eWorkflowType type = WorkflowModel::workflowType();
    // Profiles are settled before the table because their folder comes from the assets model;
    // without a model the folder is empty, yet the answer is still true.
    if (isIccProfileFileName(name)) {
        icon = QStringLiteral(":/Profile-icon-16x16.png");
        folder = m_assetsModel ? m_assetsModel->profileFolderOf(name) : QString();
        return true;
    }
    const struct
    {
        QString ending;
        const char* icon;
        // Held as a callable so that only the matching row's path is worked out; the captured
        // references stay valid because the table ends with this call.
        std::function<QString()> folder;
    } kinds[] = {
        {patchSetExtension(), ":/Patchset-icon-16x16.png",
         [&] {
             // A patch set's folder depends on the workflow: under PrinterQA it is
             // controlPatchesPath(), under types not named here patchSetsPath().
             if (type == eWorkflowType::PrinterProfileLinearization)
                 return WU::linearizationPatchSetsPath(colorSpace);
             if (type == eWorkflowType::PrinterQA)
                 return WU::controlPatchesPath(colorSpace);
             return WU::patchSetsPath(colorSpace);
         }},
        {testChartExtension(), ":/Testchart-icon-16x16.png", [&] { return WU::testChartsPath(colorSpace); }},
        {measurementExtension(), ":/Measurements-icon-16x16.png",
         [&] { return WU::measurementsPath(colorSpace); }},
        {lightingExtension(), ":/Lighting-Param-icon-16x16.png", [] { return WU::lightingParametersPath(); }},
        {obcExtension(), ":/UV-settings-icon-16x16.png", [&] { return WU::obcParametersPath(colorSpace); }},
        {profileSettingsExtension(), ":/Profile-settings-icon-16x16.png",
         [&] { return WU::profileSettingsPath(colorSpace); }},
        {displayOptionsExtension(), ":/Profile-settings-icon-16x16.png",
         [] { return WU::displayProfileOptionsPath(); }},
        {displaySettingsExtension(), ":/Profile-settings-icon-16x16.png",
         [] { return WU::displayProfileSettingsPath(); }},
        {displayMeasurementExtension(), ":/Measurements-icon-16x16.png",
         [] { return WU::displayMeasurementsPath(); }},
        {projectorOptionsExtension(), ":/Profile-settings-icon-16x16.png",
         [] { return WU::projectorProfileOptionsPath(); }},
        {projectorSettingsExtension(), ":/Profile-settings-icon-16x16.png",
         [] { return WU::projectorProfileSettingsPath(); }},
        {projectorMeasurementExtension(), ":/Measurements-icon-16x16.png",
         [] { return WU::projectorMeasurementsPath(); }},
    };
    // The first matching row wins and ends the search.
    for (const auto& kind : kinds) {
        if (hasExtension(name, kind.ending)) {
            icon = QLatin1String(kind.icon);
            folder = kind.folder();
            return true;
        }
    }
    return false;
}

void InfoView::onFileSelected(const QModelIndex& index)
{
    const QString name = index.data(Qt::DisplayRole).toString();
    _filenameLabel->setText(name);
    _versionLabel->clear();
    _colorSpaceLabel->clear();
    _descriptionLabel_3->clear();
    // Hidden at each selection because only showProfile() brings these rows back; otherwise a
    // profile's rows would linger beside a measurement file.
    for (QWidget* profileRow :
         {static_cast<QWidget*>(_descriptionTitle), static_cast<QWidget*>(_versionLabel),
          static_cast<QWidget*>(_colorSpaceTitle), static_cast<QWidget*>(_colorSpaceLabel)}) {
        profileRow->hide();
    }
    QString icon;
    QString folder;
    if (!kindOf(name, icon, folder)) {
        _creationTimeLabel->clear();
        _modificationTimeLabel->clear();
        return;
    }
    _imageLabel->setPixmap(QPixmap(icon));
    const bool profile = isIccProfileFileName(name);
    if (profile) {
        // Plain joining, so the folder must end with '/'.
        showProfile(folder + name);
    }
    showDates(folder + name, profile);
}

void InfoView::showProfile(const QString& path)
{
    _descriptionTitle->show();
    _versionLabel->show();
    _colorSpaceTitle->show();
    _colorSpaceLabel->show();
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    _versionLabel->setText(tr("ICC Version %1").arg(engine->getProfileVersionString(path)));
    const int chartColorSpace = KcCT::ColorValue::colorSpaceFromProfile(path);
    // The chart's colour space number is converted to the engine's numbering before the name
    // lookup; the two must not be mixed.
    _colorSpaceLabel->setText(
        QuarzelSDKWrapper::colorSpaceName(TestChartEnums::toEngineColorSpace(chartColorSpace)));
}

// Where the file system keeps no creation time, the last change stands in.
void InfoView::showDates(const QString& path, bool profile)
{
    const QFileInfo file(path);
    auto text = [](const QDateTime& time) {
        return time.isValid() ? time.toString(Qt::TextDate) : QString();
    };
    // Tested in order: a missing file has no date, a profile takes the time the engine gives for
    // it, and other files use the birth time.
    const QDateTime created = !file.exists() ? QDateTime()
                              : profile      ? QuarzelSDKWrapper::instance()->profileCreationTime(path)
                              : file.birthTime().isValid() ? file.birthTime()
                                                           : file.lastModified();
    _creationTimeLabel->setText(text(created));
    _modificationTimeLabel->setText(file.exists() ? text(file.lastModified()) : QString());
}

void InfoView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A height change alone is skipped; going from 300x200 to 360x200 sets the inner widget to
    // width 360 and keeps its position and height.
    if (event->size().width() != event->oldSize().width()) {
        widget->setGeometry(widget->x(), widget->y(), event->size().width(), widget->height());
    }
}
