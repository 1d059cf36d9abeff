#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// What the test chart page shows and enables as the chart changes, as data: each row names controls by
// object name and the condition under which they are shown (or enabled), over the chart's facts at the
// moment of the refresh.
namespace TestChartViewRules {

struct Facts
{
    int device = -1;
    int workflowType = 0;
    int colorSpace = -1;
    bool barcode = false;
    bool tightMargins = false;
    bool saved = false;
    bool canPrint = true;
    int patches = 0;

    // Strip readers print a barcode and a header; the basic mode lays their charts out without either.
    bool stripReader() const;
    // A barcode chart carries its settings' key, so it must be saved before it is printed.
    bool mustSave() const;
};

struct Rule
{
    QStringList controls;
    bool (*holds)(const Facts&);
};

const QList<Rule>& visibility();
const QList<Rule>& enabling();
// The chart sections that the optimization of the editions hides: its chart comes from the profile.
const QStringList& hiddenInEditionOptimization();

// Brings the named children of page in line with both tables.
void apply(QWidget& page, const Facts& facts);

} // namespace TestChartViewRules
