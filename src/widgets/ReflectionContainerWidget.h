#pragma once

#include <QSize>
#include <QWidget>

namespace Ui {
class ReflectionContainerWidget;
}

// Margin-free frame around a page's main content, with a reflection strip below it.
class ReflectionContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReflectionContainerWidget(QWidget* parent = nullptr);
    ~ReflectionContainerWidget() override;

    // Puts `widget` into the content area, filling it. A widget set before leaves the layout but is neither
    // hidden nor deleted; it stays a child of the content area.
    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_content; }

    virtual QSize contentSize() const;
    virtual void updateReflection();

signals:
    // The content area took a new size: the texts and controls around the container changed the room
    // they leave it, with the page's own size or without. A picture fitted to the area fits again.
    void sgContentResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_content = nullptr;
    Ui::ReflectionContainerWidget* m_form = nullptr;
};
