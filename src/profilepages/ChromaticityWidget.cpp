#include "profilepages/ChromaticityWidget.h"

#include "profilepages/ProfilePageResources.h"

#include "colour/UVPrimeColorValue.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QWidget* named(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QHBoxLayout* row(QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel* picture(const QString& resource, QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap(resource));
    return label;
}

// A centred line between two expanding spacers of the width given.
QWidget* centredLine(QWidget* parent, QLabel* label, const char* name, int spacerWidth)
{
    auto* holder = named(new QWidget(parent), name);
    QHBoxLayout* layout = row(holder);
    layout->addItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return holder;
}

// The luminance line as it reads on one line, then on more and more lines where it has parts to
// break at: an illuminance line first before its arrow, then also between the illuminance's name and
// its value. Each part stands whole on its line.
QStringList arrangements(const QString& line)
{
    QStringList arranged{line};
    const int arrow = line.indexOf(QLatin1String("=>"));
    if (arrow <= 0)
        return arranged;
    const QString measured = line.left(arrow).trimmed();
    const QString given = line.mid(arrow);
    arranged << measured + QLatin1Char('\n') + given;
    const int gap = measured.indexOf(QLatin1String("  "));
    if (gap > 0)
        arranged << measured.left(gap) + QLatin1Char('\n') + measured.mid(gap).trimmed() + QLatin1Char('\n') +
                        given;
    return arranged;
}

void drawMarker(QPainter& p, const QColor& colour, double cx, double cy, bool truncateLate)
{
    p.setPen(QPen(colour, 1));
    const auto at = [truncateLate, cx, cy](double dx, double dy) {
        return truncateLate ? QPoint(int(cx + dx), int(cy + dy))
                            : QPoint(int(cx) + int(dx), int(cy) + int(dy));
    };
    const QPoint topLeft = at(-3, -3);
    p.drawEllipse(QRect(topLeft, QSize(7, 7)));
    p.drawLine(at(-3, 0), at(3, 0));
    p.drawLine(at(0, -3), at(0, 3));
}

} // namespace

ChromaticityWidget::ChromaticityWidget(QWidget* parent) : QWidget(parent)
{
    initProfilePageResources();
    buildForm();
    m_xyPictureLabel = new QLabel;
    m_xyPictureLabel->setAlignment(Qt::AlignCenter);
    m_uvPictureLabel = new QLabel;
    m_uvPictureLabel->setAlignment(Qt::AlignCenter);
    // The pictures follow the space the labels are given; they never decide it, so a picture
    // rendered while the page was still small cannot keep the diagram small.
    for (QLabel* label : {m_xyPictureLabel, m_uvPictureLabel}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        label->setMinimumSize(1, 1);
        label->installEventFilter(this);
    }
    m_imageXy->setWidget(m_xyPictureLabel);
    m_imageUv->setWidget(m_uvPictureLabel);
    const bool hidden = Customization::instance()->isTintorraEdition();
    m_btnXYZ->setVisible(!hidden);
    m_btnUPrimeVPrime->setVisible(!hidden);
    QMetaObject::connectSlotsByName(this);
}

void ChromaticityWidget::buildForm()
{
    setObjectName(QStringLiteral("ChromaticityWidget"));
    resize(570, 451);
    setMaximumSize(10000, 10000);
    setWindowTitle(tr("Form"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    column->addLayout(top, 1);

    auto* diagram = named(new QWidget(this), "widget");
    QHBoxLayout* diagramRow = row(diagram);
    // The indents beside the diagram set its usual height, not its least: a low frame scales the diagram
    // down rather than cut it.
    diagramRow->addItem(new QSpacerItem(17, 318, QSizePolicy::Fixed, QSizePolicy::Preferred));
    m_stackedWidget = new QStackedWidget(diagram);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_pageXy = named(new QWidget, "page_xy");
    m_imageXy = new ReflectionContainerWidget(m_pageXy);
    m_imageXy->setObjectName(QStringLiteral("reflectionContainerWidgetImage"));
    row(m_pageXy)->addWidget(m_imageXy);
    m_pageUv = named(new QWidget, "page_uv");
    m_imageUv = new ReflectionContainerWidget(m_pageUv);
    m_imageUv->setObjectName(QStringLiteral("reflectionContainerWidgetImageUV"));
    row(m_pageUv)->addWidget(m_imageUv);
    m_stackedWidget->addWidget(m_pageXy);
    m_stackedWidget->addWidget(m_pageUv);
    diagramRow->addWidget(m_stackedWidget);
    top->addWidget(diagram, 2);

    auto* selector = named(new QWidget(this), "selectorWidget");
    auto* selectorColumn = new QVBoxLayout(selector);
    selectorColumn->setContentsMargins(0, 0, 0, 0);
    selectorColumn->setSpacing(5);
    m_legendWidget = named(new QWidget(selector), "legendWidget");
    auto* legend = new QVBoxLayout(m_legendWidget);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(5);
    const auto legendRow = [this, legend](const char* reticle, const char* reticleName, const QString& text,
                                          const char* textName) {
        auto* line = new QHBoxLayout;
        line->addWidget(picture(QLatin1String(reticle), m_legendWidget, reticleName));
        auto* caption = new QLabel(text, m_legendWidget);
        caption->setObjectName(QLatin1String(textName));
        line->addWidget(caption);
        line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        legend->addLayout(line);
    };
    legendRow(":/blackReticle.png", "label_4", tr("Target"), "label_2");
    legendRow(":/redReticle.png", "label_3", tr("Achieved"), "label");
    selectorColumn->addWidget(m_legendWidget);
    m_btnXYZ = new QRadioButton(tr("xy"), selector);
    m_btnXYZ->setObjectName(QStringLiteral("btnXYZ"));
    m_btnXYZ->setChecked(true);
    m_btnUPrimeVPrime = new QRadioButton(tr("u'v'"), selector);
    m_btnUPrimeVPrime->setObjectName(QStringLiteral("btnUPrimeVPrime"));
    selectorColumn->addWidget(m_btnXYZ);
    selectorColumn->addWidget(m_btnUPrimeVPrime);
    selectorColumn->addItem(new QSpacerItem(20, 235, QSizePolicy::Minimum, QSizePolicy::Expanding));
    top->addWidget(selector);
    top->addItem(new QSpacerItem(18, 298, QSizePolicy::Fixed, QSizePolicy::Preferred));

    // The two lines stay empty until an owner gives them their texts: a page that shows the diagram
    // before its first reading shows no placeholder.
    m_lblLuminance = new QLabel;
    m_lblLuminance->setObjectName(QStringLiteral("lblLuminance"));
    m_lblLuminance->setLayoutDirection(Qt::RightToLeft);
    m_lblLuminance->setStyleSheet(QStringLiteral("gray_text"));
    m_lblLuminance->setAlignment(Qt::AlignCenter);
    // The luminance line's spacers ask no width of their own: where the diagram is narrower than the
    // line and its spacers together, the line keeps the width of its text and the spacers give way.
    m_lumLabelWidget = centredLine(this, m_lblLuminance, "lumLabelWidget", 0);
    column->addWidget(m_lumLabelWidget);
    m_lblWhitePoint = new QLabel;
    m_lblWhitePoint->setObjectName(QStringLiteral("lblWhitePoint"));
    m_lblWhitePoint->setStyleSheet(QStringLiteral("gray_text"));
    m_lblWhitePoint->setAlignment(Qt::AlignCenter);
    m_wpLabelWidget = centredLine(this, m_lblWhitePoint, "wpLabelWidget", 40);
    column->addWidget(m_wpLabelWidget);
}

void ChromaticityWidget::setWhitePoint(double x, double y, const QColor& colour)
{
    m_targetX = x;
    m_targetY = y;
    m_targetColour = colour;
    updateWhitePointLabel();
    refresh();
}

void ChromaticityWidget::setAchievedWhitePoint(double x, double y, const QColor& colour)
{
    KcCT::UVPrimeColorValue::xyToUv(x, y, m_achievedU, m_achievedV);
    m_achievedX = x;
    m_achievedY = y;
    m_achievedColour = colour;
    m_achievedSet = true;
    refresh();
}

void ChromaticityWidget::setPrimaries(double x1, double y1, double x2, double y2, double x3, double y3)
{
    m_primariesSet = true;
    m_primaries[0] = QPointF(x1, y1);
    m_primaries[1] = QPointF(x2, y2);
    m_primaries[2] = QPointF(x3, y3);
    updateWhitePointLabel();
    refresh();
}

void ChromaticityWidget::setLuminance(double illuminance, double luminance)
{
    if (illuminance < 0.0) {
        setLuminance(luminance);
        return;
    }
    setLuminanceLine(tr("Illuminance:  %1 lx  =>  Luminance:  %2 cd/m")
                         .arg(QString::number(illuminance, 'f', 3), QString::number(luminance, 'g', 6)) +
                     QChar(0x00B2));
}

void ChromaticityWidget::setLuminance(double luminance)
{
    setLuminanceLine(tr("Luminance: ") + QStringLiteral("%1 cd/m").arg(QString::number(luminance, 'f', 3)) +
                     QChar(0x00B2));
}

void ChromaticityWidget::setNativeLuminance()
{
    setLuminanceLine(tr("Luminance:  Native"));
}

void ChromaticityWidget::setLuminanceLine(const QString& line)
{
    m_luminanceLine = line;
    arrangeLuminanceLine();
}

// The illuminance line is wider than the diagram's panel at the smallest window, in English and more
// so in German: it takes as few lines as the diagram's width lets it, and asks no more width than its
// narrowest arrangement, so that a low or narrow panel breaks it rather than cut it. Its lines are
// broken by hand: a wrapping label would make every page around the diagram weigh its height by its
// width, and need more height than the page area has.
void ChromaticityWidget::arrangeLuminanceLine()
{
    m_lblLuminance->ensurePolished();
    const QFontMetrics metrics = m_lblLuminance->fontMetrics();
    const QStringList arranged = arrangements(m_luminanceLine);
    QString shown = arranged.last();
    for (const QString& text : arranged) {
        if (metrics.size(0, text).width() <= width()) {
            shown = text;
            break;
        }
    }
    m_lblLuminance->setMinimumWidth(metrics.size(0, arranged.last()).width());
    if (m_lblLuminance->text() != shown)
        m_lblLuminance->setText(shown);
}

void ChromaticityWidget::updateWhitePointLabel()
{
    QString text = tr("White Point: ");
    if (DisplayProfileOptionsInfo::getInstance()->isWhitePointNative()) {
        text = tr("White Point: Native");
    } else if (m_btnUPrimeVPrime->isChecked()) {
        KcCT::UVPrimeColorValue::xyToUv(m_targetX, m_targetY, m_targetU, m_targetV);
        text += QStringLiteral("u': %1, v': %2")
                    .arg(QString::number(m_targetU, 'f', 3), QString::number(m_targetV, 'f', 3));
    } else {
        text += QStringLiteral("x: %1  y: %2")
                    .arg(QString::number(m_targetX, 'f', 3), QString::number(m_targetY, 'f', 3));
    }
    m_lblWhitePoint->setText(text);
}

QPoint ChromaticityWidget::xyToPixel(double x, double y, QSize size)
{
    const int W = size.width();
    const int H = size.height();
    return QPoint(int(float(W) * 0.062f) + int(double(0.93333334f) * x * W),
                  int(float(H) * 0.9671875f) - int(double(0.9670139f) * y * H));
}

QPointF ChromaticityWidget::uvToPixel(double u, double v, QSize size)
{
    return QPointF((18.0 + 550.0 * u) * (size.width() / 365.0),
                   (333.0 - 527.0 * v) * (size.height() / 350.0));
}

QPixmap ChromaticityWidget::renderXy() const
{
    QPixmap pixmap = QPixmap(Customization::instance()->imageFolder() + QStringLiteral("ShoeSole.png"))
                         .scaled(m_imageXy->contentSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (pixmap.isNull()) {
        return pixmap;
    }
    QPainter p(&pixmap);
    const QSize size = pixmap.size();
    const auto mark = [&](double x, double y, const QColor& colour) {
        const QPoint at = xyToPixel(x, y, size);
        drawMarker(p, colour, at.x(), at.y(), false);
    };
    mark(m_targetX, m_targetY, m_targetColour);
    if (m_achievedSet) {
        mark(m_achievedX, m_achievedY, m_achievedColour);
    }
    if (m_primariesSet) {
        p.setPen(QPen(Qt::white, 1));
        for (int i = 0; i < 3; ++i) {
            const QPointF& a = m_primaries[i];
            const QPointF& b = m_primaries[(i + 1) % 3];
            p.drawLine(xyToPixel(a.x(), a.y(), size), xyToPixel(b.x(), b.y(), size));
        }
    }
    return pixmap;
}

QPixmap ChromaticityWidget::renderUv() const
{
    QPixmap pixmap = QPixmap(QStringLiteral(":/uprimevprime.png"))
                         .scaled(m_imageUv->contentSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (pixmap.isNull()) {
        return pixmap;
    }
    QPainter p(&pixmap);
    const QSize size = pixmap.size();
    const auto mark = [&](double u, double v, const QColor& colour) {
        const QPointF at = uvToPixel(u, v, size);
        drawMarker(p, colour, at.x(), at.y(), true);
    };
    mark(m_targetU, m_targetV, m_targetColour);
    if (m_achievedSet) {
        mark(m_achievedU, m_achievedV, m_achievedColour);
    }
    if (m_primariesSet) {
        p.setPen(QPen(Qt::white, 1));
        for (int i = 0; i < 3; ++i) {
            const QPointF a = uvToPixel(m_primaries[i].x(), m_primaries[i].y(), size);
            const QPointF b = uvToPixel(m_primaries[(i + 1) % 3].x(), m_primaries[(i + 1) % 3].y(), size);
            p.drawLine(a.toPoint(), b.toPoint());
        }
    }
    return pixmap;
}

// The pictures exist only while the diagram is on screen: a page left behind, and every page at
// Home, gives back what the last workflow's diagram took, and showing it renders it again.
void ChromaticityWidget::refresh()
{
    m_legendWidget->setVisible(m_achievedSet);
    if (!isVisible())
        return;
    m_xyPictureLabel->setPixmap(renderXy());
    m_uvPictureLabel->setPixmap(renderUv());
}

void ChromaticityWidget::releasePictures()
{
    m_xyPictureLabel->clear();
    m_uvPictureLabel->clear();
}

void ChromaticityWidget::hideLabels()
{
    m_lumLabelWidget->hide();
    m_wpLabelWidget->hide();
}

void ChromaticityWidget::showLuminanceLabel()
{
    m_lumLabelWidget->show();
    m_wpLabelWidget->hide();
}

void ChromaticityWidget::showWhitePointLabel()
{
    m_lumLabelWidget->hide();
    m_wpLabelWidget->show();
}

void ChromaticityWidget::hideSelectorAndLuminance()
{
    m_btnXYZ->hide();
    m_btnUPrimeVPrime->hide();
    m_lblLuminance->hide();
}

void ChromaticityWidget::setLabelsVisible(bool visible)
{
    if (Customization::instance()->isTintorraEdition()) {
        return;
    }
    m_btnXYZ->setVisible(visible);
    m_btnUPrimeVPrime->setVisible(visible);
}

bool ChromaticityWidget::isUPrimeVPrime() const
{
    return m_btnUPrimeVPrime->isChecked();
}

void ChromaticityWidget::setUvBackgroundGradient()
{
    m_imageUv->setStyleSheet(QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, "
                                            "y2:0, stop:0 rgba(189, 189, 189, 255), "
                                            "stop:1 rgba(115, 115, 115, 255));"));
}

void ChromaticityWidget::on_btnXYZ_toggled(bool isXYZ)
{
    if (isXYZ) {
        emit sgShoeSoleViewChanged(false);
        m_stackedWidget->setCurrentWidget(m_pageXy);
    } else {
        m_stackedWidget->setCurrentWidget(m_pageUv);
    }
    m_btnXYZ->setChecked(isXYZ);
    m_btnUPrimeVPrime->setChecked(!isXYZ);
    refresh();
}

void ChromaticityWidget::on_btnUPrimeVPrime_toggled(bool isUprimeVprime)
{
    if (isUprimeVprime) {
        emit sgShoeSoleViewChanged(true);
        m_stackedWidget->setCurrentWidget(m_pageUv);
    } else {
        m_stackedWidget->setCurrentWidget(m_pageXy);
    }
    m_btnUPrimeVPrime->setChecked(isUprimeVprime);
    m_btnXYZ->setChecked(!isUprimeVprime);
    refresh();
}

void ChromaticityWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrangeLuminanceLine();
    refresh();
}

void ChromaticityWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    releasePictures();
}

void ChromaticityWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeLuminanceLine();
    refresh();
}

// The picture areas are laid out after this widget's own resize, and again whenever their page
// is first shown; each time the pictures are rendered for the size the areas then have.
bool ChromaticityWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == m_xyPictureLabel || watched == m_uvPictureLabel)) {
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap ChromaticityWidget::xyPicture() const
{
    return m_xyPictureLabel->pixmap(Qt::ReturnByValue);
}

QPixmap ChromaticityWidget::uvPicture() const
{
    return m_uvPictureLabel->pixmap(Qt::ReturnByValue);
}

QString ChromaticityWidget::luminanceText() const
{
    return m_lblLuminance->text();
}

QString ChromaticityWidget::whitePointText() const
{
    return m_lblWhitePoint->text();
}
