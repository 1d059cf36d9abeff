// The display side's measuring machinery as the program builds it over the shared display records,
// the Measurement step's page in a window of its own, and the simulated dial instrument calibrated
// and placed on the screen, for tests that walk a display profile run through its pages.
#pragma once

#include "colour/ReferenceProfiles.h"
#include "display/pages/DisplayPageClock.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/PatientWait.h"
#include "support/TemporaryHome.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/OculanGen2DeviceController.h"
#include "services/DeviceSettings.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPair>
#include <QScreen>
#include <QtTest>

#include <memory>

struct DisplayRunSetup
{
    static void settle()
    {
        CorvaneSim::World::instance().settle();
        QCoreApplication::processEvents();
    }

    // Every wait on the world's and the pages' clocks made immediate, the program's reference
    // profiles found, the dial the display instrument, a display profile's Measurement step.
    static void prepareProgram()
    {
        CorvaneSim::World::instance().setTimeScale(0);
        DisplayPageClock::setScale(0);
        // Test programs live beside, not in, the program's folder with its reference profiles.
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
        CorvaneDevice::DeviceCenter::distributedCenter();
        DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Tintorra"));
        WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
        WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
        DisplayPageSet::registerModels();
    }

    // An uncalibrated dial plugged, calibrated on its tile and put on the middle of the screen.
    static CorvaneSim::DialUnit* plugCalibratedDial()
    {
        CorvaneSim::PlugOptions options;
        options.calibrated = false;
        auto* dial = static_cast<CorvaneSim::DialUnit*>(
            CorvaneSim::World::instance().plug(QStringLiteral("Tintorra"), options));
        settle();
        dial->turnDial(QStringLiteral("WhiteTile"));
        settle();
        dial->pressButton();
        settle();
        dial->turnDial(QStringLiteral("Substrate"));
        settle();
        dial->placeOnScreen(0, QGuiApplication::primaryScreen()->geometry().center());
        return dial;
    }

    // A second-generation spectrophotometer plugged and online; null when its controller is not one.
    static CorvaneDevice::OculanGen2DeviceController* plugSecondGenerationOculan(CorvaneSim::Unit*& unit)
    {
        auto* oculan = static_cast<CorvaneSim::OculanUnit*>(
            CorvaneSim::World::instance().plug(QStringLiteral("Oculan")));
        oculan->setRevision(QStringLiteral("E"));
        unit = oculan;
        settle();
        auto* controller = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(
            CorvaneDevice::DeviceController::controllerForName("Oculan"));
        if (!controller || !QTest::qWaitFor([controller] { return controller->isOnline(); }, kPatientWaitMs))
            return nullptr;
        return controller->isSecondGeneration() ? controller : nullptr;
    }

    // The instrument's accelerated mode once a page's box is set to the choice, and again once the
    // page hears that the instrument switched to emissive measuring.
    static QPair<bool, bool> acceleratedModeAfterChoice(QObject* page, QCheckBox* box,
                                                        CorvaneDevice::OculanGen2DeviceController* oculan,
                                                        bool accelerated)
    {
        box->setChecked(!accelerated);
        box->setChecked(accelerated);
        settle();
        const bool chosen = oculan->isAcceleratedMode();
        QMetaObject::invokeMethod(
            page, "onDeviceModeChanged",
            Q_ARG(QString, QString::fromUtf8(KcStringGetCString(kKcDeviceModeSpotEmission))));
        settle();
        return {chosen, oculan->isAcceleratedMode()};
    }

    void build()
    {
        models = std::make_unique<DisplayModelFactory>(options, &measurements, &qaReference, &uniformity);
        pages = std::make_unique<DisplayPageSet>(models.get());
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        step = static_cast<DisplayMeasurementView*>(pages->makeMeasurementPage(window.get()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void tearDown()
    {
        window.reset();
        pages.reset();
        models.reset();
        CorvaneSim::World::instance().reset(11);
        settle();
    }

    TemporaryHome home;
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    DisplayMeasurementInfo measurements;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    std::unique_ptr<DisplayModelFactory> models;
    std::unique_ptr<DisplayPageSet> pages;
    std::unique_ptr<QWidget> window;
    DisplayMeasurementView* step = nullptr;
};
