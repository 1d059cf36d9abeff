#pragma once

#include <QWidget>

namespace Ui {
class ReflectionWidget;
}

// Strip below a framed page that would mirror a source widget. No page gives it a source, so it takes no
// room and paints nothing.
class ReflectionWidget : public QWidget
{
public:
    explicit ReflectionWidget(QWidget* parent = nullptr);
    ~ReflectionWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::ReflectionWidget* m_form = nullptr;
};
