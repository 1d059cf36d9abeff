#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

// A panel that shows a picture of the instrument in its calibration position.
class DeviceBaseCalibration : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceBaseCalibration(QWidget* parent = nullptr);
    // Rebuilds the picture and paints it at once.
    void refresh();

public slots:
    virtual void updateImage() = 0;

protected:
    QPixmap m_sourceImage;
    QPixmap m_scaledImage;
    QLabel* m_imageLabel;
};
