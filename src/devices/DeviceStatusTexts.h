#pragma once

#include <QCoreApplication>

// The texts of the status panels, the base's and every family panel's, in one translation context
// named after the base, so one set of translations serves all of them. It stands outside the
// namespace the panels live in, which would otherwise be part of each panel's own context.
class DeviceStatusTexts
{
    Q_DECLARE_TR_FUNCTIONS(DeviceStatusControlBase)
};
