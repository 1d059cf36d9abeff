#pragma once

#include "widgets/ModalAnswerer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QtTest>
#include <functional>

// Answers every modal question at once, the way a test script says, and records what was asked.
// Answers every modal dialog at once, the way a test script says.
class ScriptedAnswerer : public ModalAnswerer
{
public:
    ScriptedAnswerer() { ModalAnswerer::install(this); }
    ~ScriptedAnswerer() override { ModalAnswerer::install(nullptr); }

    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        ++dialogsRun;
        if (onDialog)
            onDialog(dialog);
        return dialog->result();
    }

    // Clicks the standard button of a message box as a user would.
    static void click(QDialog* dialog, QMessageBox::StandardButton button)
    {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        box->button(button)->click();
    }

    int dialogsRun = 0;
    std::function<void(QDialog*)> onDialog;
};
