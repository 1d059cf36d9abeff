#pragma once

#include <QFrame>

class QLabel;

// A small window that stays on top of the measured screen and shows, centred on a point, where
// the instrument goes.
class PlaceDeviceInCenterWindow : public QFrame
{
    Q_OBJECT

public:
    explicit PlaceDeviceInCenterWindow(QWidget* parent = nullptr);
    ~PlaceDeviceInCenterWindow() override;

    virtual void showAt(const QPoint& centre, const QString& imagePath);
    // The projector's screen picture, or the one of the instrument hanging on a monitor.
    virtual void showAt(const QPoint& centre, bool projector);

    QLabel* pictureLabel() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_picture;
};
