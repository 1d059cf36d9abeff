#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointer>

#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QualityIndicatorRGB;
class QualityIndicatorV;

// The small panel that stays above a full-screen page in the top-left corner
// of the measured display: title, placement picture, current task, the two
// quality indicators of the pre-calibration pages (hidden until a page drives
// them), and the Previous and Next buttons. It cannot be dragged away from its place.
class MonitorCalibrationIndicatorWindow : public QFrame
{
    Q_OBJECT

public:
    explicit MonitorCalibrationIndicatorWindow(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setImage(const QPixmap& image);
    void setTask(const QPixmap& image);
    void setNextEnabled(bool enabled);
    void setPreviousEnabled(bool enabled);
    void addWidget(QWidget* widget);
    // The page's instruction in white and, below it and hidden until needed, its error in red.
    void addMessageAndError(QLabel* message, QLabel* error);
    // The single bar's level; the bar is shown with it.
    void setQualityLevel(double level);
    void showQualityIndicator(bool show);
    // The three gains' levels, set red, green, blue; the bars are shown with them.
    void setRGBIndicators(double red, double green, double blue);
    void showRGBIndicator(bool show);
    QualityIndicatorV* qualityIndicator() const { return m_quality; }
    QualityIndicatorRGB* rgbIndicator() const { return m_rgb; }
    virtual void moveTo(int x, int y);
    virtual void moveTo(const QPoint& point);
    QPushButton* nextButton() const { return m_next; }
    QPushButton* previousButton() const { return m_previous; }
    QString title() const;
    // The window keeps its width and takes the height its column needs there, however its texts wrap.
    // Where that is taller than the screen leaves, the window turns compact for good: wider, with its
    // picture beside the indicators, so that the navigation row stays on the screen.
    void fitHeight();
    // The label keeps the height the text needs at the column's width, at least `leastHeight`, whatever it
    // shows now: a longer text that comes later does not push the navigation row down.
    void reserveTextRoom(QLabel* label, const QString& text, int leastHeight);

signals:
    void setTitleSignal(QString xTitle);
    void setImageSignal(QPixmap xImage);
    void setTaskSignal(QPixmap xImage);
    void sgPreviousPageClicked();
    void sgNextPageClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    int neededHeight();
    int roomOnScreen() const;
    void turnCompact();
    void holdTextRooms();

    struct TextRoom
    {
        QPointer<QLabel> label;
        QString text;
        int leastHeight;
    };

    QVBoxLayout* m_column;
    // The indicators, and in the compact window the picture before them.
    QHBoxLayout* m_indicatorRow;
    QLabel* m_title;
    QLabel* m_image;
    QLabel* m_task;
    QualityIndicatorV* m_quality;
    QualityIndicatorRGB* m_rgb;
    // The single bar takes its narrower width once, when it is first shown.
    bool m_qualityWidthSet = false;
    QWidget* m_navigation;
    QPushButton* m_previous;
    QPushButton* m_next;
    std::vector<TextRoom> m_textRooms;
    bool m_compact = false;
};
