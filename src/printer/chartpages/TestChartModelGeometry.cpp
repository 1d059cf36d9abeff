// The arithmetic half of the chart page model: paper, margins, patch and
// header sizes in the display unit, the instrument defaults and the minimum
// sizes behind the patch-size warnings.
#include "engine/TestChartWrapper.h"
#include "printer/chartpages/TestChartModel.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "services/Utilities.h"

#include <cmath>

namespace {

constexpr int kUnitMillimetres = 2;
constexpr int kWorkflowPrinterQA = 13;
constexpr int kDualScan = 2;

bool inPrinterQA()
{
    return ChartEnvironment::current()->workflowType() == kWorkflowPrinterQA;
}

// Cuts and does not round, so a page is not shown larger than it is: 210 mm are 8.267 inches and
// show as 8.2.
double cutToTenths(double value)
{
    return std::trunc(value * 10.0) * 0.1;
}

} // namespace

double TestChartModel::toDisplay(double mm) const
{
    return m_chart->dimensionUnit() == kUnitMillimetres ? mm : Utilities::mmToInch(mm);
}

// The wrapper's lengths are in centimetres, hence the factor 10: an answer of 0.8 is 8 mm, shown
// as 8 or as about 0.315 inches.
double TestChartModel::generatorLength(double (TestChartWrapper::*query)()) const
{
    return toDisplay((m_wrapper->*query)() * 10.0);
}

double TestChartModel::roundToDecimals(double value, double decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Rounds to the nearest step, with a half going up: 0.25 to one decimal is 2.5, less almost a
    // half is just over 2, and the ceiling makes it 3, so 0.3. The constant lies a hair under 0.5,
    // so a value that floating point left just short of a half goes up too.
    return std::ceil(value * scale - 0.4999999999999) / scale;
}

double TestChartModel::paperWidth() const
{
    return cutToTenths(toDisplay(m_chart->pageWidth()));
}

double TestChartModel::paperHeight() const
{
    return cutToTenths(toDisplay(m_chart->pageHeight()));
}

// Width and height come in the chart's own unit. Without notify the caller has to see to the
// redraw.
void TestChartModel::setCustomPaperSize(double width, double height, bool notify)
{
    m_chart->setPageWidthInUnit(width);
    m_chart->setPageHeightInUnit(height);
    m_chart->setUsePaperFormat(false);
    if (notify)
        updatePatchesView();
}

double TestChartModel::absolutePaperWidth() const
{
    return generatorLength(&TestChartWrapper::absolutePaperWidth);
}

double TestChartModel::absolutePaperHeight() const
{
    return generatorLength(&TestChartWrapper::absolutePaperHeight);
}

QSize TestChartModel::fitPageSize(int boxWidth, int boxHeight) const
{
    // Tenths of millimetres: fine enough that no page changes its shape.
    const int width = int(m_wrapper->absolutePaperWidth() * 100.0);
    const int height = int(m_wrapper->absolutePaperHeight() * 100.0);
    return Utilities::scaleToFit(boxWidth, boxHeight, width, height);
}

void TestChartModel::setMargins(double top, double bottom, double left, double right)
{
    m_chart->setPrintMarginTopInUnit(top);
    m_chart->setPrintMarginBottomInUnit(bottom);
    m_chart->setPrintMarginLeftInUnit(left);
    m_chart->setPrintMarginRightInUnit(right);
    updatePatchesView();
}

double TestChartModel::topMargin() const
{
    return toDisplay(m_chart->printMarginTop());
}

double TestChartModel::bottomMargin() const
{
    return toDisplay(m_chart->printMarginBottom());
}

double TestChartModel::leftMargin() const
{
    return toDisplay(m_chart->printMarginLeft());
}

double TestChartModel::rightMargin() const
{
    return toDisplay(m_chart->printMarginRight());
}

double TestChartModel::minPatchWidth() const
{
    return generatorLength(&TestChartWrapper::minimalPatchWidth);
}

double TestChartModel::maxPatchWidth() const
{
    return generatorLength(&TestChartWrapper::maximumPatchWidth);
}

double TestChartModel::minPatchHeight() const
{
    return generatorLength(&TestChartWrapper::minimalPatchHeight);
}

double TestChartModel::maxPatchHeight() const
{
    return generatorLength(&TestChartWrapper::maximumPatchHeight);
}

// Not zero only for instrument 3 in dual-scan mode outside print QA: 2 mm, or about 0.079 inches.
double TestChartModel::patchWidthAllowance() const
{
    const bool dual =
        m_chart->measurementDevice() == 3 && !inPrinterQA() && m_chart->measurementMode() == kDualScan;
    return dual ? toDisplay(2.0) : 0.0;
}

double TestChartModel::patchHeightAllowance() const
{
    const bool dual =
        m_chart->measurementDevice() == 3 && !inPrinterQA() && m_chart->measurementMode() == kDualScan;
    return dual ? toDisplay(0.5) : 0.0;
}

// Does not look at the display unit, so callers pass the result through toDisplay. Instruments
// without a case of their own take the wrapper's minimum, turned from centimetres into
// millimetres.
double TestChartModel::defaultPatchWidth() const
{
    switch (m_chart->measurementDevice()) {
    case 0:
        return 10.0;
    case 1:
        return m_chart->useLegacyTestChart() ? 10.0 : 8.0;
    case 2:
        return 7.5;
    case 3:
        return m_chart->measurementMode() == kDualScan ? 8.0 : 7.0;
    default:
        return m_wrapper->minimalPatchWidth() * 10.0;
    }
}

// Instruments 0 and 1 have a fixed default width but no fixed height; they take the wrapper's
// minimum here.
double TestChartModel::defaultPatchHeight() const
{
    switch (m_chart->measurementDevice()) {
    case 2:
        return 7.0;
    case 3:
        return m_chart->measurementMode() == kDualScan ? 7.5 : 7.0;
    default:
        return m_wrapper->minimalPatchHeight() * 10.0;
    }
}

double TestChartModel::patchWidth() const
{
    if (!m_chart->usePatchSettingDefaults())
        return toDisplay(m_chart->patchSizeWidthValue());
    // Print QA takes the wrapper's minimum in place of the table above. That value is already in
    // the display unit and must not be converted again.
    return inPrinterQA() ? minPatchWidth() : toDisplay(defaultPatchWidth());
}

double TestChartModel::patchHeight() const
{
    return toDisplay(m_chart->usePatchSettingDefaults() ? defaultPatchHeight()
                                                        : m_chart->patchSizeHeightValue());
}

// Differs from patchWidth only for sizes the user set: there it asks the wrapper for the width in
// the layout, not the record for the stored one.
double TestChartModel::layoutPatchWidth() const
{
    return m_chart->usePatchSettingDefaults() ? patchWidth()
                                              : generatorLength(&TestChartWrapper::patchWidthAbsolute);
}

double TestChartModel::layoutPatchHeight() const
{
    return m_chart->usePatchSettingDefaults() ? toDisplay(defaultPatchHeight())
                                              : generatorLength(&TestChartWrapper::patchHeightAbsolute);
}

// One flag covers width, height and header length, so setting any of them takes all three off the
// defaults.
void TestChartModel::setPatchWidth(double width)
{
    storePatchWidthPercent(width);
    m_chart->setUsePatchSettingDefaults(false);
    updatePatchesView();
}

void TestChartModel::setPatchHeight(double height)
{
    storePatchHeightPercent(height);
    m_chart->setUsePatchSettingDefaults(false);
    updatePatchesView();
}

// Places a size between its limits: 9 between 7 and 12 gives 40. The three sizes must share one
// unit, but which one does not matter. The result is not clamped: 14 would give 140, and 6 would
// give -20.
double TestChartModel::storedPercent(double value, double min, double max, double current) const
{
    if (value < 0)
        return 0.0;
    // Equal limits leave no range to divide by, so the percent stored before is kept.
    if (max == min)
        return current;
    return (value - min) / (max - min) * 100.0;
}

void TestChartModel::storePatchWidthPercent(double width)
{
    m_chart->setPatchSizeWidthPercent(
        storedPercent(width, minPatchWidth(), maxPatchWidth(), m_chart->patchSizeWidthPercent()));
}

void TestChartModel::storePatchHeightPercent(double height)
{
    m_chart->setPatchSizeHeightPercent(
        storedPercent(height, minPatchHeight(), maxPatchHeight(), m_chart->patchSizeHeightPercent()));
}

void TestChartModel::storeHeaderLengthPercent(double length)
{
    // The header percent is kept whole and the fraction is cut off: 33.9 becomes 33.
    m_chart->setHeaderEdgeSizePercent(
        int(storedPercent(length, minHeaderLength(), maxHeaderLength(), m_chart->headerEdgeSizePercent())));
}

// In millimetres, with -1 for no limit. These limits serve the warnings and can lie below the
// defaults: instrument 1 without legacy charts starts at a width of 8 and warns below 7.
double TestChartModel::minimumFor(bool width) const
{
    switch (m_chart->measurementDevice()) {
    case 0:
        return width ? 10.0 : -1.0;
    case 1:
        return width ? (m_chart->useLegacyTestChart() ? 10.0 : 7.0) : 8.0;
    case 2:
        return width ? 6.0 : 7.0;
    case 3:
        if (m_chart->measurementMode() == kDualScan)
            return width ? 8.0 : 7.5;
        return width ? 6.0 : 7.0;
    default:
        return -1.0;
    }
}

bool TestChartModel::isBelowMinimum(double value, bool width, double* minimum) const
{
    const bool inches = m_chart->dimensionUnit() == 0;
    // Value and limit are compared at the same precision, so that unit conversion alone does not
    // raise a warning. A limit of 7 mm is 0.27559 inches and becomes 0.276; an entry of 0.2756
    // also becomes 0.276 and passes, while 0.275 is too small.
    const double v = roundToDecimals(value, inches ? 3 : 1);
    double m = minimumFor(width);
    if (m < 0)
        return false;
    if (inches)
        m = roundToDecimals(m / 25.4, 3);
    // Filled in the display unit whenever there is a limit, even if the value passes; without a
    // limit it stays untouched. The pointer may be null.
    if (minimum)
        *minimum = m;
    return m > v;
}

bool TestChartModel::isPatchWidthBelowMinimum(double value, double* minimum) const
{
    return isBelowMinimum(value, true, minimum);
}

bool TestChartModel::isPatchHeightBelowMinimum(double value, double* minimum) const
{
    return isBelowMinimum(value, false, minimum);
}

double TestChartModel::minHeaderLength() const
{
    return generatorLength(&TestChartWrapper::minimumHeaderEdgeSize);
}

double TestChartModel::maxHeaderLength() const
{
    return generatorLength(&TestChartWrapper::maximumHeaderEdgeSize);
}

double TestChartModel::headerLength() const
{
    return m_chart->usePatchSettingDefaults() ? minHeaderLength()
                                              : generatorLength(&TestChartWrapper::headerEdgeAbsolute);
}

void TestChartModel::setHeaderLength(double length)
{
    storeHeaderLengthPercent(length);
    m_chart->setUsePatchSettingDefaults(false);
    updatePatchesView();
}

bool TestChartModel::useDefaultPatchLayout() const
{
    return m_chart->usePatchSettingDefaults();
}

void TestChartModel::setUseDefaultPatchLayout(bool on, bool refresh)
{
    // Set before anything is measured, because the layout sizes and headerLength read this flag to
    // choose between the defaults and the wrapper's layout.
    m_chart->setUsePatchSettingDefaults(on);
    double width = layoutPatchWidth();
    double height = layoutPatchHeight();
    if (on) {
        width = inPrinterQA() ? minPatchWidth() : toDisplay(defaultPatchWidth());
        height = toDisplay(defaultPatchHeight());
    }
    const double header = on ? minHeaderLength() : headerLength();
    // The percents are stored even while the defaults are on, so that they match the default sizes
    // when the user turns the defaults off.
    storePatchHeightPercent(height);
    storePatchWidthPercent(width);
    storeHeaderLengthPercent(header);
    if (refresh)
        onUpdateViewAndControls();
}

bool TestChartModel::useLegacyCharts() const
{
    return m_chart->useLegacyTestChart();
}

void TestChartModel::setUseLegacyCharts(bool on, bool refresh)
{
    m_chart->setUseLegacyTestChart(on);
    // The wrapper has to know the choice before the percents are worked out again, since their
    // limits come from it. The record is set first because the default width reads it: 10 mm with
    // legacy charts on instrument 1, else 8.
    m_wrapper->setInstrumentLayout(on);
    setUseDefaultPatchLayout(m_chart->usePatchSettingDefaults(), false);
    if (refresh)
        onUpdateViewAndControls();
}
