#pragma once

#include <QFrame>

class QLabel;

// A frameless, semi-transparent popup in the top-right corner of the primary
// screen with a title, a message and a close button.
class Notification : public QFrame
{
    Q_OBJECT

public:
    Notification();

    virtual void showMessage(const QString& title, const QString& text);
    virtual void build();
    virtual void applyPalette();

signals:
    void sgNotificationClicked();

public slots:
    void hideNotification();

protected:
    bool event(QEvent* event) override;

private:
    QLabel* titleLabel = nullptr;
    QLabel* messageLabel = nullptr;
};
