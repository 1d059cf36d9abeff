#pragma once

#include "devices/DeviceBaseCalibration.h"

namespace Ui {
class OculanCalibrationWidget;
}

// How to calibrate the spectrophotometer on its white tile: a picture of the instrument on the
// tile with its reflection, and the instruction text.
class OculanCalibration : public DeviceBaseCalibration
{
    Q_OBJECT

public:
    explicit OculanCalibration(QWidget* parent = nullptr);
    ~OculanCalibration() override;

    QPixmap shownPicture() const { return m_scaledImage; }

public slots:
    void updateImage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::OculanCalibrationWidget* m_form;
};
