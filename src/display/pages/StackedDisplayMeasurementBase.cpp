/*
 * Picks one task's calibration and measurement pages out of the shared form during construction
 * and keeps pointers to the labels and containers found there. refreshImages later fills these
 * from the panel's currentPictures, so a page name must have matched by then. For a reading,
 * holdFirst refills the held value; judge then shows the coordinates, asks whether they are
 * accepted, and either adds the further values or empties the held one again.
 */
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
constexpr int kMinimumPictureWidth = 250;
constexpr int kMinimumPictureHeight = 200;

QLabel* pictureIn(ReflectionContainerWidget* container)
{
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    container->setWidget(picture);
    return picture;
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
      m_instructionMeasurePage(nullptr), m_calibrationContainer(nullptr), m_measurementContainer(nullptr),
      m_calibrationPicture(nullptr), m_measurementPicture(nullptr), m_calibrationText(nullptr),
      m_measureText(nullptr)
{
    heldMeasurement().setMeasurementCondition(kEmissive);
    // The widget names are looked up at run time with findChild, so a widget renamed in the form
    // still compiles here but is then found as null. Keep each row in step with the form.
    static constexpr TaskPageNames kTaskPages[] = {
        {"ambient", "ambientPage", "reflectionContainerAmbientCalWidget", "ambientInstructionsLabel",
         "ambientMeasurePage", "ambMeasureReflWidget", "ambientMeasureInstructionsLabel"},
        {"secondDisplay", "secondDisplayPage", "secondDisplayCalReflWidget", "secondDisplayInstructionsLabel",
         "secondDisplayMeasurePage", "secondDisplayMeasureReflWidget",
         "secondDisplayMeasureInstructionsLabel"},
        {"paperInBooth", "paperInBoothPage", "paperInBoothCalReflWidget", "boothInstructionsLabel",
         "paperInBoothMeasurePage", "paperInBoothMeasureReflWidget", "boothMeasureInstructionsLabel"},
    };
    // The loop goes through all rows instead of stopping at the match, because the pages of the
    // other tasks must also get their ignored size policy.
    for (const TaskPageNames& names : kTaskPages) {
        takeTaskPages(names, pageName == QLatin1String(names.task));
    }
    // Fires when pageName matched no row; the picture and text labels would then be null as well,
    // and refreshImages writes to them.
    Q_ASSERT(m_instructionMeasurePage);
    // The dial instrument's calibration page belongs to the dial panels.
    claimNoRoom(calibrationStackPage(QStringLiteral("tavikCalibrationPage")));
}

void StackedDisplayMeasurementBase::takeTaskPages(const TaskPageNames& names, bool own)
{
    QWidget* calibrationPage = calibrationStackPage(QLatin1String(names.calibrationPage));
    QWidget* measurePage = measurementStackPage(QLatin1String(names.measurePage));
    if (!own) {
        claimNoRoom(calibrationPage);
        claimNoRoom(measurePage);
        return;
    }
    // Both stacks are switched here, so the panel's own page is already in front in each before
    // any picture is fitted.
    calibrationStack()->setCurrentWidget(calibrationPage);
    measurementStack()->setCurrentWidget(measurePage);
    m_instructionMeasurePage = measurePage;
    m_calibrationContainer =
        calibrationPage->findChild<ReflectionContainerWidget*>(QLatin1String(names.calibrationContainer));
    m_calibrationPicture = pictureIn(m_calibrationContainer);
    m_calibrationText = calibrationPage->findChild<QLabel*>(QLatin1String(names.calibrationText));
    m_measurementContainer =
        measurePage->findChild<ReflectionContainerWidget*>(QLatin1String(names.measureContainer));
    m_measurementPicture = pictureIn(m_measurementContainer);
    m_measureText = measurePage->findChild<QLabel*>(QLatin1String(names.measureText));
}

void StackedDisplayMeasurementBase::fitPicture(const QPixmap& picture, QLabel* label,
                                               ReflectionContainerWidget* container)
{
    // A picture that could not be loaded gives a null pixmap. The label is emptied so that the
    // previous picture does not stay next to a new text.
    if (picture.isNull()) {
        label->clear();
        return;
    }
    QSize size = container->contentSize();
    // One side below its minimum replaces both: a content size of 400 x 150 becomes 250 x 200, not
    // 400 x 200. A picture of 1000 x 500 is then scaled to 250 x 125, since its aspect ratio is
    // kept.
    if (size.width() < kMinimumPictureWidth || size.height() < kMinimumPictureHeight) {
        size = QSize(kMinimumPictureWidth, kMinimumPictureHeight);
    }
    label->setPixmap(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    container->updateReflection();
}

void StackedDisplayMeasurementBase::refreshImages()
{
    // An empty entry means "leave as it is", not "clear". A panel can therefore change only its
    // measurement text while the pictures and the calibration text set earlier stay in place.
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

// A resize runs no event loop here: resizes are also delivered while the window is being painted (a
// drop shadow renders its widget, which first resizes what is pending), and an event loop run from
// there paints the window again inside that paint. The base fits the pictures; they are painted with
// the window.
void StackedDisplayMeasurementBase::showEvent(QShowEvent* event)
{
    DeviceDisplayMeasurementBase::showEvent(event);
    Utilities::processEvents();
}

bool StackedDisplayMeasurementBase::holdFirst(const std::vector<CorvaneDevice::Measurement>& list)
{
    KcCT::MeasuredColorValue& value = heldMeasurement();
    // Clearing comes first, so an empty list also leaves no old reading behind when this returns
    // false. The measurement condition is set again after the clear, as judge does too, and only
    // the first measurement of the list is used.
    value.clear();
    value.setMeasurementCondition(kEmissive);
    return !list.empty() && value.setFromMeasurement(list.front());
}

bool StackedDisplayMeasurementBase::judge(const KcCT::YxyColorValue& yxy,
                                          const QList<KcCT::ColorValue*>& keep)
{
    // The order is Y, x, y. QVector::value answers 0.0 for an index that does not exist, so a
    // short list does not read out of bounds.
    const QVector<double>& c = yxy.coordinates();
    if (readsLuminance())
        chromaticity()->setLuminance(c.value(0));
    else
        chromaticity()->hideLabels();
    chromaticity()->setWhitePoint(c.value(1), c.value(2), Qt::black);
    // The judgement works through a pointer, so it gets a copy and the caller's const reading
    // stays as it was.
    KcCT::YxyColorValue judged(yxy);
    const bool accepted = acceptsReading(&judged);
    KcCT::MeasuredColorValue& value = heldMeasurement();
    if (accepted) {
        // The pointers in keep are used up by this call: accepted, they go to the held reading;
        // refused, they are deleted below. The caller must neither use nor delete them afterwards.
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
    // Each call makes a new window, which is not shown here. As a child of the panel it is
    // destroyed with it at the latest.
    auto* window = new QDialog(this);
    window->resize(500, 500);
    auto* layout = new QVBoxLayout(window);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    // Without margins and spacing the coloured label reaches the window's edges, so no strip of
    // the dialog's own background lies beside the patch.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* patch = new QLabel;
    patch->setObjectName(QStringLiteral("label"));
    // The colour is pasted into a style sheet, so patchColor must be written the way style sheets
    // expect it, like the white used when there is no delegate or its colour is empty.
    const DisplayPatchMeasureDelegate* delegate = measureDelegate();
    const QString colour = delegate && !delegate->patchColor.isEmpty() ? delegate->patchColor
                                                                       : QStringLiteral("rgb(255, 255, 255)");
    patch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    layout->addWidget(patch);
    return window;
}
