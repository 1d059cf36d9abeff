#pragma once

#include "core/ProgressControl.h"

#include <QString>

namespace quarzel::printer {

// Writes to output the printer profile at source with its inverse tables
// taking PCS colours through the abstract profile first, so that prints
// made through it carry the abstract profile's look (a black-and-white
// style, for one); the forward tables stay the printer's. Throws
// core::Error: 31 when abstract is no abstract profile or source no output
// profile, 53 when progress (may be null) was stopped; nothing is written
// then.
void applyAbstractProfile(const QString& abstract, const QString& source, const QString& output,
                          core::ProgressControl* progress);

} // namespace quarzel::printer
