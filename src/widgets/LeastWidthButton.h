#pragma once

#include <QPushButton>

// A push button that keeps a least width for a row of equal buttons, and still widens where its text
// needs more, as a longer language's text does.
class LeastWidthButton : public QPushButton
{
public:
    explicit LeastWidthButton(QWidget* parent = nullptr);

    void setLeastWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_leastWidth = 0;
};
