#pragma once

#include <QString>

#include <functional>

class DataAnalysisModel;

// What a display or projector QA report names of the display it checked.
struct DisplayReportFacts
{
    QString manufacturer;
    QString model;
    QString serialNumber;
    QString profile;
    QString target;
    QString reference;
};

// The pages a QA report names its sources from. A page registers what it can answer while it exists;
// an unset entry stands for a page that is not there, and the report then says "[Unknown]" (or, for
// the display, leaves its rows out).
struct QAReportSources
{
    // The chosen control wedge's name, of the print QA reference settings.
    std::function<QString()> controlWedgeName;
    // The reference measurement's file name, of the print QA reference page.
    std::function<QString()> referenceFileName;
    // The display QA reference; false when it has no reference model.
    std::function<bool(DisplayReportFacts&)> displayReference;
    // The compare tool's data analysis model; null while its page has none.
    std::function<const DataAnalysisModel*()> compareModel;

    static QAReportSources& instance();
};
