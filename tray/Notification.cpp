/*
 * Shows a title and a message in a small frameless window without taking the focus. The widgets
 * are built on the first showMessage and reused by later calls. A press on the popup hides it and
 * emits sgNotificationClicked, while the close button just hides it.
 */
#include "Notification.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 130;
constexpr int kMargin = 25;
constexpr int kCloseButtonSize = 28;
constexpr double kOpacity = 0.75;

} // namespace

Notification::Notification() : QFrame(nullptr, Qt::FramelessWindowHint)
{
    hide();
}

void Notification::build()
{
    // titleLabel doubles as the built flag; a second pass would add another set of children and a
    // second layout.
    if (titleLabel)
        return;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* close = new QPushButton(this);
    close->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    close->setIcon(QIcon(QStringLiteral("://Tavik_Tintorra/TrayIcons/CloseButton.png")));
    titleLabel = new QLabel(this);
    titleLabel->setWordWrap(true);
    messageLabel = new QLabel(this);
    messageLabel->setWordWrap(true);
    applyPalette();
    auto* top = new QHBoxLayout;
    top->addWidget(close);
    top->addWidget(titleLabel);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(kMargin, 0, 0, 0);
    bottom->addWidget(messageLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    setObjectName(QStringLiteral("notificationContainer"));
    setStyleSheet(QStringLiteral("#notificationContainer { border-radius: 9px; border: 2px solid white; "
                                 "color: white; }"));
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : kWidth;
    // On a 1920 pixel wide area, x is 1920 - 325 - 12 = 1583, since 25 / 2 is cut to 12.
    setGeometry(screenWidth - kWidth - kMargin / 2, kMargin, kWidth, kHeight);
    adjustSize();
    // adjustSize may follow the layout's hint, so the fixed size is set after it.
    setFixedSize(kWidth, kHeight);
    setWindowOpacity(kOpacity);
    connect(close, &QPushButton::clicked, this, &Notification::hideNotification);
}

// Needs both labels, so build calls it after creating them.
void Notification::applyPalette()
{
    QPalette palette = titleLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    titleLabel->setPalette(palette);
    messageLabel->setPalette(palette);
}

void Notification::showMessage(const QString& title, const QString& text)
{
    build();
    messageLabel->setText(text);
    titleLabel->setText(title);
    // Changing the window flags hides the widget, so show has to follow; the no-activation
    // attribute must also be set before it.
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    clearFocus();
}

void Notification::hideNotification()
{
    hide();
}

// Presses on the close button reach the button itself; any other press on the popup counts as a click.
bool Notification::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        hideNotification();
        emit sgNotificationClicked();
        return true;
    }
    return QFrame::event(event);
}
