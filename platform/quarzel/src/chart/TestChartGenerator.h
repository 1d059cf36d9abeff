#pragma once

#include "chart/Placement.h"
#include "core/Object.h"

#include <string>
#include <vector>

namespace quarzel::chart {

// The page geometry a layout produces, in millimetres.
struct ChartLayout
{
    double paperWidth = 0;
    double paperHeight = 0;
    double printableWidth = 0;
    double printableHeight = 0;
    double marginTop = 0;
    double marginLeft = 0;
    double marginBottom = 0;
    double patchWidth = 0;
    double patchHeight = 0;
    double header = 0;
    double originX = 0; // first patch column, from the paper's left edge
    double originY = 0; // first patch row, from the paper's top edge
    int rows = 0;
    int columns = 0;
    int pages = 0;
    int strips = 0;
    std::vector<PatchPlace> places;
};

// Extra-ink names and Lab colours shown on the pages.
struct ExtraInk
{
    std::string name;
    double lab[3] = {0, 0, 0};
};

// The settings of one chart and its device values; the layout follows the
// settings and is made again after every change.
class TestChartGenerator : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("tcgn");
    static constexpr double kInfoBand = 6.0;
    static constexpr double kBarcodeBand = 8.0;
    static constexpr double kStripReaderTop = 35.0 + 6.0 + 9.0;
    static constexpr double kStripReaderSide = 14.0;

    TestChartGenerator(int colorSpace, std::vector<std::vector<double>> values);

    int colorSpace() const { return colorSpace_; }
    const std::vector<std::vector<double>>& values() const { return values_; }

    std::string name;
    std::string notice;
    std::string infoFormat;
    std::vector<ExtraInk> extraInks;
    std::vector<int> gamutWarnings;
    int tiffCompression = 0;

    void setLayoutType(int type);
    int layoutType() const { return layoutType_; }
    void setOrientation(int orientation);
    int orientation() const { return orientation_; }
    void setPaper(int paper);
    void setPageSize(double widthMm, double heightMm);
    void setMargins(double top, double bottom, double left, double right);
    const double* margins() const { return margins_; }
    void setTightMargins(bool on);
    void setBarcode(bool on);
    bool barcode() const { return barcode_; }
    void setPatchPercent(double width, double height);
    double patchWidthPercent() const { return widthPercent_; }
    double patchHeightPercent() const { return heightPercent_; }
    void setHeaderPercent(int percent);
    int headerPercent() const { return headerPercent_; }
    // 1 metric, 0 inch, from the paper (custom sizes count as metric).
    int dimensionUnit() const;

    // Limits of the patch size (mm) for the layout type.
    void patchLimits(double& minW, double& maxW, double& minH, double& maxH) const;
    static constexpr double kMinHeader = 5.0;
    static constexpr double kMaxHeader = 30.0;

    const ChartLayout& layout();
    // The page's line with its fields filled: "%d" the page, then the count.
    std::string infoLine(int page);

private:
    void invalidate() { dirty_ = true; }
    void computeLayout();

    int colorSpace_;
    std::vector<std::vector<double>> values_;
    int layoutType_ = 4;
    int orientation_ = 0;
    int paper_ = 2;
    double pageWidth_ = 210.0;
    double pageHeight_ = 297.0;
    double margins_[4] = {5.0, 5.0, 5.0, 5.0};
    bool tight_ = false;
    bool barcode_ = false;
    double widthPercent_ = 0.0;
    double heightPercent_ = 0.0;
    int headerPercent_ = 0;
    bool dirty_ = true;
    ChartLayout layout_;
};

// Paper sizes (mm, portrait) of the paper ids; false for an unused id.
bool paperSize(int paper, double& width, double& height, bool& metric);

} // namespace quarzel::chart
