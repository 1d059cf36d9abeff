#pragma once

#include "services/DisplayControllerProvider.h"

// The display side of a test with one display, "Office", and an instrument present; it hands out the
// controller a test sets, none by default.
class OneDisplayProvider : public DisplayControllerProvider
{
public:
    QList<DisplayEntry> displays() const override { return {{QStringLiteral("Office"), 0}}; }
    int currentDisplayPosition() const override { return 0; }
    int chosenDisplayIndex() const override { return 0; }
    QString displayOptionsText() const override { return QString(); }
    BaseDisplayController* createController(ControllerKind, const DisplayEntry&, const QByteArray&) override
    {
        return controller;
    }
    void destroyController(BaseDisplayController*) override {}
    bool openCurrentDisplay(BaseDisplayController*, int&) override { return true; }
    void closeCurrentDisplay(BaseDisplayController*) override {}
    bool isInstrumentPresent(const QByteArray&) override { return true; }

    BaseDisplayController* controller = nullptr;
};
