#pragma once

#include "analysis/CmykListProxyModel.h"

// Keeps the rows of the patches of the ISO 12642-2 characterization target (C, M, Y, K separated by commas).
class Iso12642ProxyModel : public CmykListProxyModel
{
    Q_OBJECT

public:
    Iso12642ProxyModel() : CmykListProxyModel(QStringLiteral("Iso12642ProxyModel"), QLatin1Char(','), 0) {}
};
