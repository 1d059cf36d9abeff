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

// A page of another task keeps its widgets but claims no room, so a panel is as large as its own task.
void claimNoRoom(QWidget* page)
{
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

} // namespace

// The widgets of one task's calibration and measurement pages.
struct StackedDisplayMeasurementBase::TaskPageNames
{
    const char* task;
    const char* calibrationPage;
    const char* calibrationContainer;
    const char* calibrationText;
    const char* measurePage;
    const char* measureContainer;
    const char* measureText;
};

StackedDisplayMeasurementBase::StackedDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                                             CorvaneDevice::DeviceStatusControlBase* status,
                                                             std::string deviceName, const QString& pageName,
                                                             QWidget* parent)
    : DeviceDisplayMeasurementBase(inWorkflowType3, isWhite, status, std::move(deviceName), parent),
      m_measurementStack(new QStackedWidget), m_instructionMeasurePage(nullptr), m_shoeSolePage(nullptr),
      m_calibrationContainer(nullptr), m_measurementContainer(nullptr), m_calibrationPicture(nullptr),
      m_measurementPicture(nullptr), m_calibrationText(nullptr), m_measureText(nullptr),
      m_errorPage(new QWidget)
{
    heldMeasurement().setMeasurementCondition(kEmissive);

    // The measurement page shows either what to do next or, once measured, the reading.
    m_measurementStack->setObjectName(QStringLiteral("measurementStackedWidget"));
    m_measurementStack->setMinimumSize(200, 200);
    static_cast<QVBoxLayout*>(measurementPage()->layout())->insertWidget(0, m_measurementStack);
    static constexpr TaskPageNames kTaskPages[] = {
        {"ambient", "ambientPage", "reflectionContainerAmbientCalWidget", "ambientInstructionsLabel",
         "ambientMeasurePage", "ambMeasureReflWidget", "ambientMeasureInstructionsLabel"},
        {"secondDisplay", "secondDisplayPage", "secondDisplayCalReflWidget", "secondDisplayInstructionsLabel",
         "secondDisplayMeasurePage", "secondDisplayMeasureReflWidget",
         "secondDisplayMeasureInstructionsLabel"},
        {"paperInBooth", "paperInBoothPage", "paperInBoothCalReflWidget", "boothInstructionsLabel",
         "paperInBoothMeasurePage", "paperInBoothMeasureReflWidget", "boothMeasureInstructionsLabel"},
    };
    for (const TaskPageNames& names : kTaskPages) {
        buildTaskPages(names, pageName == QLatin1String(names.task));
    }
    m_shoeSolePage = addMeasurementPage(QStringLiteral("shoeSolePage"));
    measurementPage()->layout()->removeWidget(chromaticity());
    m_shoeSolePage->layout()->addWidget(chromaticity());
    addMeasurementPage(QStringLiteral("illuminantPage"));
    addMeasurementPage(QStringLiteral("instructionPage"));
    Q_ASSERT(m_instructionMeasurePage);
    m_measurementStack->setCurrentWidget(m_instructionMeasurePage);
    buildErrorPage();
}

void StackedDisplayMeasurementBase::buildTaskPages(const TaskPageNames& names, bool own)
{
    auto* calibrationPicture = new QLabel;
    auto* calibrationContainer =
        pictureContainer(QLatin1String(names.calibrationContainer), calibrationPicture);
    auto* calibrationText = instructionLabel(QLatin1String(names.calibrationText));
    QWidget* calibrationPage = calibrationStackPage(QLatin1String(names.calibrationPage));
    QWidget* calibrationHolder = calibrationPage;
    if (QLatin1String(names.task) == QLatin1String("ambient")) {
        // The ambient picture and its instruction sit in one widget of their own.
        calibrationHolder = new QWidget;
        calibrationHolder->setObjectName(QStringLiteral("ambientCalPixmapWidget"));
        auto* holderLayout = new QVBoxLayout(calibrationHolder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        calibrationPage->layout()->addWidget(calibrationHolder);
    }
    calibrationHolder->layout()->addWidget(calibrationContainer);
    calibrationHolder->layout()->addWidget(calibrationText);

    auto* measurementPicture = new QLabel;
    auto* measurementContainer = pictureContainer(QLatin1String(names.measureContainer), measurementPicture);
    auto* measureText = instructionLabel(QLatin1String(names.measureText));
    QWidget* measurePage = addMeasurementPage(QLatin1String(names.measurePage));
    measurePage->layout()->addWidget(measurementContainer);
    measurePage->layout()->addWidget(measureText);
    if (!own) {
        claimNoRoom(calibrationPage);
        claimNoRoom(measurePage);
        return;
    }
    calibrationStack()->setCurrentWidget(calibrationPage);
    m_instructionMeasurePage = measurePage;
    m_calibrationContainer = calibrationContainer;
    m_calibrationPicture = calibrationPicture;
    m_calibrationText = calibrationText;
    m_measurementContainer = measurementContainer;
    m_measurementPicture = measurementPicture;
    m_measureText = measureText;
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

QWidget* StackedDisplayMeasurementBase::measurementStackPage(const QString& name) const
{
    return m_measurementStack->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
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
