// Reference files of scanner targets from outside: IT8 and VJX reference text, and the same
// compressed (".mrf"), loaded as the scanner page loads the reference of a scanned target, paired
// with the patches of a scan of the kind.
#include "FuzzWorkflow.h"

#include "colour/PatchVec.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/ScannerReferenceModel.h"
#include "scanner/TargetImage.h"

#include <QApplication>
#include <QColor>

namespace {

// The reflective IT8 target and the VJX target, whose references pair by place and by row.
constexpr int kTargetKinds[] = {2, 13};
// A scan's patches: the 12 x 22 field and the 24-step ramp of an IT8 target, more than a VJX row
// layout needs.
constexpr int kScannedPatches = 288;

void scan(ScannerProfileWorkflow& workflow, int kind)
{
    workflow.setTargetImage(TargetImage::create(QString(), kind));
    QList<QColor> colors;
    for (int i = 0; i < kScannedPatches; ++i)
        colors.append(QColor::fromHsv((i * 37) % 360, 128 + i % 128, 40 + (i * 7) % 200));
    KcCT::PatchList_t patches;
    KcCT::PatchVec vec(patches);
    vec.setTargetsFromColors(colors, 2);
    workflow.setPatches(patches);
    workflow.referenceModel()->clear();
}

void load(const QString& path)
{
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    if (!workflow)
        return;
    for (int kind : kTargetKinds) {
        scan(*workflow, kind);
        QString error;
        workflow->referenceModel()->loadReferenceFile(path, error);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ScannerProfileWorkflow::registerMaker();
    startWorkflow(eWorkflowType::ScannerProfilePro, ColorSpaceRGB);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        const FuzzInput input(data, size, ".txt");
        load(input.path());
    }
    const FuzzInput input(data, size, ".mrf");
    load(input.path());
    return 0;
}
