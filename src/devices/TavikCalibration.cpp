/*
 * Composes the picture that tells the user how to turn an instrument's dial. Pictures are loaded
 * once in the constructor; showDialTransition then paints a target marker and, if the dial must
 * move, an arrow over the drawing of the present position. The result is kept at full size in
 * m_composed, and updateImage scales it to the picture area, both after a transition and whenever
 * the label is resized.
 */
#include "devices/TavikCalibration.h"

#include "devices/FixedPictures.h"
#include "services/Customization.h"

#include <QEvent>
#include <QPainter>

// The pictures live in this static library, whose resources must be registered by name; the
// registration function lives in the global namespace.
static void initialiseDeviceResources()
{
    Q_INIT_RESOURCE(devices);
}

namespace {

// Upper limit for the shown picture, whatever the size of the panel.
const QSize largestImage(550, 400);

} // namespace

TavikCalibration::TavikCalibration(QWidget* parent) : DeviceBaseCalibration(parent), m_label(new QLabel)
{
    initialiseDeviceResources();
    loadImages();
    // Creates tavikCalReflWidget and lblInstructions, so it must run before either is used.
    setupUi(this);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    tavikCalReflWidget->setWidget(m_label);
    // The label fills the picture area, so its size is the room the dial has.
    m_label->installEventFilter(this);
}

void TavikCalibration::loadImages()
{
    const Customization* product = Customization::instance();
    QString folder;
    QString targetFolder;
    if (product->isClientPrinterEdition()) {
        folder = QStringLiteral(":/Tavik/");
        targetFolder = QStringLiteral(":Tavik/");
    } else if (product->supportsTintorraInstrument()) {
        folder = QStringLiteral(":/Tavik/Tintorra/");
        targetFolder = QStringLiteral(":Tavik/Tintorra/");
    } else {
        // The picture arrays stay null in this case. showDialTransition then still records the
        // composition and sets the text, but no picture is drawn.
        return;
    }
    // The order of the names is the order of the enums: dials and targets are indexed by Position,
    // arrows by Arrow. Reordering one side alone would show the wrong picture.
    const char* dials[] = {"MarloCalibrate", "MarloEmissive", "MarloProjector", "MarloAmbient"};
    const char* arrows[] = {"ArrowCalibrateFromAbove", "ArrowCalibrateFromBelow", "ArrowEmissiveFromAbove",
                            "ArrowAmbientFromBelow",   "ArrowProjectorFromBelow", "ArrowProjectorFromAbove"};
    const char* targets[] = {"TargetCalibrate", "TargetEmissive", "TargetProjector", "TargetAmbient"};
    for (int i = 0; i < 4; ++i) {
        m_dials[i] = FixedPictures::pixmap(folder + QLatin1String(dials[i]) + QLatin1String(".png"));
        m_targets[i] =
            FixedPictures::pixmap(targetFolder + QLatin1String(targets[i]) + QLatin1String(".png"));
    }
    for (int i = 0; i < 6; ++i)
        m_arrows[i] = FixedPictures::pixmap(folder + QLatin1String(arrows[i]) + QLatin1String(".png"));
}

// The arrow depends on the side from which the dial reaches its target. Calibrate is reached from
// below when coming from Emissive, and from above when coming from Projector or Ambient. Equal
// positions need no arrow.
int TavikCalibration::arrowFor(int from, int to)
{
    switch (to) {
    case Calibrate:
        if (from == Calibrate)
            return NoArrow;
        return from == Emissive ? CalibrateFromBelow : CalibrateFromAbove;
    case Emissive:
        return from == Emissive ? NoArrow : EmissiveFromAbove;
    case Projector:
        if (from == Projector)
            return NoArrow;
        return from == Ambient ? ProjectorFromAbove : ProjectorFromBelow;
    default:
        return from == Ambient ? NoArrow : AmbientFromBelow;
    }
}

void TavikCalibration::showDialTransition(int from, int to)
{
    // The positions index the picture arrays below, so a value outside 0 to 3 is ignored and the
    // previous picture stays.
    if (from < Calibrate || from > Ambient || to < Calibrate || to > Ambient)
        return;
    m_composition = {from, to, arrowFor(from, to)};
    setProperty(markedPositionProperty, to);
    // Only the calibrate position brings its own text; for other targets the instructions stay as
    // they were.
    if (to == Calibrate)
        setMessage(from == Calibrate
                       ? tr("Press Calibrate button to calibrate.")
                       : tr("Please turn the device dial into the indicated calibrate position."));
    // Painting goes onto a copy, as QPixmap detaches when painted on, so the drawing in m_dials
    // keeps no marker or arrow.
    m_composed = m_dials[from];
    if (!m_composed.isNull()) {
        QPainter painter(&m_composed);
        painter.drawPixmap(0, 0, m_targets[to]);
        if (m_composition.arrow != NoArrow)
            painter.drawPixmap(0, 0, m_arrows[m_composition.arrow]);
    }
    updateImage();
}

void TavikCalibration::setMessage(const QString& text)
{
    lblInstructions->setText(text);
}

QPixmap TavikCalibration::shownImage() const
{
    return m_label->pixmap(Qt::ReturnByValue);
}

void TavikCalibration::updateImage()
{
    tavikCalReflWidget->update();
    // The picture area is what the dial may use; a picture larger than it would be cut off at its
    // edges, and one larger than the drawings would only blur them.
    const QSize box = tavikCalReflWidget->contentSize().boundedTo(largestImage);
    // An area without size yet is no loss: the label's next resize event comes back here.
    if (m_composed.isNull() || box.isEmpty())
        return;
    // Scaling starts from the full-size picture each time, so repeated resizing does not add up
    // blur. An area of 800 x 400 is limited to 550 x 400, and a dial of 1000 x 500 then becomes
    // 550 x 275.
    m_scaledImage = m_composed.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_label->setPixmap(m_scaledImage);
}

bool TavikCalibration::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label && event->type() == QEvent::Resize)
        updateImage();
    // The resize event is passed on and not consumed, so the label still handles it itself.
    return DeviceBaseCalibration::eventFilter(watched, event);
}

// Deliberately empty: the base class's handling of the show event does not run for this panel.
void TavikCalibration::showEvent(QShowEvent*) {}
