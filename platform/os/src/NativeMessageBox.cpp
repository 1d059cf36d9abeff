/*
 * Puts a message to the user as a modal box, or to an installed answerer that replies in the
 * user's place. The four severity helpers only fill in a request and pass it to ask(), which
 * prefers the answerer and falls back to show(). The answerer is a single process-wide atomic
 * pointer, so it can be swapped while other threads ask. With no answerer, a call off the GUI
 * thread or in a program without widgets shows nothing and returns the request's default button.
 */
#include "os/NativeMessageBox.h"

#include "OsLog.h"
#include "os/MessageBoxAnswerer.h"

#include <QApplication>
#include <QAtomicPointer>
#include <QThread>

namespace os {

namespace {

// Starts as null, which means real boxes. The pointer is not owned: nothing here deletes the
// answerer, so whoever installs one must keep it alive until it is replaced and no ask() is still
// using it.
QAtomicPointer<MessageBoxAnswerer>& installedAnswerer()
{
    static QAtomicPointer<MessageBoxAnswerer> answerer;
    return answerer;
}

} // namespace

QMessageBox::StandardButton NativeMessageBox::ask(const MessageBoxRequest& request, QWidget* parent)
{
    if (MessageBoxAnswerer* answerer = installedAnswerer().loadAcquire()) {
        // The request is const, so the parent goes into a copy. It replaces whatever parent the
        // request already held.
        MessageBoxRequest asked = request;
        asked.parent = parent;
        return answerer->answer(asked);
    }
    return show(request, parent);
}

QMessageBox::StandardButton NativeMessageBox::warning(QWidget* parent, const QString& caption,
                                                      const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    return ask({QMessageBox::Warning, caption, text, buttons, defaultButton}, parent);
}

QMessageBox::StandardButton NativeMessageBox::information(QWidget* parent, const QString& caption,
                                                          const QString& text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    return ask({QMessageBox::Information, caption, text, buttons, defaultButton}, parent);
}

QMessageBox::StandardButton NativeMessageBox::question(QWidget* parent, const QString& caption,
                                                       const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return ask({QMessageBox::Question, caption, text, buttons, defaultButton}, parent);
}

QMessageBox::StandardButton NativeMessageBox::critical(QWidget* parent, const QString& caption,
                                                       const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return ask({QMessageBox::Critical, caption, text, buttons, defaultButton}, parent);
}

MessageBoxAnswerer* NativeMessageBox::setAnswerer(MessageBoxAnswerer* answerer)
{
    // Swapping in one atomic step gives the caller exactly the answerer it displaced, to be put
    // back later. Null goes back to real boxes.
    return installedAnswerer().fetchAndStoreOrdered(answerer);
}

MessageBoxAnswerer* NativeMessageBox::answerer()
{
    return installedAnswerer().loadAcquire();
}

QMessageBox::StandardButton NativeMessageBox::show(const MessageBoxRequest& request, QWidget* parent)
{
    // Without a widget application (a console tool, a worker-only test) there
    // is nobody to show a box to; the box's default answer stands.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return request.defaultButton;
    }
    // Widgets exist only on the GUI thread; a worker that meets a failure
    // (a log folder that cannot be made) gets the default answer instead of
    // a crash, and the text still reaches the debug output.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        qCWarning(lcOs) << "A message box was asked off the GUI thread:" << request.caption << request.text;
        return request.defaultButton;
    }
    QMessageBox box(request.icon, request.caption, request.text, request.buttons,
                    parent ? parent : QApplication::activeWindow());
    box.setTextFormat(request.textFormat);
    // With NoButton the choice of a default is left to QMessageBox.
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    // exec() runs a nested event loop, so timers and other events are handled before this returns.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace os
