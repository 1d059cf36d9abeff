// Patch sets from outside on the printer's patch-set page: CGATS text of any dialect, the colours of
// a CxF3 file, a calibration chart's point list, each read into records of its own, and an image
// chosen with "Select Image", whose colours become patches and which the page shows.
#include "FuzzApplication.h"

#include "cxf/CxfWrapper.h"
#include "printer/patchsets/PatchSetFiles.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/PointsToPatchInfo.h"
#include "records/charts/TestChartInfo.h"

#include <QDialog>
#include <QEvent>
#include <QMetaObject>

namespace {

// The page's default count of colours taken from an image.
constexpr int kImageColours = 20;

// A CxF3 file of several kinds of data asks which one to import: the first offered is taken. Qt keeps
// the fonts such a dialog loads past the end of the run, so the seeds hold one kind of data each.
class AcceptDialogs : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(object))
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
        return false;
    }
};

// The point lists lie below a folder of their own, under the names the program installs.
void readPointList(const std::uint8_t* data, std::size_t size)
{
    const QString folder = QDir(fuzzFolder()).filePath(QStringLiteral("points"));
    const QString path = folder + PointsToPatchInfo::fileName(0);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    PointsToPatchInfo().loadPatches(0, folder);
    QDir(folder).removeRecursively();
}

// The page takes an image by its suffix (a PNG among them) and then reads it as its content says.
void selectImage(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".png");
    TestChartInfo chart;
    PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
    model.loadImageColors(input.path(), kImageColours, false);
    QString refusal;
    PatchSetModel::readImage(input.path(), refusal);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWidgetsApplication();
    static AcceptDialogs accept;
    qApp->installEventFilter(&accept);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        const FuzzInput input(data, size, ".txt");
        TestChartInfo chart;
        PatchSetFiles::readCgats(input.path(), chart);
    }
    {
        const FuzzInput input(data, size, ".pxf");
        for (PatchSetFiles::CxfTypes offered :
             {PatchSetFiles::CxfTypes::Measured, PatchSetFiles::CxfTypes::ChartColorSpace}) {
            KcCT::PatchList_t patches;
            PatchSetFiles::importCxf(input.path(), *CxfWrapper::instance(), 1, patches, {}, offered);
        }
    }
    readPointList(data, size);
    selectImage(data, size);
    return 0;
}
