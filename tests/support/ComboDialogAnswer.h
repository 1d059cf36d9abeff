#pragma once

// Answers the next modal combo-box question (the choice dialogs) once its
// event loop runs: records the entries shown, picks one and accepts or
// cancels.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QtTest>

inline void answerComboDialog(QStringList& shown, int index, bool accept)
{
    QTimer::singleShot(0, [&shown, index, accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* combo = dialog->findChild<QComboBox*>();
        QVERIFY(combo);
        shown.clear();
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i);
        }
        combo->setCurrentIndex(index);
        accept ? dialog->accept() : dialog->reject();
    });
}
