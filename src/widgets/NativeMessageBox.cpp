/*
 * Maps each kind of message to an icon, a set of buttons and a default button, and passes them to
 * the message box of the operating-system layer. An object collects its text first and shows it
 * with exec(), which uses the same static functions that callers can use directly. All of them end
 * in ask(), whose result is returned unchanged.
 */
#include "widgets/NativeMessageBox.h"

#include "os/NativeMessageBox.h"
#include "services/Utilities.h"

#include <QApplication>

// `parent` is only stored, not owned, and must still exist when exec() runs.
NativeMessageBox::NativeMessageBox(eKind kind, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons, QWidget* parent)
    : m_kind(kind), m_title(title), m_text(text), m_buttons(buttons), m_parent(parent)
{
}

void NativeMessageBox::setText(const QString& text)
{
    m_text = text;
}

void NativeMessageBox::appendText(const QString& text)
{
    m_text += text;
}

namespace {

// The single way out to the os layer, whose class has the same name as this one; the os:: prefix
// tells them apart.
int ask(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return os::NativeMessageBox::ask({icon, title, text, buttons, defaultButton}, parent);
}

} // namespace

int NativeMessageBox::exec()
{
    switch (m_kind) {
    case Plain:
        // Plain and Critical boxes offer only Ok; the buttons given to the constructor are not
        // used for them.
        return showNativeMessage(m_parent, m_title, m_text, QMessageBox::Ok);
    case Information:
        return showNativeInformation(m_parent, m_title, m_text, m_buttons, QMessageBox::NoButton);
    case Warning:
        // The constructor takes no default button, so the kind decides it: Cancel for a warning,
        // No for a question.
        return showNativeWarning(m_parent, m_title, m_text, m_buttons, QMessageBox::Cancel);
    case Critical:
        return showNativeCritical(m_parent, m_title, m_text, QMessageBox::Ok);
    case Question:
        return showNativeQuestion(m_parent, m_title, m_text, m_buttons, QMessageBox::No);
    }
    // Reached only with a value outside the enum; 0 equals QMessageBox::NoButton, so it matches no
    // button a caller asked for.
    return 0;
}

int NativeMessageBox::showNativeQuestion(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

int NativeMessageBox::showNativeInformation(QWidget* parent, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

int NativeMessageBox::showNativeWarning(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

int NativeMessageBox::showNativeCritical(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Critical, parent, title, text, buttons, QMessageBox::NoButton);
}

int NativeMessageBox::showNativeMessage(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Information, parent, title, text, buttons, QMessageBox::NoButton);
}

QWidget* NativeMessageBox::parentFor(const QWidget* page)
{
    // isVisible() is also false when a parent of the page is hidden, as for a page on a tab not in
    // front; such a page and a null one use the fallback.
    if (page && page->isVisible())
        return page->window();
    return Utilities::boxParent();
}
