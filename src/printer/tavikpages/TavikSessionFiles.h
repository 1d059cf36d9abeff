#pragma once

#include "workflow/DialWorkflowFileFormat.h"

// The session files of the two-chart printer workflows: CxF measurement files (current version) that
// carry the workflow's attributes beside the chart's targets and the measurements taken so far. They
// are written through the measurement model's chart and read back into it.
class TavikSessionFiles : public DialWorkflowFileFormat
{
public:
    std::unique_ptr<DialWorkflowFile> createForWriting(const QString& filePath) override;
    std::unique_ptr<DialWorkflowFile> openForReading(const QString& filePath) override;
};
