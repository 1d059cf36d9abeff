#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class MainFrame;
class ModelFactory;

// Settings, data and configuration of the main window's tests live under `home`; the application names,
// the workflow types and the asset pane's maker are known as in the program.
void prepareMainFrameTests(const QString& home);

// Closes a test's window. Whether the help pane was asked for is kept for the whole program, beyond one
// window, so the next test's window starts without it.
void closeMainFrame(std::unique_ptr<MainFrame>& window);

// The window's own colour-space selector and picture; the patch-set editor page names its own alike.
template <class W> W* selectorWidget(QWidget* window, const char* name)
{
    for (W* widget : window->findChildren<W*>(QLatin1String(name))) {
        QObject* owner = widget->parent();
        while (owner && owner->objectName() != QLatin1String("PatchSetEditorView"))
            owner = owner->parent();
        if (!owner)
            return widget;
    }
    return nullptr;
}

// Builds the window in this product or in the base edition and runs `check` on it; the product's
// customization comes back afterwards.
void inEdition(bool product, std::unique_ptr<MainFrame>& window, ModelFactory* factory,
               const std::function<void()>& check);
