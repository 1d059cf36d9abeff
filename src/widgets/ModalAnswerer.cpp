#include "widgets/ModalAnswerer.h"

#include <QDialog>

namespace {
ModalAnswerer* gInstalled = nullptr;
} // namespace

ModalAnswerer::~ModalAnswerer()
{
    if (gInstalled == this)
        gInstalled = nullptr;
}

int ModalAnswerer::message(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}

int ModalAnswerer::runModal(QDialog*, const std::function<int()>& show)
{
    return show();
}

ModalAnswerer& ModalAnswerer::current()
{
    static ModalAnswerer real;
    return gInstalled ? *gInstalled : real;
}

void ModalAnswerer::install(ModalAnswerer* answerer)
{
    gInstalled = answerer;
}
