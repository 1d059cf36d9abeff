#pragma once

#include <QPixmap>
#include <QString>

// The instrument pictures of the spectrophotometer's panels: the second generation has its own
// photographs, every other instrument (or none connected) gets the general ones.
namespace OculanPictures {

// True when the spectrophotometer's controller drives a second-generation instrument.
bool secondGenerationConnected();
// The source picture for the panel: `secondGeneration` when such an instrument is connected.
QPixmap choose(const QString& secondGeneration, const QString& general);

} // namespace OculanPictures
