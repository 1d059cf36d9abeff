#pragma once

#include <QString>
#include <QStringList>

namespace quarzel::preview {

// Writes the print preview's two profiles into a folder: "labpreview.icc",
// the D50 L*a*b* identity (v4), through which images reach L*a*b*, and
// "cmykPreview.icc", an output profile of the reference printer (CMYK on
// coated paper, media-relative tables: A2B0 on a 17-point grid, B2A0 from
// the printer's grey-component separation on a 17-point L*a*b* grid). Each
// file is written whole or not at all; false with a reason on the first
// failure.
bool writePreviewProfiles(const QString& folder, QString* error);

QStringList previewProfileNames();

} // namespace quarzel::preview
