#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QSize>
#include <QString>

class QPainter;
class QPainterPath;
class QPropertyAnimation;
class QTimer;

// Painted glossy push button: a rounded colour body with a white gloss, a caption and an optional icon, plus
// overlays that report work in progress (spinning wheel, small progress bar, short update wheel) or state
// (red attention mark, number badge). The step buttons of the workflow bar derive from it.
class KcGlossyButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(double backColorLimit READ backColorLimit WRITE setBackColorLimit
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool useCheck READ useCheck WRITE setUseCheck DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool isGreen READ isGreen WRITE setIsGreen DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(
        bool doMouseHover READ doMouseHover WRITE setDoMouseHover DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(double iconCheckSize READ iconCheckSize WRITE setIconCheckSize
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit KcGlossyButton(QWidget* parent = nullptr);
    ~KcGlossyButton() override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double backColorLimit() const { return m_backColorLimit; }
    void setBackColorLimit(double limit);
    bool useCheck() const { return m_useCheck; }
    void setUseCheck(bool use);
    bool isGreen() const { return m_isGreen; }
    void setIsGreen(bool green);
    bool doMouseHover() const { return m_doMouseHover; }
    void setDoMouseHover(bool hover);
    double iconCheckSize() const { return m_iconCheckSize; }
    void setIconCheckSize(double size);

    // Enables the number badge; it shows only while the meta-information text is not empty.
    void setStateFlag(bool show);
    // Leaves out the attention mark while set, as where another picture marks this button.
    void setAttentionMarkHidden(bool hidden);
    bool attentionMarkHidden() const { return m_attentionMarkHidden; }
    // Runs the update wheel in the bottom-right corner for about `duration` milliseconds.
    void animateUpdate(int duration);

    bool isProgressWheelRunning() const { return m_progressWheelRunning; }
    bool isUpdateWheelRunning() const { return m_updateWheelRunning; }
    // The duration the update wheel was last started with.
    int updateWheelDuration() const { return m_updateDuration; }
    int progressFrame() const { return m_progressFrame; }
    // The small progress bar's value; the bar shows only from 0 to 100.
    int progressValue() const { return m_progressValue; }
    // The text of the badge, as the pages report what the step holds.
    QString metaInfo() const { return m_metaInfo; }

    QSize sizeHint() const override;

public slots:
    void onRunProgressTimer(bool run);
    void onUpdateMetaInfo(QString metaInfoStr);
    void onUpdateProgressValue(int value);
    void timesupForProgressTimer();
    void timesupForUpdateTimer();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void animateHover(double target);
    void setCheckFlag(bool& flag, bool value);
    void restartCheckAnimation();
    QTimer* replaceTimer(QTimer* old, const char* slot);
    void paintBackground(QPainter& painter, double w, double h, bool shapeVisible);
    void paintBody(QPainter& painter, const QPainterPath& body, double h);
    void paintContent(QPainter& painter, double w, double h);
    void paintOverlays(QPainter& painter, double w, double h);

    QPropertyAnimation* m_checkSizeAnimation = nullptr;
    QPropertyAnimation* m_hoverAnimation = nullptr;
    QSize m_preferredSize;
    QColor m_color = QColor(0, 0, 0, 255);
    double m_backColorLimit = 0.0;
    QString m_metaInfo;
    QTimer* m_progressTimer = nullptr;
    QTimer* m_updateTimer = nullptr;
    int m_progressFrame = 0;
    int m_updateTicks = 0;
    int m_progressValue = -1;
    bool m_isGreen = false;
    bool m_useCheck = false;
    bool m_badgeShown = false;
    bool m_attentionMarkHidden = false;
    double m_iconCheckSize = 0.0;
    bool m_doMouseHover = true;
    bool m_progressWheelRunning = false;
    bool m_updateWheelRunning = false;
    int m_updateDuration = 0;
};
