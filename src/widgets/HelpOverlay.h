#pragma once

#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

class QCheckBox;

// Translucent help panel that lies over part of a page: a black background whose alpha, together with the
// alpha of the white text, fades in to a ceiling and out to nothing. It carries a close button and a "show
// this window on startup" check box backed by a stored boolean.
class HelpOverlay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity)

public:
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    int ceiling() const { return m_ceiling; }
    bool isFading() const { return m_animation.state() == QAbstractAnimation::Running; }

    // A fade in leaves a hidden overlay hidden until it has reached its ceiling, and shows it then.
    void fadeIn();
    // A fade always starts from its own fixed value, not from the opacity of the moment.
    void fadeOut();

protected:
    HelpOverlay(QWidget* parent, int ceiling);

    virtual bool showAtStartupSetting() const = 0;
    virtual void storeShowAtStartup(bool show) = 0;
    virtual QCheckBox* showAtStartupBox() const = 0;
    // Told when a fade in starts and when a fade has left the overlay shown or hidden.
    virtual void fadeInStarting() {}
    virtual void fadeFinished(bool shown) { Q_UNUSED(shown) }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void finishAnimation();
    void timesup();
    void on__showAtStartupCheckBox_stateChanged(int state);
    void on__closeButton_clicked();

private:
    void startFade(int from, int to);

    int m_ceiling;
    // Shown, or fading in to be shown.
    bool m_wanted = false;
    int m_opacity = 0;
    QTimer m_repaintTimer;
    QPropertyAnimation m_animation;
};
