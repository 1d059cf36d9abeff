#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

class MainFrame;
class ModelFactory;

// The main window's test programs: settings, data and configuration live in a folder of their own, the
// application names, the workflow types and the asset pane's maker are known as in the program, and each
// test has a window of its own, shown, outside the easy mode.
class MainFrameTestCase : public QObject
{
    Q_OBJECT

public:
    MainFrameTestCase();
    ~MainFrameTestCase() override;

private slots:
    void initTestCase();
    void init();
    // Whether the help pane was asked for is kept for the whole program, beyond one window, so the next
    // test's window starts without it.
    void cleanup();

protected:
    QTemporaryDir m_home;
    std::unique_ptr<ModelFactory> m_factory;
    std::unique_ptr<MainFrame> m_window;
};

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
