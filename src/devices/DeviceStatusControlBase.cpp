#include "devices/DeviceStatusControlBase.h"

#include "devices/DeviceController.h"
#include "devices/DeviceStatusTexts.h"
#include "devices/FixedPictures.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

// The panels' pictures live in this static library, whose resources must be registered by name;
// the registration function lives in the global namespace.
static void initialiseStatusPictures()
{
    Q_INIT_RESOURCE(status_panels);
}

namespace CorvaneDevice {

namespace {

const QString picturePrefix = QStringLiteral(":/Nqg2style/Devices/");
const char* const transparent = "background-color: rgba(255, 255, 255, 0);";

std::optional<bool>& presentationOverride()
{
    static std::optional<bool> pictures;
    return pictures;
}

QPixmap picture(const char* file)
{
    return FixedPictures::pixmap(picturePrefix + QLatin1String(file));
}

QString formText(const char* text)
{
    return QCoreApplication::translate("DeviceStatusBaseWidget", text);
}

} // namespace

void DeviceStatusControlBase::setPresentationOverride(std::optional<bool> pictures)
{
    presentationOverride() = pictures;
}

DeviceStatusControlBase::DeviceStatusControlBase(QWidget* parent) : QWidget(parent)
{
    initialiseStatusPictures();
    m_pictures = presentationOverride().value_or(Customization::instance()->usesStatusPictures());
    buildForm();
    if (m_pictures) {
        loadPictures();
        setStandardPixmap(QPixmap());
    }
    findChild<QWidget*>(QStringLiteral("DeviceStatusGraphicPage"))->setVisible(m_pictures);
    label("lblDeviceStatus")->setVisible(!m_pictures);
}

void DeviceStatusControlBase::loadPictures()
{
    calibratedPixmap = picture("DSD-CALstate-true-332x92.png");
    notCalibratedPixmap = picture("DSD-CALstate-false-332x92.png");
    calibrationRequiredPixmap = picture("DSD-CALstate-false-332x92.png");
    noDevicePixmap = picture("DSD-nodevice-332x92.png");
    uvIncludedPixmap = picture("DSD-Mode-UVincluded-332x92.png");
    m0m2Pixmap = picture("DSD-Mode-M0M2-332x92.png");
    uvCutPixmap = picture("DSD-Mode-UVcut-332x92.png");
    obcPixmap = picture("DSD-Mode-OBC-332x92.png");
    dualScanPixmap = picture("DSD-Dual-Scan-332x92.png");
    m012Pixmap = picture("DSD-Mode-M012-332x92.png");
    barCodePixmap = picture("DSD-NqScandor-Barcode-332x92.png");
    spotPixmap = picture("DSD-Oculan-Spot-332x92.png");
    screenPixmap = picture("DSD-Screen-332x92.png");
    ambientPixmap = picture("DSD-Mode-Ambient-332x92.png");
    singleScanPixmap = picture("DSD-Single-Scan-332x92.png");
    standardPixmap = picture("DSD-KcGA-332x92.png");
    pagePixmap = picture("DSD-Page-332x92.png");
    errorPixmap = picture("DSD-Error-332x92.png");
}

// The form: a picture page of stacked transparent badges with texts over them, then the status
// line of the text presentation.
void DeviceStatusControlBase::buildForm()
{
    setObjectName(QStringLiteral("DeviceStatusBaseWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("DeviceStatusBaseWidget", "Form")));
    setMinimumHeight(60);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("verticalLayoutWidget_2"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(container);
    auto* layout = new QVBoxLayout(container);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* page = new QWidget(container);
    page->setObjectName(QStringLiteral("DeviceStatusGraphicPage"));
    page->setMaximumHeight(96);
    page->setMinimumSize(392, 96);
    struct Badge
    {
        const char* name;
        QRect geometry;
        const char* file;
    };
    const Badge badges[] = {
        {"lblKcGA", {0, 0, 392, 92}, "DSD-KcGA-332x92.png"},
        {"lblWarning", {0, 0, 332, 92}, "DSD-Error-332x92.png"},
        {"lblNoFilter", {0, 0, 332, 92}, "DSD-Mode-UVcut-332x92.png"},
        {"lblBackground", {0, 0, 332, 96}, "Device-Status-Disp-332x92.png"},
        {"lblUVCut", {0, 0, 332, 92}, nullptr},
        {"lblStatusMessage", {70, 28, 255, 39}, nullptr},
        {"lblPageNumber", {295, 68, 30, 20}, nullptr},
        {"lblDevice", {0, 0, 332, 92}, "DSD-Oculan-332x92.png"},
        {"lblScanMode", {0, 0, 332, 92}, "DSD-Oculan-Scan-332x92.png"},
        {"lblTitle", {85, 12, 240, 16}, nullptr},
        {"lblCalibrationStatus", {0, 0, 332, 92}, "DSD-CALstate-false-332x92.png"},
        {"lblPageIcon", {0, 0, 332, 92}, "DSD-Page-332x92.png"},
        {"lblBarCode", {0, 0, 332, 92}, "DSD-NqScandor-Barcode-332x92.png"},
    };
    for (const Badge& badge : badges) {
        auto* item = new QLabel(page);
        item->setObjectName(QLatin1String(badge.name));
        item->setGeometry(badge.geometry);
        if (qstrcmp(badge.name, "lblKcGA") != 0)
            item->setStyleSheet(QLatin1String(transparent));
        if (badge.file)
            item->setPixmap(picture(badge.file));
    }
    label("lblUVCut")->setPixmap(FixedPictures::pixmap(QStringLiteral(":/Nqg2style/DSD-UVcut-330x90.png")));
    QLabel* message = label("lblStatusMessage");
    message->setText(QCoreApplication::translate(
        "DeviceStatusBaseWidget",
        "please connect your measurement instrument to your computer. instrument to "
        "your computer. instrument to your computer."));
    message->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    message->setWordWrap(true);
    message->setMargin(0);
    message->setIndent(0);
    message->setProperty("class", QStringLiteral("device_message_font"));
    QLabel* pageNumber = label("lblPageNumber");
    pageNumber->setProperty("class", QStringLiteral("device_message_font"));
    showPageText(formText(QT_TRANSLATE_NOOP("DeviceStatusBaseWidget", "10/10")));
    QLabel* title = label("lblTitle");
    title->setText(formText(QT_TRANSLATE_NOOP("DeviceStatusBaseWidget", "No device found")));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setProperty("class", QStringLiteral("big-font"));
    layout->addWidget(page);

    auto* status = new QLabel(formText(QT_TRANSLATE_NOOP("DeviceStatusBaseWidget", "TextLabel")), container);
    status->setObjectName(QStringLiteral("lblDeviceStatus"));
    status->setMinimumHeight(40);
    status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->setWordWrap(true);
    layout->addWidget(status);
    layout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QLabel* DeviceStatusControlBase::label(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name));
}

void DeviceStatusControlBase::showNotFoundPage(const QString& notFound, bool hidePageNumber)
{
    setDevicePixmap(noDevicePixmap);
    setCalibrationStatus(notFound, QPixmap());
    setStatusText(DeviceStatusTexts::tr("please connect your measurement instrument to your computer."));
    setFilterPixmaps(QPixmap(), QPixmap());
    setScanModePixmap(QPixmap());
    if (hidePageNumber)
        setPageNumber(-1);
    setWarningPixmap(QPixmap());
    setStandardPixmap(QPixmap());
}

void DeviceStatusControlBase::showCalibrationBadge(int status)
{
    if (status == -1)
        setCalibrationStatus(DeviceStatusTexts::tr("Device not calibrated"), calibrationRequiredPixmap);
    else if (status == 0)
        setCalibrationStatus(DeviceStatusTexts::tr("Device not calibrated"), notCalibratedPixmap);
    else if (status == 1)
        setCalibrationStatus(DeviceStatusTexts::tr("Device ready"), calibratedPixmap);
}

void DeviceStatusControlBase::showIlluminationFilter(DeviceController* controller, const char* panel)
{
    int mode = controller->illuminationMode();
    if (mode == 0) {
        setFilterPixmaps(QPixmap(), uvIncludedPixmap);
    } else if (mode == 2) {
        setFilterPixmaps(QPixmap(), uvCutPixmap);
    } else {
        setFilterPixmaps(QPixmap(), QPixmap());
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("%1::deviceBecameReady(): Unsupported illumination mode %2.")
                        .arg(QLatin1String(panel))
                        .arg(mode));
    }
}

void DeviceStatusControlBase::deviceModeChanged(DeviceController*) {}
void DeviceStatusControlBase::calibrationStarted(DeviceController*) {}
void DeviceStatusControlBase::calibrationFinished(DeviceController*, int) {}
void DeviceStatusControlBase::calibrationStatusChanged(DeviceController*, int) {}
void DeviceStatusControlBase::measurementStarted(DeviceController*) {}

void DeviceStatusControlBase::setDevicePixmap(const QPixmap& pixmap)
{
    label("lblDevice")->setPixmap(pixmap);
}

void DeviceStatusControlBase::setCalibrationStatus(const QString& text, const QPixmap& pixmap)
{
    label("lblCalibrationStatus")->setPixmap(pixmap);
    showStatusText(text);
}

void DeviceStatusControlBase::setFilterPixmaps(const QPixmap& noFilter, const QPixmap& uvCut)
{
    label("lblNoFilter")->setPixmap(noFilter);
    label("lblUVCut")->setPixmap(uvCut);
}

void DeviceStatusControlBase::setBarCodePixmap(const QPixmap& pixmap)
{
    label("lblBarCode")->setPixmap(pixmap);
}

void DeviceStatusControlBase::setScanModePixmap(const QPixmap& pixmap)
{
    label("lblScanMode")->setPixmap(pixmap);
}

void DeviceStatusControlBase::setStandardPixmap(const QPixmap& pixmap)
{
    label("lblKcGA")->setPixmap(pixmap);
}

void DeviceStatusControlBase::setWarningPixmap(const QPixmap& pixmap)
{
    label("lblWarning")->setPixmap(pixmap);
}

void DeviceStatusControlBase::showDeviceError(int errorCode)
{
    setWarningPixmap(errorPixmap);
    setStatusText(deviceErrorText(errorCode));
}

void DeviceStatusControlBase::clearDeviceError()
{
    setWarningPixmap(QPixmap());
    setStatusText(QString());
}

void DeviceStatusControlBase::setStatusText(const QString& text)
{
    if (m_pictures)
        label("lblStatusMessage")->setText(text);
    else
        showStatusText(text);
}

void DeviceStatusControlBase::showStatusText(const QString& text)
{
    if (m_pictures) {
        label("lblTitle")->setText(text);
        return;
    }
    if (text.startsWith(DeviceStatusTexts::tr("Error occurred")))
        label("lblDeviceStatus")->setText(text);
    else
        label("lblDeviceStatus")->setText(DeviceStatusTexts::tr("Device Status: ") + text);
}

void DeviceStatusControlBase::setPageInfo(int page, int pageCount)
{
    showPageText(QStringLiteral("%1/%2").arg(page).arg(pageCount));
    label("lblPageNumber")->show();
    label("lblPageIcon")->show();
}

void DeviceStatusControlBase::showPageText(const QString& text)
{
    QLabel* pageNumber = label("lblPageNumber");
    pageNumber->setText(text);
    pageNumber->resize(pageNumber->sizeHint().width(), pageNumber->height());
}

void DeviceStatusControlBase::setPageNumber(int page)
{
    bool shown = page != -1;
    if (shown)
        showPageText(QString::number(page));
    label("lblPageNumber")->setVisible(shown);
    label("lblPageIcon")->setVisible(shown);
}

} // namespace CorvaneDevice
