#pragma once

#include <QObject>

class QAbstractButton;
class QLabel;

// The words of a link row beside its arrow: a click on them is a click on the arrow, so the whole row
// answers as a link and not the arrow alone. Lives as long as the label it watches.
class LinkWords : public QObject
{
    Q_OBJECT

public:
    LinkWords(QLabel* words, QAbstractButton* arrow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_arrow = nullptr;
};
