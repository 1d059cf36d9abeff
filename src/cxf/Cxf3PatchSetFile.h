#pragma once

#include "cxf/CxfIO.h"

#include "colour/Patch.h"

#include <QMap>
#include <QString>

class TestChartInfo;

// A patch set, version 1.0: the targets of a test chart with the chart's
// settings as custom attributes. The base of every further CxF file kind,
// which inherits the target reading and the attribute handling from here.
class Cxf3PatchSetFile : public CxfIO
{
public:
    explicit Cxf3PatchSetFile(LogStream* log);

    virtual bool load(TestChartInfo& chart);
    virtual bool readTargets(TestChartInfo& chart);
    // The targets under "TargetNotYetDefined", else under "Target".
    virtual bool getTargetColors(KcCT::PatchList_t& patches);
    virtual bool getCustomAttributes(QMap<QString, QString>& attributes);
    virtual bool readChartAttributes(TestChartInfo& chart);
    virtual bool getEngineCustomAttributes(KcNameValueMapRef map);
    virtual bool attributes(QMap<QString, QString>& out);
    // Patch sets are saved through the CxF wrapper; both versions refuse.
    virtual bool save();
    virtual bool addCustomAttributes(const QMap<QString, QString>& attributes);
    virtual bool attribute(const QString& key, QString& value);

    KcCT::PatchList_t& targets() { return targets_; }

protected:
    void logError(const QString& location, const QString& text) const;
    void logMessage(const QString& text) const;
    // Set by the workflow writers and loaders of the derived kinds; never
    // cleared.
    bool workflowFlag_ = false;
    KcCT::PatchList_t targets_;
    QMap<QString, QString> attributes_;
};

// A patch set, version 1.1, and the base of the suite's own file kinds:
// version stamping and the chart's four patch groups, loaded and saved
// group by group.
class Cxf3PatchSetFile1_1 : public Cxf3PatchSetFile
{
public:
    explicit Cxf3PatchSetFile1_1(LogStream* log);

    virtual bool addPatchColors(const QString& objectType, int colorSpace, KcCT::PatchList_t& patches);
    // One black RGB target under "TargetNotYetDefined".
    virtual bool addPlaceholderTarget();
    virtual bool loadAttributesIntoWorkflow();

    // Stamps the document with this program's name and the version 1.1
    // before content is added; raises Exception when the engine refuses.
    void addCurrentVersionInfo();
    bool loadChart(TestChartInfo& chart);
    bool saveChart(TestChartInfo& chart);
    bool readObjectTypeTargets(const QString& objectType, int colorSpace, KcCT::PatchList_t& patches);

private:
    bool addGroupColors(const QString& objectType, KcCT::PatchList_t& patches, KcProfileParamsRef params,
                        int colorSpace);
    void setTargetGroups(TestChartInfo& chart, const KcCT::PatchList_t& patches);
};

// A patch-set file of the version the file carries (2 or 3), or null; the
// caller owns it. Raises Exception when the file is missing or unversioned.
Cxf3PatchSetFile* openPatchSetFile(const QString& path, int& version);
// Printer parameters for a chart: its colour space and extra-ink names;
// null when the engine refuses. The caller releases them.
KcProfileParamsRef createChartPrinterParams(const TestChartInfo& chart);
