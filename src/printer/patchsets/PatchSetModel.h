#pragma once

#include "colour/Patch.h"
#include "records/charts/PlusNColor.h"
#include "workflow/WorkflowTypes.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class CxfWrapper;
class TestChartInfo;
class TestChartWrapper;

// The patch-set step of the printer workflows: how many patches the chart
// gets, their generation, scrambling and layout, and the files and colour
// sources that fill the shared chart definition. It holds no patches itself.
class PatchSetModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGenerateThreshold = 50;
    static constexpr int kLinearizationThreshold = 28;

    PatchSetModel(TestChartWrapper* chartWrapper, CxfWrapper* cxfWrapper, TestChartInfo* chartInfo);
    ~PatchSetModel() override;

    virtual void updateForWorkflowType(bool reinitialize);
    virtual void setupAndInitialize(int count);
    virtual void resetToDefaults();
    virtual int defaultPatchCount();
    virtual int generatePatches();
    virtual void setupForColorSpace();
    virtual void initializePatchSet(int count);

    // The shared chart definition the model fills.
    TestChartInfo* chart() const { return m_chartInfo; }
    void setEasyModeStart(bool on) { m_easyModeStart = on; }
    bool easyModeStart() const { return m_easyModeStart; }
    int darkLightRatio() const;
    void setDarkLightRatio(int ratio);
    int inkLimit() const;
    void setInkLimit(int percent);
    bool isScrambleEnabled() const;
    void setScrambleEnabled(bool on);
    int spotCorrectionPatchCount() const;
    void setSpotCorrectionPatchCount(int count);
    int numLinearSteps() const;
    void setNumLinearSteps(int steps);
    int testChartType() const;
    void setPatchCount(int count);
    int requestedPatchCount() const { return m_requestedPatchCount; }
    int corePatchCount() const;
    int imagePatchCount() const;
    int spotPatchCount() const;
    int patchCount() const;
    KcCT::PatchList_t& patches(const QString& group);
    int numberOfPages() const;
    bool hasMeasurements() const;
    bool lockWriteProtection() const;
    bool writeProtected() const;
    void setWriteProtected(bool value);
    void clearCorePatches();
    void removeImageColors();
    void removeSpotColors();
    void resetChartKeepingColorSpace();
    void setChartTitle(int count);
    void scramblePatches();

    // Files.
    bool savePatchSet(const QString& path, const QString& filter);
    bool loadPatchSetFile(const QString& path);
    bool loadPatchSetFromProfile(const QString& path);
    bool loadPatchSetFromCxf(const QString& text, const QString& title);
    bool importCxfPatches(const QString& path);
    // Rows generated or changed since the workflow was entered or the set was last saved or loaded:
    // leaving the workflow would drop them.
    Q_INVOKABLE bool hasUnsavedChanges() const;

    // Colour sources.
    QString optimizeProfile() const;
    bool optimizeProfileExists() const;
    bool loadAnchorProfile(const QString& path, bool convertTargets);
    // Reads the chart a profile to optimize carries into the chart definition and names the
    // profile there; false, after telling the user, when the profile holds no usable chart. It
    // leaves the running workflow as it is, so that loading measurements can use it.
    static bool loadOptimizeProfile(TestChartInfo& chart, const QString& path, bool convertTargets);
    bool setOptimizeProfile(const QString& path);
    QString imagePath() const;
    void setImagePath(const QString& path);
    bool imageFileExists() const;
    int imageColorCount() const;
    // The most pixels an image to take colours from may have: a photograph of 100 megapixels.
    static constexpr qint64 kMaximumImagePixels = 100'000'000;
    // An image a user chose, once it has passed its check (os::ImageFileCheck); null with why it is
    // not read, worded to follow "cannot be read: ", otherwise.
    static QImage readImage(const QString& path, QString& refusal);
    bool loadImageColors(const QString& path, int count, bool emitUpdate);
    // Why the last image could not be read, when that is why its colours were not loaded.
    const QString& imageRefusal() const { return m_imageRefusal; }
    void setImageColorCount(int count);
    QString makeThumbnail(const QString& path);
    bool extractImageColors(const QString& thumbnail, int count);
    bool setSourceSpotColors(const KcCT::PatchList_t& spots);
    bool loadSpotColorsFromFile(const QString& path, bool emitUpdate);
    QString linearizationName() const;
    bool applyLinearization(const QString& name);
    void selectLinearization(const QString& name);
    void selectLinearizationFile(const QString& path);
    bool isValidLinearization(const QString& name) const;
    PlusNColor extraInkColor(int channel) const;
    void setExtraInkColor(int channel, const PlusNColor& color);
    bool isStoredExtraInkColor(int channel) const;
    KcCT::Patch extraInkPatch(int channel) const;
    // Makes the screen profile of the chart's extra inks anew from their
    // colours and renews the screen colours of the patches.
    void refreshExtraInkDisplayColors(bool emitSignal);
    bool readExtraInkColorsFromProfile(const QString& path, QList<PlusNColor>& list) const;

    // The folder of this model's thumbnails, private to the process.
    QString thumbnailFolder() const;

public slots:
    // The shell's reset when the user enters a printer workflow. A chart with nothing to keep starts
    // from the workflow's defaults, so that the session's first workflow opens on the chart every
    // later one opens on.
    void enterWorkflow(bool initialize);
    void onTestChartInfoUpdated();
    void onWorkflowLoaded() { refreshExtraInkDisplayColors(false); }
    void onInitializePatches(bool initialize) { m_initializePatches = initialize; }
    // The finished workflow's patches and their readings, let go of on the landing page.
    void releaseChart();

signals:
    void sgUpdateView();
    void sgUpdateWriteProtection(bool lockWriteProtection, bool writeProtected);
    void sgUpdateColorPatchesView();
    void sgUpdateColorGroupsView(bool showSpotColors, bool showImageColors);
    void sgUpdateSpotColorView();
    void sgWorkFlowTypeChanged();
    void sgGenerateTestChartPixmap();
    void sgAnimateUpdate(eWorkflowStep step);

protected:
    TestChartWrapper* chartWrapper() const { return m_chartWrapper; }
    TestChartInfo* chartInfo() const { return m_chartInfo; }
    int layoutChart();
    void emitPatchesViewUnlessEasyStart();

private:
    int loadCgatsPatchSet(const QString& path);
    bool loadPxf(const QString& path);
    int generateForWorkflow();
    void keepRows();

    TestChartWrapper* m_chartWrapper;
    CxfWrapper* m_cxfWrapper;
    TestChartInfo* m_chartInfo;
    bool m_easyModeStart = false;
    bool m_initializePatches = true;
    int m_requestedPatchCount = 0;
    std::unique_ptr<class QTemporaryDir> m_thumbnailDir;
    QString m_imageRefusal;
    QVector<QVector<double>> m_keptRows;
};
