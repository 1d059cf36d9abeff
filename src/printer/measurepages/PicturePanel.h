#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class ReflectionContainerWidget;

// An instruction panel of a measuring page: one instrument picture, fitted into the form's
// reflection container on every resize from the source it keeps, over the form's instruction text.
class PicturePanel : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePanel(QWidget* parent = nullptr);

    QPixmap shownPicture() const { return m_shown; }

protected:
    // Puts the picture label into the form's container and loads the source picture.
    void install(ReflectionContainerWidget* container, const QString& picture);
    void resizeEvent(QResizeEvent* event) override;

private:
    ReflectionContainerWidget* m_container = nullptr;
    QPixmap m_source;
    QPixmap m_shown;
    QLabel* m_picture;
};
