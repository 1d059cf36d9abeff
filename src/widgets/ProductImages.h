#pragma once

#include <QString>

// Where the widgets find their compiled-in pictures. The product keeps its style pictures in its own image
// folder; the few shared pictures sit at the resource root.
namespace ProductImages {

// Root of the compiled-in resources, to which shared picture names are appended.
inline QString imageRoot()
{
    return QStringLiteral(":/");
}

// Folder of the product's style pictures, to which picture file names are appended.
inline QString imageFolder()
{
    return QStringLiteral(":/Nqg2style/Tintorra/");
}

// Registers the picture and style-sheet bundles; a static library's resources are not registered on their
// own, so every program and test that shows these widgets calls this once before building them.
void registerResources();

} // namespace ProductImages
