// The reference and verification steps of a measured wedge: the press's reference dropped on the
// reference page, and the verification page as print QA shows it (pass or fail, tolerances, no
// data-set selector or analyse button, the larger window) judging the M0 readings of both.
#pragma once

#include "analysis/CriteriaPassFailWidget.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/DataAnalysisView.h"
#include "assets/AssetsModel.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "printer/qa/views/ReferenceQASettingsView.h"
#include "support/PressWedge.h"

class PressWedgeVerdict
{
public:
    PressWedgeVerdict(ReferenceQASettingsModel& qa, TestChartInfo& shared, PrinterQAInfo& record)
        : m_referencePage(&qa, &m_assets), m_analysis(&shared, &record, nullptr), m_verification(&m_analysis)
    {
        m_analysis.setSelectedMeasurementCondition(kDataSetA, KcCT::kIlluminationM0);
        m_analysis.setSelectedMeasurementCondition(kDataSetB, KcCT::kIlluminationM0);
        m_verification.setCriteriaWidget(new CriteriaPassFailWidget);
        m_verification.setShowTolerances(true);
        m_verification.setShowDataSetSelector(false);
        m_verification.showAnalyzeButton(false);
        m_verification.resize(1150, 755);
        m_verification.show();
        QObject::connect(&qa, &ReferenceQASettingsModel::sgQAReferenceFileSelected, &m_verification,
                         &DataAnalysisView::onQAReferenceFileSelected);
    }

    // The press's reference of the wedge, its first `drop` colours left out, dropped on the page.
    void dropReference(const CorvaneSim::PrinterModel& press, int wedge, const QString& name, int drop)
    {
        m_referencePage.onMeasurementDropped(PressWedge::writeReference(press, wedge, name, drop));
    }

    // The press's reference lacking two wedge colours, dropped: the text of the box that refused
    // it, answered "No" so that nothing else is asked; empty when no box came.
    QString refusalOfShortReference(const CorvaneSim::PrinterModel& press, int wedge,
                                    os::RecordingMessageBoxAnswerer& boxes)
    {
        const int before = boxes.requests().size();
        boxes.planAnswer(QMessageBox::No);
        dropReference(press, wedge, QStringLiteral("short.mxf"), 2);
        return boxes.requests().size() > before ? boxes.requests().last().text : QString();
    }

    DataAnalysisView& verification() { return m_verification; }

    static QString missingColoursText()
    {
        return QStringLiteral("The selected reference file does not include all colors found in the "
                              "selected control wedge.");
    }

private:
    AssetsModel m_assets;
    ReferenceQASettingsView m_referencePage;
    DataAnalysisModel m_analysis;
    DataAnalysisView m_verification;
};
