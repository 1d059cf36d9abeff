#pragma once

#include "core/Object.h"

#include <QImage>

namespace quarzel::chart {

// A rendered page handed to the caller (ARGB32).
class PageBitmap : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("tcbm");

    explicit PageBitmap(QImage image) : core::Object(kKind), image_(std::move(image)) {}
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

} // namespace quarzel::chart
