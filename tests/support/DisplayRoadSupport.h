#pragma once

#include "CorvaneSim.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/profile/DisplayIccProfileView.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <functional>

// What the display road tests share: every dialog a run opens answered Cancel, the simulated world run
// until it is quiet, the start of a measuring run and the profile built from it.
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

// Starts the measuring run of the step without pre-calibration and waits for its instruction page.
inline void startMeasuring(DisplayPageSet& pages, DisplayMeasurementView* step,
                           DisplayInstructionPageView*& instruction)
{
    QTRY_VERIFY(step->startButton()->isEnabled());
    step->preCalCheckBox()->setChecked(false);
    QTest::mouseClick(step->startButton(), Qt::LeftButton);
    QTRY_VERIFY(
        (instruction = qobject_cast<DisplayInstructionPageView*>(pages.deviceFactory()->currentPage())) &&
        instruction->isVisible());
}

// Builds the profile of the measured run on the profile step's page; profilePath is where it went.
inline void buildProfile(DisplayPageSet& pages, eWorkflowStep profileStep, int timeoutMs,
                         QString& profilePath)
{
    WorkflowModel::setWorkflowStep(profileStep);
    std::unique_ptr<QWidget> page(pages.makeProfilePage(nullptr));
    auto* profileView = static_cast<DisplayIccProfileView*>(page.get());
    auto* model = profileView->findChild<DisplayIccProfileModel*>();
    page->show();
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    CancelEveryDialog cancel;
    QVERIFY(profileView->onCreateAndSaveProfile());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeoutMs);
    QCOMPARE(finished.first().value(0).toBool(), true);
    profilePath = model->profilePath();
}

} // namespace DisplayRoadSupport
