#include "clientprinter/SpotColorEditorMeasurementView.h"

#include "ui_SpotColorEditorMeasurementForm.h"

#include "assets/WorkspaceUtilities.h"
#include "clientprinter/SpotColorEditorModel.h"
#include "clientprinter/SpotColorRing.h"
#include "clientprinter/SpotFlower.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QDebug>
#include <QDir>

namespace {

constexpr int kCmykPrinterProfiles = 8;
constexpr int kDeviceLinks = 256;
constexpr int kDisplayMeasurementStep = 19;
constexpr int kDisplayProfileStep = 20;

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

SpotColorEditorMeasurementView::SpotColorEditorMeasurementView(SpotColorEditorModel* model, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::SpotColorEditorMeasurementForm>()), m_model(model)
{
    m_form->setupUi(this);
    initializePrinterComboBox();
    m_form->displayProfileOptionsTitleLabel->setText(tr("Spot Color Editor"));
    m_form->deviceStatusForLuminance->hide();
    m_form->lblDisplayProfileOptionsIcon->setPixmap(QPixmap(QStringLiteral(":/SpotColor_icon.png")));
    connect(m_model, &SpotColorEditorModel::sgWorkflowChanged, this,
            &SpotColorEditorMeasurementView::onWorkflowChanged);
    connect(m_model, &SpotColorEditorModel::sgUpdateView, this,
            &SpotColorEditorMeasurementView::onUpdateView);
    setObjectName(QStringLiteral("_SpotColorEditorMeasurementView"));
}

SpotColorEditorMeasurementView::~SpotColorEditorMeasurementView() = default;

void SpotColorEditorMeasurementView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_form->displayProfileOptionsTitleLabel->setText(tr("Spot Color Editor"));
    for (QLineEdit* field : {m_form->cmykCEdit, m_form->cmykMEdit, m_form->cmykYEdit, m_form->cmykKEdit,
                             m_form->spotColorNameEdit})
        field->clear();
    fillSourceProfiles();
    m_measuredState = 0;
    onUpdateView();
}

void SpotColorEditorMeasurementView::initializePrinterComboBox()
{
    m_clientPrinters = PrinterListUtil::getInstance()->getClientPrinters();
    m_form->cbPrinter->clear();
    for (auto it = m_clientPrinters.cbegin(); it != m_clientPrinters.cend(); ++it) {
        if (!it.value().ipAddress.isEmpty())
            m_form->cbPrinter->addItem(it.key());
    }
    if (m_form->cbPrinter->count() == 0) {
        m_form->pushButton->hide();
        m_form->cbPrinter->hide();
        return;
    }
    m_form->cbPrinter->setCurrentIndex(0);
    m_printerAddress = m_clientPrinters.value(m_form->cbPrinter->currentText()).ipAddress;
}

void SpotColorEditorMeasurementView::on_cbPrinter_activated(const QString& printerName)
{
    m_printerAddress = m_clientPrinters.value(printerName).ipAddress;
}

void SpotColorEditorMeasurementView::collectSourceProfiles(int kind)
{
    const QString system = WorkspaceUtilities::systemProfilesFolder();
    WorkspaceUtilities::iccProfileFiles(system, {kind}, m_profileFiles, true, true);
    for (const QString& hotFolder : WorkflowSettings::instance()->hotFolders()) {
        const QString folder = QDir::toNativeSeparators(hotFolder);
        if (folder == tr("None") || folder.contains(system, Qt::CaseInsensitive) ||
            folder.contains(QDir::toNativeSeparators(system), Qt::CaseInsensitive))
            continue;
        WorkspaceUtilities::iccProfileFiles(folder, {kind}, m_profileFiles, false, false);
    }
}

void SpotColorEditorMeasurementView::fillSourceProfiles()
{
    m_form->cbSourceProfiles->clear();
    m_profileFiles.clear();
    collectSourceProfiles(kCmykPrinterProfiles);
    collectSourceProfiles(kDeviceLinks);
    for (auto it = m_profileFiles.cbegin(); it != m_profileFiles.cend(); ++it)
        m_form->cbSourceProfiles->addItem(it.value().fileName(),
                                          QDir::toNativeSeparators(it.value().canonicalFilePath()));
    const int found = m_profileFiles.size();
    m_form->cbSourceProfiles->setEnabled(found > 0);
    const QString heading =
        found == 0 ? tr("No profiles found.") : tr("Select a Profile (%1 found)...").arg(found);
    if (found > 0)
        Utilities::highlightWidget(m_form->cbSourceProfiles);
    m_form->cbSourceProfiles->insertItem(0, heading, QString());
    m_form->cbSourceProfiles->setCurrentIndex(0);
    m_sourceProfilePath.clear();
}

void SpotColorEditorMeasurementView::on_cbSourceProfiles_activated(int index)
{
    if (index <= 0)
        return;
    const QString path = m_form->cbSourceProfiles->itemData(index).toString();
    if (!path.isEmpty() && QuarzelSDKWrapper::instance()->checkProfileForWorkflow(
                               path, true, toInt(WorkflowModel::workflowType()))) {
        m_sourceProfileIndex = index;
        m_sourceProfilePath = path;
        return;
    }
    m_form->cbSourceProfiles->setCurrentIndex(m_sourceProfileIndex);
}

void SpotColorEditorMeasurementView::onUpdateView()
{
    emit sgMeasurementInProgress(false);
    if (m_measuredState == 0) {
        m_form->deviceStatusForLuminance->setVisible(m_form->instrumentButton->isChecked());
        m_form->deviceStackedWidget->setCurrentWidget(m_form->devicePage);
        return;
    }
    updateSpotColorData();
    updateSpotFlower();
}

void SpotColorEditorMeasurementView::onSpotMeasurement(KcCT::MeasuredColorValue& pmd)
{
    m_measuredState = 1;
    m_model->setSpotMeasurement(pmd);
    resetDisplayMeasurementInfo();
}

void SpotColorEditorMeasurementView::on_btnRemeasureSpot_clicked()
{
    m_measuredState = 0;
    onUpdateView();
}

void SpotColorEditorMeasurementView::resetDisplayMeasurementInfo()
{
    m_model->resetDisplayMeasurementInfo();
    emit sgWorkflowStepSetGreen(eWorkflowStep(kDisplayMeasurementStep), false);
    emit sgWorkflowStepSetGreen(eWorkflowStep(kDisplayProfileStep), false);
}

void SpotColorEditorMeasurementView::onWorkflowChanged(eWorkflowType)
{
    m_measuredState = 0;
    resetDisplayMeasurementInfo();
}

void SpotColorEditorMeasurementView::updateSpotColorData()
{
    if (m_sourceProfilePath.isEmpty())
        return;
    KcCT::LabColorValue lab(m_model->spotLab());
    QVector<double> device;
    if (!lab.convertToDeviceCoordinates(m_sourceProfilePath, device) || device.size() < 4) {
        qDebug() << "didn't get CMYK values";
        return;
    }
    const QList<QLineEdit*> fields{m_form->cmykCEdit, m_form->cmykMEdit, m_form->cmykYEdit,
                                   m_form->cmykKEdit};
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(QString::number(device[i], 'f', 2));
}

void SpotColorEditorMeasurementView::updateSpotFlower()
{
    if (m_sourceProfilePath.isEmpty())
        return;
    m_form->deviceStackedWidget->setCurrentWidget(m_form->spotFlowerPage);
    QLayout* layout = m_form->spotFlowerWidget->layout();
    clearLayout(layout);
    const double step = SpotFlower::step(m_model->spotLab());
    if (step == 0.0)
        return;
    m_flower = SpotFlower::variations(m_model->spotLab(), step);
    QList<QColor> colours;
    for (KcCT::LabColorValue& entry : m_flower)
        colours << entry.displayRGB(-1);
    auto* ring = new SpotColorRing(colours, m_form->spotFlowerWidget);
    connect(ring, &SpotColorRing::wasClicked, this, &SpotColorEditorMeasurementView::onSpotClicked);
    layout->addWidget(ring);
    layout->setAlignment(ring, Qt::AlignCenter);
}

void SpotColorEditorMeasurementView::onSpotClicked(int index)
{
    if (index < 0 || index >= m_flower.size())
        return;
    m_model->setSpotLab(m_flower.at(index));
    onUpdateView();
}

void SpotColorEditorMeasurementView::on_instrumentButton_clicked(bool checked)
{
    m_form->deviceStatusForLuminance->setVisible(checked);
    m_form->instrumentButton->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert close.png") : QStringLiteral(":/Expert open.png")));
}

void SpotColorEditorMeasurementView::on_spotColorAdjustment_clicked(bool checked)
{
    m_form->spotColorLayout->setVisible(checked);
    m_form->spotColorAdjustment->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert close.png") : QStringLiteral(":/Expert open.png")));
}
