#pragma once

#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

class QDropEvent;

// Translucent black veil that fades in over its parent, accepts drops and can draw a spinning wait
// indicator. Once faded out it shrinks to nothing, so it no longer catches the mouse.
class WidgetMask : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool showWaitCursor READ showWaitCursor WRITE setShowWaitCursor
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit WidgetMask(QWidget* parent = nullptr);

    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    bool showWaitCursor() const { return m_showWaitCursor; }
    void setShowWaitCursor(bool show);
    int spinnerStep() const { return m_spinnerStep; }
    bool isSpinnerRunning() const { return m_spinnerTimer.isActive(); }

    void fadeIn(const QRect& area);
    void fadeOut();

signals:
    void sgDropFile(QDropEvent* event);

public slots:
    void finishAnimation();
    void timesup();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_opacity = 0;
    QTimer m_spinnerTimer;
    int m_spinnerStep = 0;
    bool m_showWaitCursor = false;
    int m_spokeCount = 16;
    QPropertyAnimation m_fade;
};
