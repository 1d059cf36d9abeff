#pragma once

class BaseDeviceView;

// Where the measuring sequence gets its full-screen pages from: the variant of
// each page for the default display instrument, or none when that page cannot
// be given now. The sequence only wires and shows what it gets.
class FullScreenPageSource
{
public:
    virtual ~FullScreenPageSource() = default;

    virtual BaseDeviceView* instructionPageView() = 0;
    virtual BaseDeviceView* measureTestPatchesView() = 0;
    virtual BaseDeviceView* ambientPageView() = 0;
    virtual BaseDeviceView* flarePageView() = 0;
    virtual BaseDeviceView* uniformityPageView() = 0;
    virtual BaseDeviceView* ddcPageView() = 0;
    virtual BaseDeviceView* contrastClipTestView() = 0;
    virtual BaseDeviceView* maxContrastPageView() = 0;
    virtual BaseDeviceView* preCalContrastView() = 0;
    virtual BaseDeviceView* whitePointView() = 0;
    virtual BaseDeviceView* preCalBrightnessView() = 0;
    virtual BaseDeviceView* projectorAngleFinderView() = 0;
    virtual BaseDeviceView* qaPatchesView() = 0;
    virtual BaseDeviceView* diffuserInstructionPage() = 0;
    // The instruction page's check stores the white it measured as the display's native luminance.
    virtual void setStoreNativeLuminance(bool store) = 0;
    // The test-patch page last handed out measures the display's white luminance and then white and
    // black, ending with its sgMeasurementsDone; false when no such page can measure.
    virtual bool measureWhiteLuminance() = 0;
    // A uniformity correction was asked for and the patch loop has not yet measured its patches.
    virtual bool uniformityRestartWanted() const = 0;
    // The page handed out last, which hears the instrument; null when none.
    virtual BaseDeviceView* currentPage() const = 0;
    virtual void clearCurrentPage() = 0;
};
