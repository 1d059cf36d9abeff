/*
 * Swaps a picture and restyles a caption as the left mouse button goes down and up. The release
 * does the work: it restores the normal picture, updates the checked state and emits sgClicked().
 * Double clicks and click() are sent through that same handler.
 */
#include "widgets/iPhotoButton.h"

#include "ui_iPhotoButton.h"

#include <QMouseEvent>

namespace {
// The navigation bar is dark, so the caption is light like the other captions beside it.
const char* const kPlainCaption = "font: 10px; color: #e0e0e0;";
} // namespace

iPhotoButton::iPhotoButton(QWidget* parent, const QString& imageFile, const QString& pressedImageFile,
                           const QString& text, bool checkable)
    : QWidget(parent), m_form(new Ui::iPhotoButton), m_pressedImage(pressedImageFile), m_image(imageFile),
      m_checkable(checkable)
{
    m_form->setupUi(this);
    m_form->lblTxt->setText(text);
    m_form->lblImg->setPixmap(m_image);
    m_form->lblImg->setStyleSheet(QString());
    m_form->lblTxt->setStyleSheet(kPlainCaption);
}

iPhotoButton::~iPhotoButton()
{
    // Frees only the form object; the widgets it set up are children of this button and go with
    // it.
    delete m_form;
}

void iPhotoButton::setChecked(bool checked)
{
    // Emits no signal, and only unchecking touches the styles.
    if (!checked) {
        m_form->lblTxt->setStyleSheet(QStringLiteral("font: 9px;"));
        m_form->lblImg->setStyleSheet(QString());
    }
    m_checked = checked;
}

void iPhotoButton::click()
{
    // The handler ignores other buttons, so the event has to name the left one; its position is
    // not read there.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos()), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&release);
}

void iPhotoButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_form->lblImg->setPixmap(m_pressedImage);
}

void iPhotoButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_form->lblImg->setPixmap(m_image);
    if (m_checkable && !m_checked) {
        m_form->lblImg->setStyleSheet(QStringLiteral("imgReleased"));
        m_form->lblTxt->setStyleSheet(QStringLiteral("txtReleased"));
        m_checked = true;
    } else {
        m_form->lblImg->setStyleSheet(QString());
        m_form->lblTxt->setStyleSheet(kPlainCaption);
        m_checked = false;
    }
    // Emitted last, so a slot that asks isChecked() gets the new state.
    emit sgClicked();
}

void iPhotoButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mouseReleaseEvent(event);
}
