#pragma once

#include "maths/Matrix3.h"
#include "printer/ForwardModel.h"
#include "printer/MeasuredChart.h"

#include <functional>

namespace quarzel::link {

// One side of the link: its forward model and what the build needs of its
// chart, which goes once the model is fitted.
struct LinkSide
{
    LinkSide(const printer::ChartSamples& samples, const std::function<bool()>& stop);

    // The paper's absolute XYZ on the scale of kIccD50White.
    maths::Vec3 paper() const { return {paperXyz[0] * 100.0, paperXyz[1] * 100.0, paperXyz[2] * 100.0}; }

    printer::ForwardModel model;
    maths::Vec3 paperXyz;
    int channels;
    bool rgb;
    int inkLimit;

private:
    LinkSide(const printer::MeasuredChart& chart, const std::function<bool()>& stop);
};

} // namespace quarzel::link
