#include "display/pages/StackedDisplayMeasurementBase.h"

#include "display/pages/DisplayPatchMeasureDelegate.h"

#include "colour/YxyColorValue.h"
#include "profilepages/ChromaticityWidget.h"
#include "services/Utilities.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kEmissive = 5;
constexpr int kMinimumPictureWidth = 350;
constexpr int kMinimumPictureHeight = 200;

QLabel* instructionLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("gray_text"));
    return label;
}

ReflectionContainerWidget* pictureContainer(const QString& name, QLabel* picture)
{
    auto* container = new ReflectionContainerWidget;
    container->setObjectName(name);
    container->setMinimumSize(kMinimumPictureWidth, kMinimumPictureHeight);
    picture->setAlignment(Qt::AlignCenter);
    container->setWidget(picture);
    return container;
}

} // namespace

StackedDisplayMeasurementBase::StackedDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                                             CorvaneDevice::DeviceStatusControlBase* status,
                                                             std::string deviceName, const QString& pageName,
                                                             QWidget* parent)
    : DeviceDisplayMeasurementBase(inWorkflowType3, isWhite, status, std::move(deviceName), parent),
      m_measurementStack(new QStackedWidget), m_instructionMeasurePage(nullptr), m_shoeSolePage(nullptr),
      m_calibrationPicture(new QLabel), m_measurementPicture(new QLabel),
      m_calibrationText(instructionLabel(pageName + QStringLiteral("InstructionsLabel"))),
      m_measureText(instructionLabel(pageName + QStringLiteral("MeasureInstructionsLabel"))),
      m_errorPage(new QWidget)
{
    heldMeasurement().setMeasurementCondition(kEmissive);

    m_calibrationContainer =
        pictureContainer(pageName + QStringLiteral("CalReflWidget"), m_calibrationPicture);
    auto* calibrationPage = new QWidget;
    calibrationPage->setObjectName(pageName + QStringLiteral("Page"));
    auto* calibrationLayout = new QVBoxLayout(calibrationPage);
    calibrationLayout->setContentsMargins(0, 0, 0, 0);
    calibrationLayout->addWidget(m_calibrationContainer);
    calibrationLayout->addWidget(m_calibrationText);
    calibrationArea()->layout()->addWidget(calibrationPage);

    // The measurement page shows either what to do next or, once measured, the reading.
    m_measurementStack->setObjectName(QStringLiteral("measurementStackedWidget"));
    m_measurementStack->setMinimumSize(200, 200);
    static_cast<QVBoxLayout*>(measurementPage()->layout())->insertWidget(0, m_measurementStack);
    m_instructionMeasurePage = addMeasurementPage(pageName + QStringLiteral("MeasurePage"));
    m_measurementContainer =
        pictureContainer(pageName + QStringLiteral("MeasureReflWidget"), m_measurementPicture);
    m_instructionMeasurePage->layout()->addWidget(m_measurementContainer);
    m_instructionMeasurePage->layout()->addWidget(m_measureText);
    m_shoeSolePage = addMeasurementPage(QStringLiteral("shoeSolePage"));
    measurementPage()->layout()->removeWidget(chromaticity());
    m_shoeSolePage->layout()->addWidget(chromaticity());
    messageLabel()->hide();
    m_measurementStack->setCurrentWidget(m_instructionMeasurePage);
    buildErrorPage();
}

void StackedDisplayMeasurementBase::buildErrorPage()
{
    m_errorPage->setObjectName(QStringLiteral("errorPage"));
    auto* layout = new QVBoxLayout(m_errorPage);
    auto* text = new QLabel(tr("Device does not support single ambient measurements"));
    text->setObjectName(QStringLiteral("lbDeviceError"));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelSingleAmbientButton"));
    connect(cancel, &QPushButton::clicked, this, &StackedDisplayMeasurementBase::onCancel);
    layout->addWidget(cancel);
    layout->addStretch();
    deviceStack()->addWidget(m_errorPage);
}

QWidget* StackedDisplayMeasurementBase::addMeasurementPage(const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_measurementStack->addWidget(widget);
    return widget;
}

void StackedDisplayMeasurementBase::fitPicture(const QPixmap& picture, QLabel* label,
                                               ReflectionContainerWidget* container)
{
    if (picture.isNull()) {
        label->clear();
        return;
    }
    QSize size = container->contentSize();
    if (size.width() < kMinimumPictureWidth || size.height() < kMinimumPictureHeight) {
        size = QSize(kMinimumPictureWidth, kMinimumPictureHeight);
    }
    label->setPixmap(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    container->updateReflection();
}

void StackedDisplayMeasurementBase::refreshImages()
{
    const Pictures shown = currentPictures();
    if (!shown.calibrationText.isEmpty()) {
        m_calibrationText->setText(shown.calibrationText);
    }
    if (!shown.measureText.isEmpty()) {
        m_measureText->setText(shown.measureText);
    }
    if (!shown.calibration.isEmpty()) {
        fitPicture(QPixmap(shown.calibration), m_calibrationPicture, m_calibrationContainer);
    }
    if (!shown.measurement.isEmpty()) {
        fitPicture(QPixmap(shown.measurement), m_measurementPicture, m_measurementContainer);
    }
}

void StackedDisplayMeasurementBase::showEvent(QShowEvent* event)
{
    DeviceDisplayMeasurementBase::showEvent(event);
    refreshImages();
    Utilities::processEvents();
}

void StackedDisplayMeasurementBase::resizeEvent(QResizeEvent* event)
{
    DeviceDisplayMeasurementBase::resizeEvent(event);
    refreshImages();
    Utilities::processEvents();
}

bool StackedDisplayMeasurementBase::holdFirst(const std::vector<CorvaneDevice::Measurement>& list)
{
    KcCT::MeasuredColorValue& value = heldMeasurement();
    value.clear();
    value.setMeasurementCondition(kEmissive);
    return !list.empty() && value.setFromMeasurement(list.front());
}

bool StackedDisplayMeasurementBase::judge(const KcCT::YxyColorValue& yxy,
                                          const QList<KcCT::ColorValue*>& keep)
{
    const QVector<double>& c = yxy.coordinates();
    chromaticity()->setLuminance(c.value(0));
    chromaticity()->setWhitePoint(c.value(1), c.value(2), Qt::black);
    KcCT::YxyColorValue judged(yxy);
    const bool accepted = acceptsReading(&judged);
    KcCT::MeasuredColorValue& value = heldMeasurement();
    if (accepted) {
        for (KcCT::ColorValue* kept : keep) {
            value.setColorValue(kept);
        }
    } else {
        qDeleteAll(keep);
        value.clear();
        value.setMeasurementCondition(kEmissive);
    }
    setMeasurementValid(accepted);
    return accepted;
}

QDialog* StackedDisplayMeasurementBase::createPatchWindow()
{
    auto* window = new QDialog(this);
    window->resize(500, 500);
    auto* layout = new QVBoxLayout(window);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* patch = new QLabel;
    patch->setObjectName(QStringLiteral("label"));
    const DisplayPatchMeasureDelegate* delegate = measureDelegate();
    const QString colour = delegate && !delegate->patchColor.isEmpty() ? delegate->patchColor
                                                                       : QStringLiteral("rgb(255, 255, 255)");
    patch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    layout->addWidget(patch);
    return window;
}
