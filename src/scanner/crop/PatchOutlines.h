#pragma once

class ImageViewerScene;
class TargetImage;

// Extracts the target's patches from its crop points and, when that works,
// draws their sampling outlines and the grey ramp's over the image. False
// when the crop points are not usable.
bool markPatches(TargetImage& image, ImageViewerScene& scene);
