#pragma once

// The kind of a dragged asset, announced to the step bar so that it can
// highlight the steps that accept it. The values travel as integers.
enum AssetType : int
{
    DisplayProfileAsset = 0,
    PrinterProfileAsset = 1,
    DeviceLinkProfileAsset = 2,
    OtherAsset = 3,
    UnusedAsset = 4,
    PatchSetAsset = 5,
    TestChartAsset = 6,
    MeasurementAsset = 7,
    ReferenceMeasurementAsset = 8,
    LinearizationResultsAsset = 9,
    OBCParametersAsset = 10,
    LightingParametersAsset = 11,
    ProfileSettingsAsset = 12,
    DeviceLinkSettingsAsset = 13,
    DisplayOptionsAsset = 14,
    DisplaySettingsAsset = 15,
    DisplayPatchSetAsset = 16,
    DisplayMeasurementAsset = 17
};
