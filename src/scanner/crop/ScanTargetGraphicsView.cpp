/*
 * Turns slider movements into repeated scaling of the view, relative to the last stored level.
 */
#include "scanner/crop/ScanTargetGraphicsView.h"

#include <cstdlib>

namespace {

constexpr double kZoomStep = 1.05;

} // namespace

ScanTargetGraphicsView::ScanTargetGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setAcceptDrops(true);
}

ScanTargetGraphicsView::~ScanTargetGraphicsView() = default;

bool ScanTargetGraphicsView::zoomBy(int steps)
{
    if (m_zoomLevel == 0)
        emit sgResizeImage();
    double factor = 0.0;
    if (steps > 0 && m_zoomLevel < kMaxZoomLevel)
        factor = kZoomStep;
    else if (steps < 0 && m_zoomLevel > kMinZoomLevel)
        factor = 1.0 / kZoomStep;
    else
        return false;
    // Three steps in scale by 1.05 cubed, about 1.158.
    for (int i = 0; i < std::abs(steps); ++i)
        scale(factor, factor);
    return true;
}

void ScanTargetGraphicsView::onSliderValueChanged(int value)
{
    // zoomBy works from the old level, so the new one is stored afterwards; from 2 to 5 means
    // three steps.
    zoomBy(value - m_zoomLevel);
    m_zoomLevel = value;
}
