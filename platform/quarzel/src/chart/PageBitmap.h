#pragma once

#include "chart/PagePixels.h"
#include "core/Object.h"

namespace quarzel::chart {

// A rendered page handed to the caller (ARGB32).
class PageBitmap : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("tcbm");

    explicit PageBitmap(PagePixels pixels) : core::Object(kKind), pixels_(std::move(pixels)) {}
    const PagePixels& pixels() const { return pixels_; }

private:
    PagePixels pixels_;
};

} // namespace quarzel::chart
