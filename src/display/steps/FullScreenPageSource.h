#pragma once

class BaseDeviceView;

// Where the measuring sequence gets its full-screen pages from: the variant of
// each page for the default display instrument, or none when that page cannot
// be given now. The sequence only wires and shows what it gets.
class FullScreenPageSource
{
public:
    virtual ~FullScreenPageSource() = default;

    virtual BaseDeviceView* instructionPage() = 0;
    virtual BaseDeviceView* testPatchesPage() = 0;
    virtual BaseDeviceView* ambientPage() = 0;
    virtual BaseDeviceView* flarePage() = 0;
    virtual BaseDeviceView* uniformityPage() = 0;
    virtual BaseDeviceView* adcPage() = 0;
    virtual BaseDeviceView* contrastClipTestPage() = 0;
    virtual BaseDeviceView* maxContrastPage() = 0;
    virtual BaseDeviceView* preCalContrastPage() = 0;
    virtual BaseDeviceView* whitePointPage() = 0;
    virtual BaseDeviceView* preCalBrightnessPage() = 0;
    virtual BaseDeviceView* projectorAngleFinderPage() = 0;
    virtual BaseDeviceView* qaPatchesPage() = 0;
    virtual BaseDeviceView* diffuserInstructionPage() = 0;
    // The instruction page's check stores the white it measured as the display's native luminance.
    virtual void setStoreNativeLuminance(bool store) = 0;
    // A uniformity correction was asked for and the patch loop has not yet measured its patches.
    virtual bool uniformityRestartWanted() const = 0;
    virtual void clearCurrentPage() = 0;
};
