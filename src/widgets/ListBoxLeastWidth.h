#pragma once

#include <QObject>

class QComboBox;

// Keeps a list box never narrower than its longest entry in the list's own style. The application
// style sheet gives every list box a small least width each time it polishes one, as it does again
// when a workflow opens; the entries, their language and the style are weighed afresh on every change,
// so the spacer or the label beside the list gives way instead.
class ListBoxLeastWidth : public QObject
{
    Q_OBJECT
public:
    // The keeper lives as long as the list.
    static void keep(QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListBoxLeastWidth(QComboBox* list);
    void onEntriesChanged();

    QComboBox* m_list;
};
