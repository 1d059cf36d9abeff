#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LutsErrorForm;
}

// Shown when a display profile could not be installed: the reason and a
// link to further help.
class LutsErrorView : public QDialog
{
    Q_OBJECT

public:
    LutsErrorView(QWidget* parent, const QString& message);
    ~LutsErrorView() override;

private slots:
    void on_lblUrl_linkActivated(const QString& link);

private:
    std::unique_ptr<Ui::LutsErrorForm> m_ui;
};
