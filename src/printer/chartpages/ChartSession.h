#pragma once

#include "assets/LoadSaveSession.h"

class TestChartModel;

// What a saved session needs of a chart page's model: its page count and its pages written as images.
LoadSaveSession::Chart sessionChartOf(TestChartModel* model);
