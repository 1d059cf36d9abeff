#include "printer/tavikpages/TavikSessionFiles.h"

#include "base/Exception.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfFactory.h"
#include "printer/measurement/MeasurementModel.h"
#include "records/charts/TestChartInfo.h"

namespace {

constexpr int kCurrentVersion = 3;

// A session is a workflow file: a session saved before its chart was measured holds the chart's
// placeholders in place of measurements, and reads back as a chart still to be measured.
class SessionDocument : public Cxf3MeasurementFile1_1
{
public:
    explicit SessionDocument(const QString& filePath) : Cxf3MeasurementFile1_1(CxfFactory::colorLog())
    {
        workflowFlag_ = true;
        setName(QFileInfo(filePath).completeBaseName());
        setFilePath(filePath);
    }
};

class SessionFile : public DialWorkflowFile
{
public:
    explicit SessionFile(const QString& filePath) : m_file(std::make_unique<SessionDocument>(filePath)) {}

    bool saveWorkflow(QObject* measurementModel, const WorkflowAttributes& attributes) override
    {
        auto* model = qobject_cast<MeasurementModel*>(measurementModel);
        if (!model)
            return false;
        WorkflowAttributes merged = attributes;
        return m_file->saveWorkflow(*model->chart(), merged);
    }

    bool loadWorkflow(QObject* measurementModel, WorkflowAttributes& attributes) override
    {
        auto* model = qobject_cast<MeasurementModel*>(measurementModel);
        QString message;
        if (!model || !model->deSerializeAndUpdate(m_file.get(), message))
            return false;
        m_file->getCustomAttributes(attributes);
        m_title = model->chart()->title();
        return true;
    }

    QString title() const override { return m_title; }

private:
    std::unique_ptr<SessionDocument> m_file;
    QString m_title;
};

} // namespace

std::unique_ptr<DialWorkflowFile> TavikSessionFiles::createForWriting(const QString& filePath)
{
    return std::make_unique<SessionFile>(filePath);
}

// Sessions are written in the current version only; a missing, unversioned or other file is no
// session, and nothing is opened.
std::unique_ptr<DialWorkflowFile> TavikSessionFiles::openForReading(const QString& filePath)
{
    try {
        if (CxfVersions::getCxfFileVersion(filePath) != kCurrentVersion)
            return nullptr;
    } catch (const Exception&) {
        return nullptr;
    }
    return std::make_unique<SessionFile>(filePath);
}
