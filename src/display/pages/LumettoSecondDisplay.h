#pragma once

#include "display/pages/LumettoDisplayMeasurementBase.h"

class QDialog;

// The white of a second display, read by the colorimeter in a patch window
// the user drags onto that display; the unit first takes that display's matrix.
class LumettoSecondDisplay : public LumettoDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit LumettoSecondDisplay(bool inWorkflowType3 = false, bool isWhite = false,
                                  QWidget* parent = nullptr);
    ~LumettoSecondDisplay() override;

    std::string requiredMode() const override;
    void showMeasurementPage() override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    QDialog* whitePatchWindow() const { return m_whitePatch; }

protected slots:
    void onWhitePatch() override;
    void onTakeMeasurement() override;
    void onWhitePatchFinished(int result) override;

protected:
    QString taskInstruction() const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool patchWindowShown() const;

    QDialog* m_whitePatch = nullptr;
};
