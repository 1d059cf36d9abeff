#pragma once

#include "printer/obc/OBCTestChartScene.h"

// The grey chart laid out for the second-generation instrument: the row
// letters stand in margins at both sides of the chart, not in the patches.
class OBCOculanGen2TestChartScene : public OBCTestChartScene
{
    Q_OBJECT

public:
    explicit OBCOculanGen2TestChartScene(QObject* parent);

    void drawChart(const KcCT::PatchList_t& grayPatches, int state) override;
};
