#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's ordinary message box. Callers build one for a single message, or use the static forms,
// and compare the result with the standard buttons they asked for. Every box goes through the
// operating-system layer's message box, so an installed answerer answers it instead of the user.
class NativeMessageBox
{
public:
    enum eKind
    {
        Plain = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };

    NativeMessageBox(eKind kind, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons = QMessageBox::Ok, QWidget* parent = nullptr);

    void setText(const QString& text);
    void appendText(const QString& text);
    QString text() const { return m_text; }
    // Shows the box by its kind; a kind outside the known ones shows nothing and returns 0.
    int exec();

    static int showNativeQuestion(QWidget* parent, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton);
    static int showNativeInformation(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton);
    static int showNativeWarning(QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton);
    static int showNativeCritical(QWidget* parent, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons buttons);
    static int showNativeMessage(QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons);
    // The parent of a page's boxes: the window that shows the page, whichever window the user touched
    // last (the instruments' panel beside it, say). The boxes of a page not shown, or of no page (a
    // model, a run whose full-screen page has gone), lie over the main window; without one, over the
    // active window.
    static QWidget* parentFor(const QWidget* page);

private:
    eKind m_kind;
    QString m_title;
    QString m_text;
    QMessageBox::StandardButtons m_buttons;
    QWidget* m_parent;
};
