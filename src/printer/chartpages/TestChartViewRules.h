#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// What the test chart page shows, enables and lists as the chart changes, as data: each row names
// controls by object name and the condition under which they are shown (or enabled), or a combo box with
// the entries it lists and the one it selects, over the chart's facts at the moment of the refresh.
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
    bool offersImageSave = false;
    int patches = 0;
    // The instrument the page itself was last set to, which its instrument list selects.
    int pageDevice = -1;
    int unit = 0;
    int paperFormat = 0;
    double paperWidth = 0.0;
    double paperHeight = 0.0;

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

// A combo box's entries, in order, and the text it selects; without that text in the list the combo
// either keeps its first entry or, with addMissingFirst, gets the text as a new first entry.
struct Fill
{
    QString combo;
    QStringList (*items)(const Facts&);
    QString (*current)(const Facts&);
    bool addMissingFirst;
};

const QList<Rule>& visibility();
const QList<Rule>& enabling();
// The chart sections that the optimization of the editions hides: its chart comes from the profile.
const QStringList& hiddenInEditionOptimization();

const QList<Fill>& fills();

// Brings the named children of page in line with both tables.
void apply(QWidget& page, const Facts& facts);
// Fills the combo box of page named combo from its row of the fill table.
void fill(QWidget& page, const Facts& facts, const QString& combo);

} // namespace TestChartViewRules
