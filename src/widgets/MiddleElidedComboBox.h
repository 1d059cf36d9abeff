#pragma once

#include <QComboBox>

// A list box for long names whose ends both matter, such as a profile name made of printer, paper and
// date: closed, it keeps the width its column gives it and leaves out the middle of a name that does
// not fit; open, its list is as wide as its longest entry, so every name reads whole there.
class MiddleElidedComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MiddleElidedComboBox(QWidget* parent = nullptr);

    // The text the closed box shows for its current entry.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitListToEntries();
    int textWidth() const;
};
