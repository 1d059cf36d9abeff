#pragma once

#include <QPixmap>

class QLabel;
class ReflectionContainerWidget;

// The instrument pictures of the measuring pages' panels, fitted into their reflection containers.
namespace ScaledPicture {

// Scales the source into the container's room (never below 350 x 200) keeping its proportions,
// shows it in the label and repaints the reflection; answers the picture shown.
QPixmap show(const QPixmap& source, ReflectionContainerWidget* container, QLabel* label);

} // namespace ScaledPicture
