#pragma once

// What the display settings page tests share: choosing as a user does, stored measurements, the
// editions they run under and the kept store.
#include "CorvaneSim.h"
#include "KcDisplayParams.h"
#include "KcTypes.h"
#include "assets/ProfilesDirectory.h"
#include "assets/WorkspaceUtilities.h"
#include "clientprinter/ScreenshotSupport.h"
#include "colour/Patch.h"
#include "colour/ReferenceProfiles.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "cxf/AmbientMeasurementFile.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "display/optionspages/DisplayPatchSetView.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "display/optionspages/DisplayProfileOptionsView.h"
#include "display/optionspages/DisplayProfileSettingsModel.h"
#include "display/optionspages/DisplayProfileSettingsView.h"
#include "display/optionspages/RGBPrimariesWidget.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/DisplayPatchMeasureDelegate.h"
#include "display/patchsets/BasePatchSetModel.h"
#include "display/patchsets/ImagePatchSetModel.h"
#include "display/patchsets/SpotColorPatchSetModel.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayColorSpace.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "support/DisplayRunSetup.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowModel.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Chooses the item as a user does: the combo's current item and its activated signal.
inline void choose(QWidget* page, const char* comboName, const QString& text)
{
    auto* combo = page->findChild<QComboBox*>(QLatin1String(comboName));
    QVERIFY2(combo, comboName);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->activated(text);
}

inline QString selectedText(QWidget* page, const char* comboName)
{
    return page->findChild<QComboBox*>(QLatin1String(comboName))->currentText();
}

inline void enterBlackLuminance(QWidget* page, const QString& text)
{
    auto* edit = page->findChild<QLineEdit*>(QStringLiteral("edCustomBlackPointLum"));
    edit->setText(text);
    emit edit->editingFinished();
}

inline bool storeAmbientWhite(const QString& name, double x, double y)
{
    KcCT::MeasuredColorValue measured(KcCT::kIlluminationEmissive, nullptr);
    measured.addColorValue(new KcCT::YxyColorValue(90, x, y));
    QDir().mkpath(WorkspaceUtilities::ambientMeasurementsPath());
    return saveAmbientMeasurementToCxfFile(
        measured,
        QDir(WorkspaceUtilities::ambientMeasurementsPath()).filePath(name + QStringLiteral(".cxf")));
}

inline QString displayLogText()
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QSettings productStore()
{
    return QSettings(Customization::instance()->organizationName(),
                     Customization::instance()->applicationName());
}

// One measured patch for each of the display's two measurement sets: the model then holds measured data.
inline void measureBothSets(DisplayMeasurementInfo& measurements)
{
    for (const int kind : {0, 1}) {
        KcCT::Patch patch;
        QVERIFY(
            patch.addMeasurement(KcCT::kIlluminationEmissive, new KcCT::XYZColorValue(95.0, 100.0, 108.0)));
        measurements.addDisplayMeasurement(kind, {patch});
    }
}

// The product hides the target primaries; this edition offers them with every preset.
class PrimariesEdition : public Customization
{
public:
    bool showsTargetPrimaries() const override { return true; }
    bool includesPrimaryChoice(int) const override { return true; }
};

// The edition whose luminance can follow a measured white, for displays that protect their screen.
class SameAsWhiteEdition : public Customization
{
public:
    bool showsSameAsWhiteWidget() const override { return true; }
    bool hidesBrightLuminancePresets() const override { return true; }
};

// The edition that offers the free white points and shows their detail fields.
class FreeWhiteEdition : public Customization
{
public:
    bool showsWhitePointDetails() const override { return true; }
};

// The plain-style edition, whose simple display workflow offers the stored settings files as presets.
class PlainStyleEdition : public Customization
{
public:
    bool isPlainStyleEdition() const override { return true; }
};

// An edition that lets the display profile follow the room's light.
class AmbientLightEdition : public Customization
{
public:
    bool showsAmbientLightOptions() const override { return true; }
};

// An edition that offers the white measurement and works with the dial instrument.
class DialWhiteEdition : public FreeWhiteEdition
{
public:
    bool supportsTintorraInstrument() const override { return true; }
};

inline QPushButton* panelButton(QWidget* page, const char* name)
{
    auto* button = page->findChild<QWidget*>(QStringLiteral("devicePage"))->findChild<QPushButton*>(name);
    return button && button->isEnabled() ? button : nullptr;
}

// The suite runs in its own home, with the built reference profiles and the program's style sheet.
inline void startSuite(const TemporaryHome& home)
{
    QVERIFY(home.isValid());
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    loadProgramStyleForScreenshots();
}

// Every case starts from the product's defaults: an empty store, no remembered luminance, the display
// profiling workflow.
inline void startCase(DisplayProfileOptionsInfo& options)
{
    QSettings(Customization::instance()->organizationName(), Customization::instance()->applicationName())
        .clear();
    WorkflowSettings* preferences = WorkflowSettings::instance();
    preferences->setLastLuminanceTypeSelected(-1);
    preferences->setLastLuminanceValue(-1);
    preferences->setLastLuminanceSourceSelected(-1);
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(0));
    options.setDefaults(1);
}
