#pragma once

#include "devices/DeviceBaseCalibration.h"
#include "ui_TavikCalibration.h"

// The dial instrument's calibration panel: the dial in one position, a marker on the position the
// user should turn it to, and an arrow showing the way.
class TavikCalibration : public DeviceBaseCalibration, public Ui::TavikCalibrationWidget
{
    Q_OBJECT

public:
    // Positions as the controller's sensorPosition reports them.
    enum Position
    {
        Calibrate = 0,
        Emissive = 1,
        Projector = 2,
        Ambient = 3
    };
    enum Arrow
    {
        NoArrow = -1,
        CalibrateFromAbove,
        CalibrateFromBelow,
        EmissiveFromAbove,
        AmbientFromBelow,
        ProjectorFromBelow,
        ProjectorFromAbove
    };
    // What the composed picture shows.
    struct Composition
    {
        int dial = -1;
        int target = -1;
        int arrow = NoArrow;
    };

    // The dynamic property that holds the position the picture marks (a Position): what a person reads
    // off the page, kept where tools that look at the page, as a person does, can read it too.
    static constexpr const char* markedPositionProperty = "markedDialPosition";

    explicit TavikCalibration(QWidget* parent = nullptr);
    void showDialTransition(int from, int to);
    void setMessage(const QString& text);
    Composition composition() const { return m_composition; }
    QPixmap shownImage() const;
    // The dial's drawing in a position (a Position), before the marker and the arrow go on it.
    QPixmap dialPicture(int position) const { return m_dials[position]; }

public slots:
    void updateImage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadImages();
    static int arrowFor(int from, int to);

    QPixmap m_dials[4];
    QPixmap m_arrows[6];
    QPixmap m_targets[4];
    QPixmap m_composed;
    QLabel* m_label;
    Composition m_composition;
};
