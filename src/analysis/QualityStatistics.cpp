/*
 * Judges the measured patches of an analysis model against one of several quality standards and
 * turns the results into table rows. The constructor builds each standard once, as a set of
 * tolerances under numeric ids plus a map from table row to id. A select method picks the current
 * standard; update then walks the rows, has computeStatistic run the model through the tolerance's
 * filters, and stores the figure in the tolerance before its pass state is read. The tolerances
 * and their filters are kept between runs, so source models and thresholds are set anew for each
 * figure. Finally the patches above the 90 % cut are coloured.
 */
#include "analysis/QualityStatistics.h"

#include "analysis/AnalysisLog.h"
#include "analysis/AnalysisResources.h"
#include "analysis/AnnotationData.h"
#include "analysis/IndexMaskProxyModel.h"
#include "analysis/Iso12642ProxyModel.h"
#include "analysis/MeanDataMapper.h"
#include "analysis/OuterGamutProxyModel.h"
#include "analysis/StandardDeviationDataMapper.h"
#include "analysis/TargetSetProxyModel.h"
#include "analysis/ThresholdProxyModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/DeltaETolerance.h"
#include "records/qa/JapanDeltaETolerance.h"
#include "records/qa/StandardCriteria.h"
#include "records/qa/Tolerance.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <memory>

namespace {

// The QT_TRANSLATE_NOOP calls below must name this same context: they only mark the literals for
// extraction, while the lookup at run time goes through translated() with this constant.
const char* const kContext = "DataAnalysisView";
const QString kIso12642List = QStringLiteral(":/text/iso12642_2_cmyk.txt");
const QString kOuterGamutList = QStringLiteral(":/text/iso12642_2_outer_gamut_cmyk.txt");

using Cmyk = QVector<double>;
// Ink amounts in the order cyan, magenta, yellow, black, where 100 is a solid. targets() reads
// four entries of each colour by index, so a shorter list would run past the end.
const QList<Cmyk> kPaper = {{0, 0, 0, 0}};
const QList<Cmyk> kPrimaries = {{100, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}, {0, 0, 0, 100}};
const QList<Cmyk> kGreys = {{8, 6, 6, 0},    {15, 11, 11, 0}, {23, 18, 17, 0},
                            {32, 25, 25, 0}, {60, 52, 52, 0}, {100, 100, 100, 0}};

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A tolerance with its name, description (%1 the delta sign) and filters, in chain order.
template <class Kind>
Tolerance* make(const char* name, const char* description, double limit, bool hasLimit,
                QList<QSortFilterProxyModel*> filters)
{
    // Without hasLimit the limit argument is dropped, so the 0 passed for such tolerances is a
    // placeholder and not a limit of zero.
    Tolerance* t = hasLimit ? new Kind(translated(name), limit) : new Kind(translated(name));
    // The deviation tolerances pass no description; arg() on a text without %1 would only print a
    // warning.
    if (description[0] != '\0')
        t->setDescription(translated(description).arg(QChar(0x2206)));
    // The order of the list matters: a mask of row numbers is given ahead of the colour and
    // threshold filters, because a filter renumbers the rows that come after it.
    for (QSortFilterProxyModel* f : filters)
        t->addFilter(f);
    return t;
}

QSortFilterProxyModel* threshold()
{
    return new ThresholdProxyModel;
}

QSortFilterProxyModel* targets(const QList<Cmyk>& colours)
{
    auto* proxy = new TargetSetProxyModel(9);
    for (const Cmyk& c : colours)
        proxy->addColorValue(c[0], c[1], c[2], c[3]);
    return proxy;
}

template <class Kind> QSortFilterProxyModel* cmykList(const QString& path)
{
    auto* proxy = new Kind;
    // The path is a Qt resource, so initAnalysisResources() must have run before a standard with
    // such a list is built.
    proxy->loadPatchSet(path);
    return proxy;
}

QSortFilterProxyModel* notIn(int wedge, const QList<int>& tables)
{
    // The row sets of the named catalogue tables are merged, so a row listed in two of them counts
    // once.
    QSet<int> rows;
    for (int table : tables)
        rows.unite(ControlWedgeCatalogue::controlWedgeTableEntry(wedge, table));
    return new IndexMaskProxyModel(rows);
}

// The values of a column over a model, missing ones left out, with their mean.
struct Column
{
    QVector<double> values;
    double mean = 0.0;
};

Column columnOf(QAbstractItemModel* model, int column)
{
    Column c;
    // The size of values is the patch count shown in brackets after a figure, so missing values do
    // not raise it.
    c.values = MeanDataMapper::columnValues(model, column);
    MeanDataMapper mean;
    c.mean = mean.statistic(model, column, nullptr);
    return c;
}

double deviationOf(QAbstractItemModel* model, int column, double mean)
{
    StandardDeviationDataMapper deviation;
    // The mean has to be set before statistic() is called. Callers pass the mean of the same model
    // and column, since a deviation around the mean of other rows would be a different figure.
    deviation.setMean(mean);
    return deviation.statistic(model, column, nullptr);
}

int columnOfId(int id)
{
    // Ids 14 to 19 read column 3, which the descriptions of 16 to 19 call the H difference; the
    // other ids read column 2, the E difference. For example, id 9 takes the primaries' maximum
    // from column 2 and id 17 takes it from column 3.
    return (id >= 14 && id <= 19) ? 3 : 2;
}

// The means of the lowest 90 % and of the highest 10 % (ids 6 and 7), without limits.
void addLowestAndHighestTenth(StandardCriteria& s)
{
    // Ids 6 and 7 get the same kind of filter and nothing here says which part it keeps.
    // percentileStatistic decides that from the id, so the ids cannot be swapped or renumbered on
    // their own.
    s.addTolerance(
        6, make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Of the lowest 90%:"),
                                 QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E of the lowest 90%"), 0,
                                 false, {threshold()}));
    s.addTolerance(
        7, make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Of the highest 10%:"),
                                 QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E of the highest 10%"), 0,
                                 false, {threshold()}));
}

// The standard deviations of all patches, the lowest 90 % and the highest 10 % (ids 20 to 22).
void addDeviations(StandardCriteria& s)
{
    // Id 20 needs no filter because it spreads over all patches; 21 and 22 need the threshold
    // filter, which percentileStatistic looks for at the end of their chain.
    s.addTolerance(20,
                   make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"), "", 0, false, {}));
    s.addTolerance(21, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Of the lowest 90%:"), "", 0,
                                       false, {threshold()}));
    s.addTolerance(22, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Of the highest 10%:"), "", 0,
                                       false, {threshold()}));
}

Tolerance* lowestNinetyMaximum()
{
    // Each call makes a new tolerance with its own filter, so the standards that use id 13 share
    // no threshold state.
    return make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Of the lowest 90%:"),
                                 QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E of the lowest 90%"), 0,
                                 false, {threshold()});
}

} // namespace

QualityStatistics::QualityStatistics() : m_highlightFilter(new ThresholdProxyModel)
{
    // Must come before the standards are built: the outer gamut and ISO 12642-2 patch lists are
    // loaded from the resources registered here.
    initAnalysisResources();
    m_highlightFilter->setParent(this);
    // The argument only chooses the variant: 0 falls in the range 0 to 3 and builds the IDE
    // Alliance standard, 8 lies outside it and builds ISO 12647-7.
    initIso12647Standard(0);
    initIso12647Standard(8);
    initJapanColor54Standard();
    initJapanColor1617Standard(13);
    initJapanColor1617Standard(14);
    initDisplayQualityStandard();
    // The display standard is current until a select method is called, so m_current is set from
    // the start. It has to be looked up after initDisplayQualityStandard has inserted it.
    m_current = m_standards.value(kDisplayQuality);
}

QualityStatistics::~QualityStatistics()
{
    // The standards are owned here through m_standards; m_rowMaps uses the same pointers merely as
    // keys and m_current is one of them, so neither is deleted.
    qDeleteAll(m_standards);
}

void QualityStatistics::addStandard(Standard kind, StandardCriteria* criteria, const QMap<int, int>& rows)
{
    // Both maps must be filled together: update refuses a current standard that has no row map.
    // Inserting a second standard under the same kind would drop the pointer to the first without
    // deleting it.
    m_standards.insert(kind, criteria);
    m_rowMaps.insert(criteria, rows);
}

StandardCriteria* QualityStatistics::standard(Standard kind) const
{
    return m_standards.value(kind, nullptr);
}

void QualityStatistics::initIso12647Standard(int type)
{
    // Both variants share ids, filters and rows. They differ in name and in three limits: 3
    // against 4 for the outer gamut mean, 5 against 6 for the overall maximum, and 1.5 against 2.5
    // for the primaries' H difference.
    const bool ide = type >= 0 && type <= 3;
    auto* s = new StandardCriteria;
    s->setName(translated(ide ? QT_TRANSLATE_NOOP("DataAnalysisView", "IDE Alliance")
                              : QT_TRANSLATE_NOOP("DataAnalysisView", "ISO 12647-7")));
    s->addTolerance(1, make<DeltaETolerance>(
                           QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                           QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, all patches"), 3.0, true, {}));
    s->addTolerance(2, make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Paper:"),
                                             QT_TRANSLATE_NOOP("DataAnalysisView", "%1E, Paper White"), 3.0,
                                             true, {targets(kPaper)}));
    s->addTolerance(9, make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Primaries:"),
                                             QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, Primaries"),
                                             5.0, true, {targets(kPrimaries)}));
    s->addTolerance(
        5, make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Outer gamut:"),
                                 QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, Outer Gamut"),
                                 ide ? 3.0 : 4.0, true, {cmykList<OuterGamutProxyModel>(kOuterGamutList)}));
    addLowestAndHighestTenth(*s);
    addDeviations(*s);
    s->addTolerance(8,
                    make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                                          QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, all patches"),
                                          ide ? 5.0 : 6.0, true, {threshold()}));
    s->addTolerance(13, lowestNinetyMaximum());
    s->addTolerance(16, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                                        QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1H, all patches"),
                                        1.5, true, {}));
    s->addTolerance(17, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Primaries:"),
                                        QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1H, Primaries"),
                                        ide ? 1.5 : 2.5, true, {targets(kPrimaries)}));
    // Keys are table rows, values are tolerance ids; row 3, for instance, shows id 9, the
    // primaries. Rows 7 to 9 must stay with the deviations 20 to 22, because update gives these
    // rows no limit and no verdict.
    addStandard(ide ? kIdeAlliance : kIso12647, s,
                {{1, 1},
                 {2, 2},
                 {3, 9},
                 {4, 5},
                 {5, 6},
                 {6, 7},
                 {7, 20},
                 {8, 21},
                 {9, 22},
                 {10, 8},
                 {11, 13},
                 {13, 16},
                 {14, 17}});
}

void QualityStatistics::initJapanColor1617Standard(int wedgeType)
{
    const Standard kind = wedgeType == 13 ? kJapanColor1617Wedge13 : kJapanColor1617Wedge14;
    // Keeps a repeated call from replacing a standard that is already registered and may be the
    // current one.
    if (m_standards.contains(kind))
        return;
    const int w = wedgeType;
    auto* s = new StandardCriteria;
    s->setName(translated(QT_TRANSLATE_NOOP("DataAnalysisView", "Japan Color - 1617+22")));
    // The mask depends on the wedge type, which is why types 13 and 14 each need a standard of
    // their own although name and limits are the same.
    s->addTolerance(2, make<JapanDeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Paper:"),
                                                  QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, Paper"),
                                                  3.0, true, {notIn(w, {0, 1}), targets(kPaper)}));
    s->addTolerance(
        4, make<JapanDeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "ISO12642-2:"),
                                      QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, ISO12642-2"), 3.0,
                                      true, {notIn(w, {0, 3}), cmykList<Iso12642ProxyModel>(kIso12642List)}));
    // The one tolerance whose list of tables differs between the wedges: type 14 also names table
    // 1.
    s->addTolerance(5, make<JapanDeltaETolerance>(
                           QT_TRANSLATE_NOOP("DataAnalysisView", "Outer gamut:"),
                           QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, Outer Gamut"), 4.0, true,
                           {notIn(w, w == 14 ? QList<int>{0, 3, 1} : QList<int>{0, 3}),
                            cmykList<OuterGamutProxyModel>(kOuterGamutList)}));
    s->addTolerance(20, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"), "", 0, false,
                                        {notIn(w, {0})}));
    // No colour filter is given for ids 10 and 18, because primaryMeans adds one for each solid
    // ink in turn.
    s->addTolerance(
        10, make<JapanDeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Primaries (CMY):"),
                                       QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, Primaries (CMY)"),
                                       6.0, true, {notIn(w, {0, 4})}));
    s->addTolerance(11, make<JapanDeltaETolerance>(
                            QT_TRANSLATE_NOOP("DataAnalysisView", "ISO12642-2:"),
                            QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, ISO12646-2"), 6.0, true,
                            {notIn(w, {0, 3}), cmykList<Iso12642ProxyModel>(kIso12642List)}));
    s->addTolerance(
        12, make<JapanDeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Of the 95% lowest:"),
                                       QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E of the lowest 95%"),
                                       6.0, true, {notIn(w, {0, 3}), threshold()}));
    s->addTolerance(18, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Primaries (CMY):"),
                                        QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1H, Primaries (CMY)"),
                                        4.0, true, {notIn(w, {0, 4})}));
    s->addTolerance(19, make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Grays:"),
                                        QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1H, Grays"), 1.5,
                                        true, {notIn(w, {0, 2}), targets(kGreys)}));
    // Row 5 is missing, so update colours no patches under this standard.
    addStandard(kind, s, {{2, 2}, {3, 4}, {4, 5}, {7, 20}, {10, 10}, {11, 11}, {12, 12}, {13, 18}, {14, 19}});
}

void QualityStatistics::initJapanColor54Standard()
{
    auto* s = new StandardCriteria;
    s->setName(translated(QT_TRANSLATE_NOOP("DataAnalysisView", "Japan Color - 54")));
    s->addTolerance(1, make<JapanDeltaETolerance>(
                           QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                           QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, All patches"), 3.0, true, {}));
    s->addTolerance(2, make<JapanDeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Paper:"),
                                                  QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, Paper"),
                                                  0, false, {targets(kPaper)}));
    addLowestAndHighestTenth(*s);
    s->addTolerance(20,
                    make<Tolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"), "", 0, false, {}));
    s->addTolerance(8, make<JapanDeltaETolerance>(
                           QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                           QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, All patches"), 6.0, true, {}));
    s->addTolerance(
        9, make<JapanDeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "Primaries:"),
                                      QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, Primaries"), 5.0,
                                      true, {targets(kPrimaries)}));
    // Rows 13 and 14 are missing because this standard has no H difference tolerances.
    addStandard(kJapanColor54, s, {{1, 1}, {2, 2}, {5, 6}, {6, 7}, {7, 20}, {10, 8}, {11, 9}});
}

void QualityStatistics::initDisplayQualityStandard()
{
    auto* s = new StandardCriteria;
    s->setName(translated(QT_TRANSLATE_NOOP("DataAnalysisView", "Display Quality")));
    s->addTolerance(1,
                    make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                                          QT_TRANSLATE_NOOP("DataAnalysisView", "Average %1E, all patches"),
                                          15.0, true, {}));
    addLowestAndHighestTenth(*s);
    addDeviations(*s);
    s->addTolerance(8,
                    make<DeltaETolerance>(QT_TRANSLATE_NOOP("DataAnalysisView", "All patches:"),
                                          QT_TRANSLATE_NOOP("DataAnalysisView", "Maximum %1E, all patches"),
                                          50.0, true, {}));
    s->addTolerance(13, lowestNinetyMaximum());
    // There is no row 2, as this standard has no paper tolerance. update still fills that row: it
    // gets id 0, for which computeStatistic answers "-".
    addStandard(kDisplayQuality, s, {{1, 1}, {5, 6}, {6, 7}, {7, 20}, {8, 21}, {9, 22}, {10, 8}, {11, 13}});
}

void QualityStatistics::selectDisplayStandard()
{
    m_current = m_standards.value(kDisplayQuality);
}

void QualityStatistics::selectPrinterQAStandard(int w)
{
    // A number outside these ranges, such as 6, 7, -1 or 15, leaves the current standard as it
    // was.
    if (w >= 0 && w <= 5)
        m_current = m_standards.value(kIdeAlliance);
    else if (w >= 8 && w <= 10)
        m_current = m_standards.value(kIso12647);
    else if (w == 11 || w == 12)
        m_current = m_standards.value(kJapanColor54);
    else if (w == 13)
        m_current = m_standards.value(kJapanColor1617Wedge13);
    else if (w == 14)
        m_current = m_standards.value(kJapanColor1617Wedge14);
}

int QualityStatistics::rowTolerance(int row) const
{
    // 0 means that the row has no tolerance under the current standard; real ids start at 1.
    return m_rowMaps.value(m_current).value(row, 0);
}

QString QualityStatistics::formatStatistic(double value, int count)
{
    // The field width shrinks as the integer part grows. 3.14159 has one digit before the point,
    // so "3.14" is padded on the right to 12 characters; 12.5 has two, so "12.50" is padded to 11.
    // The count in brackets follows.
    const QString shortest = QString::number(value, 'g', 6);
    const int dot = shortest.indexOf(QLatin1Char('.'));
    const int digits = dot < 0 ? shortest.size() : dot;
    QString text = QStringLiteral("%1 (%2)").arg(QString::number(value, 'f', 2), -(13 - digits)).arg(count);
    // QString::number always writes a point, so the switch to the system's decimal sign comes
    // last; the count contains no point that could be hit.
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

double QualityStatistics::columnMaximum(QAbstractItemModel* model, int column)
{
    // Starting at 0 makes an empty column give 0, and a column with only negative values as well.
    double maximum = 0.0;
    for (double v : MeanDataMapper::columnValues(model, column)) {
        if (v > maximum)
            maximum = v;
    }
    return maximum;
}

QString QualityStatistics::percentileStatistic(int id, Tolerance& t)
{
    // The threshold filter must be the last of the chain, since it is the filtered model itself
    // that is cast. A tolerance without one is logged and shown as "-".
    auto* m = qobject_cast<ThresholdProxyModel*>(t.getFilteredModel());
    if (!m) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("%1: internal error.").arg(id));
        return QStringLiteral("-");
    }
    // The filter still holds the cut of the previous run. Without the reset the new cut would be
    // taken from the rows that cut had left over.
    m->resetThreshold();
    const ThresholdProxyModel::Cut cut = m->cutAt(id == 12 ? 0.95 : 0.9);
    // The largest value of the lowest 95 % (id 12) or 90 % (id 13) is the value at the cut itself,
    // so no rows need filtering and the cut's position serves as the count.
    if (id == 12 || id == 13) {
        t.setValue(cut.value);
        return formatStatistic(t.getValue(), cut.position);
    }
    // From here the same cut splits the rows: 6 and 21 keep the lower part, 7 and 22 the upper
    // one. The columns must be read after this, as the threshold decides which rows m still has.
    if (id == 6 || id == 21)
        m->setThresholdBelow(cut.value);
    else
        m->setThresholdAbove(cut.value);
    const Column kept = columnOf(m, 2);
    // The deviation is only formatted and not stored in the tolerance; 21 and 22 are built without
    // a limit, so no verdict depends on it.
    if (id == 21 || id == 22)
        return formatStatistic(deviationOf(m, 2, kept.mean), kept.values.size());
    t.setValue(kept.mean);
    return formatStatistic(t.getValue(), kept.values.size());
}

QString QualityStatistics::primaryMeans(int id, Tolerance& t, QAbstractItemModel* model)
{
    const int column = columnOfId(id);
    double largest = 0.0;
    int count = 0;
    bool first = true;
    // The figure is the largest of the three ink means, not the largest single patch. If cyan
    // averages 2.1, magenta 3.4 and yellow 1.8, the result is 3.4, and the count is that of all
    // three inks together.
    for (const Cmyk& solid : {Cmyk{100, 0, 0, 0}, Cmyk{0, 100, 0, 0}, Cmyk{0, 0, 100, 0}}) {
        std::unique_ptr<QSortFilterProxyModel> proxy(targets({solid}));
        // The filter is only lent to the tolerance for this pass. The source model is set after it
        // joins the chain, and removeLastFilter must run before the unique_ptr deletes it at the
        // end of the loop body.
        t.addFilter(proxy.get());
        t.setSourceModel(model);
        const Column c = columnOf(t.getFilteredModel(), column);
        t.removeLastFilter();
        // The first mean is taken whatever its sign, so means that are all negative still give the
        // largest of them and not 0.
        if (first || c.mean > largest)
            largest = c.mean;
        first = false;
        count += c.values.size();
    }
    // Connects the chain again as it stands without the temporary filter, ready for later readers
    // of the tolerance.
    t.setSourceModel(model);
    t.setValue(largest);
    return formatStatistic(t.getValue(), count);
}

QString QualityStatistics::computeStatistic(int id, QAbstractItemModel* model)
{
    Tolerance* t = m_current ? m_current->getTolerance(id) : nullptr;
    if (!t || id < 1 || id > 22)
        return QStringLiteral("-");
    // Handled before the source model is set, because primaryMeans sets it itself for each ink.
    if (id == 10 || id == 18)
        return primaryMeans(id, *t, model);
    t->setSourceModel(model);
    QAbstractItemModel* m = t->getFilteredModel();
    const int column = columnOfId(id);
    switch (id) {
    case 6:
    case 7:
    case 12:
    case 13:
    case 21:
    case 22:
        return percentileStatistic(id, *t);
    case 8:
    case 9:
    case 11:
    case 17:
    case 19: {
        // The text is made from getValue(), so it shows the value the tolerance holds.
        // tolerancePassed passes no value on and relies on the one stored here.
        t->setValue(columnMaximum(m, column));
        return formatStatistic(t->getValue(), MeanDataMapper::columnValues(m, column).size());
    }
    case 20: {
        const Column c = columnOf(m, 2);
        t->setValue(deviationOf(m, 2, c.mean));
        return formatStatistic(t->getValue(), c.values.size());
    }
    // The remaining ids, such as 1, 2, 4, 5 and 16, are plain means over the rows their filters
    // leave.
    default: {
        const Column c = columnOf(m, column);
        t->setValue(c.mean);
        return formatStatistic(t->getValue(), c.values.size());
    }
    }
}

QString QualityStatistics::toleranceLabel(int id) const
{
    Tolerance* t = m_current ? m_current->getTolerance(id) : nullptr;
    return t ? t->getName() : QStringLiteral("<undefined>");
}

bool QualityStatistics::tolerancePassed(int id) const
{
    Tolerance* t = m_current ? m_current->getTolerance(id) : nullptr;
    // A missing tolerance or one without a limit counts as passed, so only a broken limit can fail
    // the report.
    return !t || !t->hasTolerance() || t->isPassed();
}

QString QualityStatistics::toleranceLimit(int id) const
{
    Tolerance* t = m_current ? m_current->getTolerance(id) : nullptr;
    if (!t)
        return translated(QT_TRANSLATE_NOOP("DataAnalysisView", "-error-"));
    if (!t->hasTolerance())
        return QStringLiteral("-");
    // Six significant digits without trailing zeros: 3.0 is shown as "3", and 1.5 as "1.5" or
    // "1,5" depending on the system.
    return QString::number(t->getTolerance(), 'g', 6)
        .replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QList<QualityStatistics::ResultRow> QualityStatistics::update(QAbstractItemModel* model)
{
    QList<ResultRow> rows;
    // Without a model the mean, the verdict and the highlight state of the previous run are kept.
    if (!model)
        return rows;
    // Taken over all rows, independent of the standard, and therefore set even when the check
    // below gives up.
    m_overallMean = columnOf(model, 2).mean;
    // Also catches a null current standard, so m_current can be used without a check in the loop
    // below.
    if (!m_rowMaps.contains(m_current)) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Internal error: current quality standard not found."));
        return rows;
    }
    m_overallPass = true;
    const QMap<int, int>& map = m_rowMaps.value(m_current);
    // Rows 2, 7 and 10 have no visibility widget and are always filled; 6, 9, 14 and 15 follow the
    // presence of 5, 8 and 13.
    auto filled = [&map](int row) {
        switch (row) {
        case 2:
        case 7:
        case 10:
            return true;
        case 6:
            return map.contains(5);
        case 9:
            return map.contains(8);
        case 14:
        case 15:
            return map.contains(13) && (row == 14 || map.contains(15));
        default:
            return map.contains(row);
        }
    };
    for (int row = 1; row <= 15; ++row) {
        if (!filled(row))
            continue;
        ResultRow r;
        r.row = row;
        r.id = map.value(row, 0);
        r.name = toleranceLabel(r.id);
        // Must come before the limit block: it stores the fresh value that tolerancePassed judges.
        // The other way round, the verdict would belong to the previous model.
        r.value = computeStatistic(r.id, model);
        if (row < 7 || row > 9) {
            Tolerance* t = m_current->getTolerance(r.id);
            r.limit = toleranceLimit(r.id);
            r.hasLimit = t && t->hasTolerance();
            r.passed = tolerancePassed(r.id);
            m_overallPass = m_overallPass && r.passed;
        }
        rows.append(r);
    }
    // Old marks are removed even when nothing new is coloured, so a change of standard leaves no
    // colours behind. Row 5, the mean of the lowest 90 %, decides whether the highest tenth is
    // marked.
    clearHighlights(model);
    m_lastHighlight = map.contains(5) ? highlightHighestTenPercent(model) : kNothingToHighlight;
    return rows;
}

void QualityStatistics::clearHighlights(QAbstractItemModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        // The marks are objects reached through column 0 and changed in place; rows without one
        // are skipped.
        if (auto* mark = model->data(model->index(row, 0), Qt::UserRole + 1).value<AnnotationData*>())
            mark->clear();
    }
}

QualityStatistics::Highlight QualityStatistics::highlightHighestTenPercent(QAbstractItemModel* model)
{
    ThresholdProxyModel& h = *m_highlightFilter;
    h.setSourceModel(model);
    // Undoes the cut of the previous call before the new one is computed, as the filter is kept
    // between calls.
    h.setThresholdAbove(0.0);
    const ThresholdProxyModel::Cut cut = h.cutAt(0.9);
    // The number of rows expected above the cut: with 100 rows and position 90 it is 10. If equal
    // values at the cut make the filter keep 12, the tenth is not clearly bounded and nothing is
    // coloured.
    const int e = cut.rows - cut.position;
    h.setThresholdAbove(cut.value);
    const int m = h.rowCount();
    auto* last = h.data(h.index(m - 1, 0), Qt::UserRole + 1).value<AnnotationData*>();
    if (m > e)
        return kTooManyTies;
    if (!last) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Model index not valid for row %1.").arg(m));
        return kNothingToHighlight;
    }
    // The last kept row is left out here because it gets red instead of yellow below. If only one
    // row is kept, the loop does nothing and that row is red.
    for (int row = 0; row < m - 1; ++row) {
        if (auto* mark = h.data(h.index(row, 0), Qt::UserRole + 1).value<AnnotationData*>())
            mark->setColor(Qt::yellow);
    }
    last->setColor(Qt::red);
    return kHighlighted;
}
