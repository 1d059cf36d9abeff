#pragma once

#include <QSize>
#include <QWidget>

namespace Ui {
class ReflectionContainerWidget;
}

// Margin-free frame around a page's main content, with a reflection strip below it.
class ReflectionContainerWidget : public QWidget
{
public:
    explicit ReflectionContainerWidget(QWidget* parent = nullptr);
    ~ReflectionContainerWidget() override;

    // Puts `widget` into the content area, filling it. A widget set before leaves the layout but is neither
    // hidden nor deleted; it stays a child of the content area.
    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_content; }

    virtual QSize contentSize() const;
    virtual void updateReflection();

private:
    QWidget* m_content = nullptr;
    Ui::ReflectionContainerWidget* m_form = nullptr;
};
