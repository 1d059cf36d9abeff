/*
 * Shows a fixed picture in the form's reflection container and rescales it from the kept source on
 * every resize.
 */
#include "printer/measurepages/TavikInstructions.h"

#include "devices/FixedPictures.h"
#include "printer/measurepages/MeasurePagesResources.h"
#include "ui_TavikInstructionWidget.h"

#include <QLabel>

TavikInstructions::TavikInstructions(QWidget* parent)
    : QWidget(parent), m_form(new Ui::TavikInstructionWidget)
{
    initMeasurePagesResources();
    m_source = FixedPictures::pixmap(QStringLiteral(":/deviceimages/ScannerRefMeasure_sm.png"));
    m_form->setupUi(this);
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    m_form->tavikMeasureReflWidget->setWidget(m_picture);
}

TavikInstructions::~TavikInstructions()
{
    // The form is no QObject, so no parent deletes it.
    delete m_form;
}

QSize TavikInstructions::pictureBox(const QSize& content)
{
    // One side too small replaces both: 600 x 150 becomes 350 x 200, not 600 x 200.
    if (content.width() < 350 || content.height() < 200)
        return QSize(350, 200);
    return content;
}

void TavikInstructions::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize box = pictureBox(m_form->tavikMeasureReflWidget->contentSize());
    m_shown = m_source.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(m_shown);
    // Comes last, so that the reflection can take up the new picture.
    m_form->tavikMeasureReflWidget->updateReflection();
}
