/*
 * Fits a picture into a reflection container by the same size rule as TavikInstructions.
 */
#include "printer/measurepages/ScaledPicture.h"

#include "printer/measurepages/TavikInstructions.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QLabel>

namespace ScaledPicture {

QPixmap show(const QPixmap& source, ReflectionContainerWidget* container, QLabel* label)
{
    const QSize box = TavikInstructions::pictureBox(container->contentSize());
    QPixmap shown = source.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(shown);
    // Comes after setPixmap, so that the reflection can take up the new picture.
    container->updateReflection();
    return shown;
}

} // namespace ScaledPicture
