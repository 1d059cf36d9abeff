#pragma once

// The user types the planned file names into the program's file dialogs, in order, and presses
// Return, as a user of a dialog does.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace road {

// Every name typed into a file dialog, and every name a dialog proposed before the user typed, in order
// (in a session, since its road began).
inline QStringList typedNames;
inline QStringList proposedNames;

class FileNameTyper : public QObject
{
public:
    FileNameTyper()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (m_names.isEmpty() || !name || !name->isVisible())
                return;
            m_typed << dialog->windowTitle() + QStringLiteral(": ") + m_names.first();
            proposedNames << name->text();
            typedNames << m_names.first();
            name->setText(m_names.takeFirst());
            QTest::keyClick(name, Qt::Key_Return);
        });
        m_timer.start(300);
    }
    void plan(const QString& path) { m_names << path; }
    // The dialogs' titles with what was typed into each.
    QStringList typed() const { return m_typed; }

private:
    QTimer m_timer;
    QStringList m_names;
    QStringList m_typed;
};

} // namespace road
