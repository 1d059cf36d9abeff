#pragma once

#include "printer/printing/CPrintCMYKImage.h"

// Prints client-printer chart pages: ahead of each page's PostScript it puts
// the page-device prolog that switches the printer's own colour transform off
// (profiling and optimisation charts) or to its calibration (the others).
class CStralePrintCMYKImage : public CPrintCMYKImage
{
public:
    CStralePrintCMYKImage();

    bool writePostScriptPage(CTiffImage& image) override;
    // The prolog resource for a workflow type.
    static QString prologResource(int workflowType);
};
