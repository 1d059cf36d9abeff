#pragma once

// Registers the markers, page arrows and instruction picture of the measuring pages, which live in
// this static library; the scene and the pages call it before their first use.
void initMeasurePagesResources();
