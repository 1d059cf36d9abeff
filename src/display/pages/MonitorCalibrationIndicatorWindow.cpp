#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "display/pages/QualityIndicatorRGB.h"
#include "display/pages/QualityIndicatorV.h"

#include "services/Utilities.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 300;
// The compact window's least width: its texts wrap to fewer lines, and on the smallest screen the
// program runs on (1024 wide) it still leaves the centre, where the instrument reads, clear.
constexpr int kCompactWidth = 420;

// The icon takes the size of its disabled picture, so that the button does not jump when it is enabled.
void setNavigationIcon(QPushButton* button, const QString& enabled, const QString& disabled)
{
    const QPixmap off(disabled);
    QIcon icon;
    icon.addPixmap(QPixmap(enabled), QIcon::Normal);
    icon.addPixmap(off, QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(off.size());
}

QFrame* line()
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::HLine);
    return frame;
}

} // namespace

MonitorCalibrationIndicatorWindow::MonitorCalibrationIndicatorWindow(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_column(new QVBoxLayout), m_indicatorRow(new QHBoxLayout), m_title(new QLabel(tr("Title"))),
      m_image(new QLabel(tr("Image"))), m_task(new QLabel(tr("Task"))), m_quality(new QualityIndicatorV),
      m_rgb(new QualityIndicatorRGB), m_navigation(new QWidget(this)),
      m_previous(new QPushButton(tr("Previous"))), m_next(new QPushButton(tr("Next  ")))
{
    setObjectName(QStringLiteral("measuringIndicatorWindow"));
    setAutoFillBackground(false);
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setFrameShape(QFrame::Box);
    m_column->setSpacing(0);
    m_column->addWidget(m_title);
    m_column->addSpacing(8);
    m_column->addWidget(m_image);
    m_column->addSpacing(8);
    m_column->addWidget(line());
    m_column->addWidget(m_task);
    m_column->addWidget(line());
    m_column->addSpacing(8);
    auto* indicators = new QVBoxLayout;
    indicators->addWidget(m_quality);
    indicators->addWidget(m_rgb);
    m_indicatorRow->addLayout(indicators);
    m_column->addLayout(m_indicatorRow);
    m_column->addSpacing(8);
    m_column->addStretch();
    auto* outer = new QHBoxLayout(this);
    outer->addStretch(100);
    outer->addLayout(m_column);
    outer->addStretch(100);

    m_quality->hide();
    m_rgb->hide();

    setNavigationIcon(m_previous, QStringLiteral(":/IconBackEnabled.png"),
                      QStringLiteral(":/IconBackDisabled.png"));
    m_previous->setFixedHeight(20);
    // The full-screen pages paint every child black; the buttons keep the light control look.
    Utilities::resetWidgetHighlight(m_previous);
    setNavigationIcon(m_next, QStringLiteral(":/IconNextEnabled.png"),
                      QStringLiteral(":/IconNextDisabled.png"));
    m_next->setLayoutDirection(Qt::RightToLeft);
    m_next->setDefault(true);
    m_next->setFixedHeight(20);
    auto* row = new QHBoxLayout(m_navigation);
    row->addWidget(m_previous);
    row->addWidget(m_next);

    connect(this, &MonitorCalibrationIndicatorWindow::setTitleSignal, m_title, &QLabel::setText);
    connect(this, &MonitorCalibrationIndicatorWindow::setImageSignal, m_image, &QLabel::setPixmap);
    connect(this, &MonitorCalibrationIndicatorWindow::setTaskSignal, m_task, &QLabel::setPixmap);
    connect(m_previous, &QPushButton::clicked, this,
            &MonitorCalibrationIndicatorWindow::sgPreviousPageClicked);
    connect(m_next, &QPushButton::clicked, this, &MonitorCalibrationIndicatorWindow::sgNextPageClicked);
}

void MonitorCalibrationIndicatorWindow::setTitle(const QString& title)
{
    emit setTitleSignal(title);
}

QString MonitorCalibrationIndicatorWindow::title() const
{
    return m_title->text();
}

void MonitorCalibrationIndicatorWindow::setImage(const QPixmap& image)
{
    emit setImageSignal(image);
}

void MonitorCalibrationIndicatorWindow::setTask(const QPixmap& image)
{
    emit setTaskSignal(image);
}

void MonitorCalibrationIndicatorWindow::setNextEnabled(bool enabled)
{
    m_next->setEnabled(enabled);
    if (enabled) {
        Utilities::highlightWidget(m_next);
    }
}

void MonitorCalibrationIndicatorWindow::setPreviousEnabled(bool enabled)
{
    m_previous->setEnabled(enabled);
}

void MonitorCalibrationIndicatorWindow::addWidget(QWidget* widget)
{
    m_column->addWidget(widget);
    fitHeight();
    moveTo(pos());
    update();
    QCoreApplication::sendPostedEvents();
}

void MonitorCalibrationIndicatorWindow::setQualityLevel(double level)
{
    m_quality->setQualityLevel(level);
    showQualityIndicator(true);
}

// The window keeps its top-left corner as the indicator comes and goes.
void MonitorCalibrationIndicatorWindow::showQualityIndicator(bool show)
{
    if (!show) {
        m_quality->hide();
        fitHeight();
        moveTo(pos());
        return;
    }
    fitHeight();
    m_quality->show();
    m_quality->repaint();
    fitHeight();
    if (!m_qualityWidthSet) {
        fitHeight();
        moveTo(pos());
        m_quality->setFixedWidth(200);
        m_qualityWidthSet = true;
    }
}

void MonitorCalibrationIndicatorWindow::setRGBIndicators(double red, double green, double blue)
{
    m_rgb->setRQualityLevel(red);
    m_rgb->setGQualityLevel(green);
    m_rgb->setBQualityLevel(blue);
    showRGBIndicator(true);
}

void MonitorCalibrationIndicatorWindow::showRGBIndicator(bool show)
{
    if (show)
        m_rgb->show();
    else
        m_rgb->hide();
    fitHeight();
    moveTo(pos());
}

void MonitorCalibrationIndicatorWindow::moveTo(int x, int y)
{
    moveTo(QPoint(x, y));
}

void MonitorCalibrationIndicatorWindow::moveTo(const QPoint& point)
{
    move(point);
}

void MonitorCalibrationIndicatorWindow::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void MonitorCalibrationIndicatorWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void MonitorCalibrationIndicatorWindow::enterEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void MonitorCalibrationIndicatorWindow::showEvent(QShowEvent* event)
{
    setMinimumHeight(0);
    // The navigation row is a child from the start, so that it goes with a window that is never shown;
    // it joins the column here, below whatever the page added.
    addWidget(m_navigation);
    QFrame::showEvent(event);
}

void MonitorCalibrationIndicatorWindow::fitHeight()
{
    holdTextRooms();
    int needed = neededHeight();
    if (!m_compact && needed > roomOnScreen()) {
        turnCompact();
        needed = neededHeight();
    }
    resize(width(), needed);
}

int MonitorCalibrationIndicatorWindow::neededHeight()
{
    QLayout* outer = layout();
    outer->activate();
    const int needed =
        outer->hasHeightForWidth() ? outer->totalHeightForWidth(width()) : outer->totalSizeHint().height();
    return std::max(needed, outer->totalMinimumSize().height());
}

// The height of the screen the window shows on, or of the one its page fills before the window is shown.
int MonitorCalibrationIndicatorWindow::roomOnScreen() const
{
    const QScreen* shownOn = isVisible() || !parentWidget() ? screen() : parentWidget()->screen();
    return shownOn ? shownOn->availableGeometry().height() : QWIDGETSIZE_MAX;
}

// The picture goes beside the indicators and the window widens to hold them side by side, which its
// wrapped texts take as fewer lines. It stays short of the screen's centre, where the instrument reads.
void MonitorCalibrationIndicatorWindow::turnCompact()
{
    m_compact = true;
    m_column->removeWidget(m_image);
    m_indicatorRow->insertWidget(0, m_image, 0, Qt::AlignTop);
    const QMargins margins = layout()->contentsMargins();
    const int row = m_image->sizeHint().width() + m_indicatorRow->spacing() +
                    std::max(m_quality->sizeHint().width(), m_rgb->sizeHint().width());
    setFixedWidth(std::max(kCompactWidth, row + margins.left() + margins.right()));
    // The texts the page keeps room for take the column's new width.
    for (const TextRoom& room : m_textRooms) {
        if (room.label)
            room.label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    holdTextRooms();
}

void MonitorCalibrationIndicatorWindow::reserveTextRoom(QLabel* label, const QString& text, int leastHeight)
{
    for (TextRoom& room : m_textRooms) {
        if (room.label == label) {
            room.text = text;
            room.leastHeight = leastHeight;
            holdTextRooms();
            return;
        }
    }
    m_textRooms.push_back({label, text, leastHeight});
    holdTextRooms();
}

void MonitorCalibrationIndicatorWindow::holdTextRooms()
{
    const QMargins margins = layout()->contentsMargins();
    const int column = width() - margins.left() - margins.right();
    for (const TextRoom& room : m_textRooms) {
        if (!room.label)
            continue;
        QLabel probe;
        probe.setFont(room.label->font());
        probe.setWordWrap(true);
        probe.setText(room.text);
        const int at = std::min(room.label->maximumWidth(), column);
        room.label->setMinimumHeight(std::max(room.leastHeight, probe.heightForWidth(at)));
    }
}

// A text set or a part shown later asks for a new layout: the height follows it, where a window's
// adjusted size would stop at two thirds of the screen and squeeze the wrapped texts.
bool MonitorCalibrationIndicatorWindow::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void MonitorCalibrationIndicatorWindow::addMessageAndError(QLabel* message, QLabel* error)
{
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: white;"));
    addWidget(message);
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("font-weight: bold; color: red"));
    error->hide();
    addWidget(error);
}
