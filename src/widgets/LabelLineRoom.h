#pragma once

#include <QObject>

class QLabel;

// Keeps a label at least as high as a number of its text lines in the label's own style, so that a
// text that wraps onto the lines kept moves nothing below it. The application style sheet gives a
// label its least height each time it polishes it, as it does again when a workflow opens; the room is
// weighed afresh after every change of style or font.
class LabelLineRoom : public QObject
{
    Q_OBJECT
public:
    // The keeper of `label`, made the first time and living as long as the label; it keeps `lines`.
    static void keep(QLabel* label, int lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LabelLineRoom(QLabel* label);
    void apply();

    QLabel* m_label;
    int m_lines = 1;
};
