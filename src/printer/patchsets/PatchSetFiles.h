#pragma once

#include "colour/Patch.h"

#include <QString>
#include <QStringList>

#include <functional>

class CxfWrapper;
class TestChartInfo;

// The patch-set file work that the printer patch-set model and the patch-set editor share.
namespace PatchSetFiles {

// CGATS reader statuses.
constexpr int kCgatsLoaded = 0;
constexpr int kCgatsCancelled = 1;
constexpr int kCgatsReadError = 2;
constexpr int kCgatsBadFormat = 3;
constexpr int kCgatsCarriageReturns = 4;
// No reader could be made for the file.
constexpr int kCgatsNoReader = -1;

// Why a patch-set file did not load, for the user: the file cannot be read, is of no patch-set format
// (by its name's suffix, one of `suffixes`), or holds no patches a page of this program can take.
QString loadFailureReason(const QString& path, const QStringList& suffixes);

// The chart as the suite's own CxF3 patch-set document (".pxf", or ".cxf" as written by the suite), its
// layout left to the reader; written whole or not at all. Failures are logged.
bool writeCxf(TestChartInfo& chart, CxfWrapper& cxf, const QString& path);
// Reads a CGATS file of any dialect straight into the chart, under the wait cursor; the reader's status.
int readCgats(const QString& path, TestChartInfo& chart);
// Which object types of a CxF3 file an import offers: those holding measured data (Lab or spectral,
// their targets taken from the device group they belong to), or those whose colours are in the
// chart's colour space.
enum class CxfTypes
{
    Measured,
    ChartColorSpace
};
// The colours of one object type of a CxF3 file as patches of the chart colour space, the user
// choosing the type when the file holds several; `opened` runs once the file is open.
bool importCxf(const QString& path, CxfWrapper& cxf, int chartColorSpace, KcCT::PatchList_t& patches,
               const std::function<void()>& opened, CxfTypes offered = CxfTypes::Measured);
// The screen colours of a CMYK+N chart's patches, through the profile made from its extra inks; false
// with the engine's message when that profile could not be made. Other colour spaces are left alone.
bool refreshExtraInkDisplay(TestChartInfo& chart, QString* message);

} // namespace PatchSetFiles
