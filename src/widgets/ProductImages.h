#pragma once

// The compiled-in pictures and style sheets of the product.
namespace ProductImages {

// Registers the picture and style-sheet bundles; a static library's resources are not registered on their
// own, so every program and test that shows these widgets calls this once before building them.
void registerResources();

} // namespace ProductImages
