#pragma once

#include "analysis/CmykListProxyModel.h"

// Keeps the rows of the outer-gamut subset of ISO 12642-2 (the ISO id, then C M Y K separated by spaces).
class OuterGamutProxyModel : public CmykListProxyModel
{
    Q_OBJECT

public:
    OuterGamutProxyModel() : CmykListProxyModel(QStringLiteral("OuterGamutProxyModel"), QLatin1Char(' '), 1)
    {
    }
};
