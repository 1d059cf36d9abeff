#include "display/precal/DisplayMaxContrastPageModel.h"

#include "records/display/options/DisplayProfileOptionsInfo.h"

// Static and fed with plain options so that the contrast measuring page applies the same
// condition. The clip test must have stored its result first, since a passed test suppresses both
// pages.
bool DisplayMaxContrastPageModel::contrastPagesWanted(const DisplayProfileOptionsInfo& options)
{
    return (options.usePreCalibration() || options.ddcCalibrationFailed()) &&
           !options.contrastClipTestResult() && options.contrastControl();
}

bool DisplayMaxContrastPageModel::showsPage() const
{
    return contrastPagesWanted(*options());
}
