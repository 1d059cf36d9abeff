#pragma once

#include <QObject>
#include <QString>

// The translated titles and hints of the asset panes, made once after the
// translators are installed so that every user compares and shows the same
// texts. The members are read directly.
class StringsFactory : public QObject
{
    Q_OBJECT
public:
    static StringsFactory* instance();
    // Deletes the instance (main does so after its event loop).
    static void deleteInstance();

    void initStrings();
    void loadStrings() { initStrings(); }

    QString patchSets;
    QString testCharts;
    QString measurementData;
    QString measureChart;
    QString measureReference;
    QString iccProfiles;
    QString blank;
    QString referix;
    QString dataAnalysis;
    QString displayProfiles;
    QString rgbPrinterProfiles;
    QString cmykPrinterProfiles;
    QString fiveColorPrinterProfiles;
    QString sixColorPrinterProfiles;
    QString sevenColorPrinterProfiles;
    QString eightColorPrinterProfiles;
    QString profileSettings;
    QString deviceLinkProfiles;
    QString savedWorkflows;
    QString displaySettings;
    QString displayProfileSettings;
    QString displayPatchSets;
    QString displayMeasurements;
    QString referencePatchSets;
    QString uniformityMeasurements;
    QString controlWedge;
    QString wedgeLayout;
    QString projectorSettings;
    QString projectorProfileSettings;
    QString projectorMeasurements;
    QString cmykPrinter;
    QString rgbPrinter;
    QString cmykRgbPrinter;
    QString measurementGeometry;
    // Patterns: "%1" is filled with a file name; both end with a blank.
    QString dataFileHint;
    QString workflowFileHint;
    QString workflowTypeHint;
    QString workflowLoadHint;
    QString none;

private:
    StringsFactory() = default;
};
