#pragma once

#include "display/pages/OculanDisplayMeasurementBase.h"

class QDialog;

// The white of a second display: the panel offers a patch window the user
// drags onto that display and measures in spot emission.
class OculanSecondDisplay : public OculanDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit OculanSecondDisplay(bool inWorkflowType3 = false, bool isWhite = false,
                                 QWidget* parent = nullptr);
    ~OculanSecondDisplay() override;

    std::string requiredMode() const override;
    void showMeasurementPage() override;
    QDialog* whitePatchWindow() const { return m_whitePatch; }

protected slots:
    void onWhitePatch() override;
    void onWhitePatchFinished(int result) override;

protected:
    Pictures pictures(bool secondGeneration) const override;
    void hideEvent(QHideEvent* event) override;

private:
    QDialog* m_whitePatch = nullptr;
};
