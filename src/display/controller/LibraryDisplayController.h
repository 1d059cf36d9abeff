#pragma once

#include "display/controller/BaseDisplayController.h"
#include "display/controller/CalibrationFacade.h"

#include <memory>

// The display controller for monitors the calibration library calibrates:
// it selects the display in the library, hands over the targets of the
// display options, starts the run and reports its end and failures in the
// user's words. This product's customization never asks for it.
class LibraryDisplayController : public BaseDisplayController
{
    Q_OBJECT

public:
    // Without a facade the calibration library's own is used.
    LibraryDisplayController(DisplayProfileOptionsInfo* options, const std::string& instrumentIdentifier,
                             std::unique_ptr<CalibrationFacade> facade = nullptr);
    ~LibraryDisplayController() override;

    // Status: 0 selected, 1 no matching display, 2 several (none selected), 3 refused by the library.
    bool connectDisplay(int& status) override;
    bool closeDisplay() override;
    bool initialize() override { return true; }
    void startCalibration() override;
    bool isUsingContrastAdjustment() override;
    bool setConstantBrightness(bool constant);
    // 0 when the run may go on as if it had succeeded, else 1.
    int handleCalibrationFailure(int ignored, int statusCode) override;

    // Uniformity correction through the calibration library; each failure is logged.
    bool resetUniformity() override;
    bool setUniformityPrimaryMeasurements(QVector<_KcColor*>& targets, QVector<_KcColor*>& measured) override;
    bool setUniformityGridMeasurements(int rows, int columns, QVector<_KcColor*>& targets,
                                       QVector<_KcColor*>& measured) override;
    bool correctUniformity() override;

    static QString statusMessage(int status);
    static int colorSpaceCode(int colorSpace);
    static int illuminantCode(int index);

public slots:
    void onCalibrationComplete(int statusCode);

private:
    void applyWhitePoint();
    void correctUniformitySteps();

    std::unique_ptr<CalibrationFacade> m_facade;
    bool m_constantBrightness = false;
};
