// The scanner profile built from a drawn 288-patch target of the known scanner
// model: mean and largest CIE76 difference of its A2B against the references,
// and, when colprof is installed, the same figures for its profile of the
// same patches.
#include "DrawnTarget.h"
#include "colour/LabColorValue.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <lcms2.h>

#include <cstdio>

namespace {

// Both figures are CIE76 differences over the patches. They keep their -1 when fitOf cannot open
// the profile, and no real difference is negative, so a printed -1.000 means there was no profile
// to judge.
struct Fit
{
    double mean = -1;
    double worst = -1;
};

// Reads the profile from disk and converts each patch's RGB to L*a*b* one at a time, then compares
// the answer with the patch's reference. Both our profile and colprof's go through here, so their
// figures compare directly.
Fit fitOf(const QString& profile, const std::vector<scanmodel::Patch>& patches)
{
    cmsHPROFILE input = cmsOpenProfileFromFile(profile.toLocal8Bit().constData(), "r");
    if (!input)
        return {};
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransform(input, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    Fit fit{0, 0};
    for (const auto& p : patches) {
        // The patches hold RGB from 0 to 255 while lcms2's double format takes 0 to 1: a reading
        // of 127.5 goes in as 0.5.
        const double rgb[3] = {p.rgb[0] / 255, p.rgb[1] / 255, p.rgb[2] / 255};
        cmsCIELab out{};
        cmsDoTransform(t, rgb, &out, 1);
        const cmsCIELab ref{p.lab[0], p.lab[1], p.lab[2]};
        const double dE = cmsDeltaE(&out, &ref);
        // Each difference is divided before it is added, so the sum is already the mean: over 288
        // patches a difference of 2.88 adds 0.01.
        fit.mean += dE / patches.size();
        fit.worst = std::max(fit.worst, dE);
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(input);
    return fit;
}

// The same pairs as a .ti3 for colprof, RGB on its 0 to 100 scale.
void writeTi3(const QString& path, const KcCT::PatchList_t& patches)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&file);
    // The seven fields are the id, three RGB and three L*a*b* values. Their order here must stay
    // the order in which the loop below writes each row.
    out << "CTI3\n\nDESCRIPTOR \"scanned target\"\nORIGINATOR \"bench\"\nDEVICE_CLASS \"INPUT\"\n"
           "COLOR_REP \"LAB_RGB\"\n\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
           "SAMPLE_ID RGB_R RGB_G RGB_B LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\n\n";
    out << "NUMBER_OF_SETS " << patches.size() << "\nBEGIN_DATA\n";
    for (int i = 0; i < patches.size(); ++i) {
        KcCT::ColorValue* rgb = nullptr;
        KcCT::MeasuredColorValue* measured = nullptr;
        KcCT::ColorValue* lab = nullptr;
        patches[i].firstTargetColor(rgb);
        patches[i].measuredColor(0u, measured);
        // The L*a*b* value is reached in two steps, the measurement first and then the colour
        // inside it, so measuredColor has to come before this call.
        measured->getColorValue(1, lab);
        out << (i + 1);
        // Dividing by 2.55 takes 0 to 255 onto 0 to 100: 127.5 is written as 50.00000.
        for (int c = 0; c < 3; ++c)
            out << ' ' << QString::number(rgb->coordinates().value(c) / 2.55, 'f', 5);
        for (int c = 0; c < 3; ++c)
            out << ' ' << QString::number(lab->coordinates().value(c), 'f', 5);
        out << '\n';
    }
    out << "END_DATA\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // it. The bench then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    os::RecordingMessageBoxAnswerer answerer;
    ScannerProfileWorkflow::registerMaker();
    WorkFlow::switchTo(eWorkflowType(16));
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    // Holds the scan, both profiles and the .ti3, and removes them all when main returns.
    QTemporaryDir dir;
    const drawn::It8Page page;
    const QString scan = dir.filePath(QStringLiteral("scan.tif"));
    drawn::drawIt8(page).save(scan);
    wf->setTargetImage(TargetImage::create(scan, 2));
    wf->targetImage()->setCropPoints(page.cropPoints());
    if (!wf->targetImage()->extractPatches())
        return 1;
    const auto target = scanmodel::it8Target();
    // Readings and references are paired by index alone, so the workflow's patches must come in
    // the order of it8Target() and be no more than it holds.
    for (int i = 0; i < wf->patches().size(); ++i)
        wf->patches()[i].addMeasurement(-1, new KcCT::LabColorValue(target[std::size_t(i)].lab[0],
                                                                    target[std::size_t(i)].lab[1],
                                                                    target[std::size_t(i)].lab[2]));
    const QString ours = dir.filePath(QStringLiteral("ours.icc"));
    QElapsedTimer timer;
    // Only the profile build is timed; drawing, saving and extracting the scan are already done.
    timer.start();
    int status = -1;
    const bool built = wf->createScannerProfile(ours, &status);
    const qint64 buildMs = timer.elapsed();
    // Runs after a failed build too: if no file was written, the line below prints -1 for both
    // figures.
    const Fit own = fitOf(ours, target);
    std::printf("own build: %s, status %d, %lld ms, mean dE*ab %.3f, max %.3f\n",
                built ? "written" : "failed", status, buildMs, own.mean, own.worst);

    const QString colprof = QStandardPaths::findExecutable(QStringLiteral("colprof"));
    if (colprof.isEmpty()) {
        std::printf("colprof not installed: no comparison\n");
        return built ? 0 : 1;
    }
    // colprof is given the name without a suffix: it reads peer.ti3 and writes peer.icc beside it.
    const QString base = dir.filePath(QStringLiteral("peer"));
    writeTi3(base + QStringLiteral(".ti3"), wf->patches());
    QProcess peer;
    peer.setWorkingDirectory(dir.path());
    peer.start(colprof, {QStringLiteral("-qm"), QStringLiteral("-ax"), base});
    // Waits up to five minutes, since Qt's default of 30 seconds could end the wait before a slow
    // fit is done.
    peer.waitForFinished(300000);
    const Fit other = fitOf(base + QStringLiteral(".icc"), target);
    std::printf("colprof -qm -ax: exit %d, mean dE*ab %.3f, max %.3f\n", peer.exitCode(), other.mean,
                other.worst);
    // The exit code follows our own build only; colprof's result is printed but never changes it.
    return built ? 0 : 1;
}
