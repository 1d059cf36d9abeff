#pragma once

#include "CorvaneSim.h"
#include "widgets/ModalAnswerer.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <functional>

// What the display road tests share: every dialog a run opens answered Cancel, and the simulated world
// run until it is quiet.
namespace DisplayRoadSupport {

class CancelEveryDialog : public ModalAnswerer
{
public:
    CancelEveryDialog() { install(this); }
    ~CancelEveryDialog() override { install(nullptr); }
    int runModal(QDialog*, const std::function<int()>&) override { return QMessageBox::Cancel; }
};

inline void settle()
{
    CorvaneSim::World::instance().settle();
    QCoreApplication::processEvents();
}

} // namespace DisplayRoadSupport
