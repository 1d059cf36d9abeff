/*
 * Builds a small dialog that forwards Measure as a signal and stays open, leaving the reading to
 * whoever is connected, while Cancel ends it.
 */
#include "display/pages/MeasureWhitePatch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MeasureWhitePatch::MeasureWhitePatch(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Measure White Patch"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Place the instrument on the white patch, then click Measure."), this));
    auto* buttons = new QHBoxLayout;
    m_measure = new QPushButton(tr("Measure"), this);
    m_measure->setObjectName(QStringLiteral("measureButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addStretch();
    buttons->addWidget(m_measure);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    // Uses pressed, so the request goes out when the button goes down, not on release.
    connect(m_measure, &QPushButton::pressed, this, &MeasureWhitePatch::sgMeasure);
    // Connects on_cancelButton_clicked() through the object name, so the buttons must exist and be
    // named by now; renaming cancelButton would break Cancel.
    QMetaObject::connectSlotsByName(this);
}

void MeasureWhitePatch::on_cancelButton_clicked()
{
    done(QDialog::Rejected);
}
