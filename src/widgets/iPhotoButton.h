#pragma once

#include <QPixmap>
#include <QWidget>

namespace Ui {
class iPhotoButton;
}

// Picture-and-caption button of the navigation bar: shows a pressed picture while held, and when checkable
// alternates between checked and unchecked on every click.
class iPhotoButton : public QWidget
{
    Q_OBJECT

public:
    iPhotoButton(QWidget* parent, const QString& imageFile, const QString& pressedImageFile,
                 const QString& text, bool checkable);
    ~iPhotoButton() override;

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    // Acts as a left-button release at the button, as F1 on the main window does.
    void click();

signals:
    void sgClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ui::iPhotoButton* m_form = nullptr;
    QPixmap m_pressedImage;
    QPixmap m_image;
    bool m_checkable = false;
    bool m_checked = false;
};
