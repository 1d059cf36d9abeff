#pragma once

#include <QLabel>

// A word-wrapping label that asks for the height its text needs at its width
// without squeezing its layout into a narrower width.
class WideWrapLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WideWrapLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize unwrappedHint(bool minimum) const;

    int rememberedHeight = 0;
    int resizeCount = 0;
};
