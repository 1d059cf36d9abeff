#pragma once

// Which single-shot measurement a panel takes.
enum eMeasureMode
{
    eMeasureAmbient = 0,
    eMeasureSecondDisplay = 1,
    eMeasurePaperInBooth = 2,
    eMeasureSpotColor = 3
};
