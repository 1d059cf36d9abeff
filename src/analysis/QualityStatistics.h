#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QAbstractItemModel;
class StandardCriteria;
class ThresholdProxyModel;

// The statistics of the quality standards over a measurement detail table (column 2 the colour
// difference, column 3 the hue difference, column 0 the patch and its mark): the standards with their
// tolerances and row filters, which standard a control wedge asks for, each statistic with its patch
// subset, percentile, tie and rounding rules, the result rows and the overall pass, and the marking of
// the highest tenth of the colour differences. Missing values take part in no statistic.
class QualityStatistics : public QObject
{
    Q_OBJECT

public:
    enum Standard
    {
        kIdeAlliance,
        kIso12647,
        kJapanColor54,
        kJapanColor1617Wedge13,
        kJapanColor1617Wedge14,
        kDisplayQuality
    };

    // One filled result row of the page: its tolerance, texts and pass.
    struct ResultRow
    {
        int row = 0;
        int id = 0;
        QString name;
        QString value;
        QString limit;
        bool hasLimit = false;
        bool passed = true;
    };

    enum Highlight
    {
        kHighlighted,
        kTooManyTies,
        kNothingToHighlight
    };

    QualityStatistics();
    ~QualityStatistics() override;

    void initIso12647Standard(int type);
    void initJapanColor1617Standard(int wedgeType);
    void initJapanColor54Standard();
    void initDisplayQualityStandard();

    void selectDisplayStandard();
    // The standard of the control wedge type; types without one leave the choice as it is.
    void selectPrinterQAStandard(int wedgeType);
    StandardCriteria* currentStandard() const { return m_current; }
    StandardCriteria* standard(Standard kind) const;
    // The tolerance id of a result row of the current standard; 0 when the row is not used.
    int rowTolerance(int row) const;

    QString computeStatistic(int id, QAbstractItemModel* model);
    static QString formatStatistic(double value, int count);
    static double columnMaximum(QAbstractItemModel* model, int column);
    QString toleranceLabel(int id) const;
    bool tolerancePassed(int id) const;
    QString toleranceLimit(int id) const;

    // Every result row the current standard fills, in row order, with the overall pass; empty when
    // the current standard is unknown.
    QList<ResultRow> update(QAbstractItemModel* model);
    bool overallPass() const { return m_overallPass; }
    double overallMeanDeltaE() const { return m_overallMean; }
    // What the last update's marking of the highest tenth came to.
    Highlight lastHighlight() const { return m_lastHighlight; }

    static void clearHighlights(QAbstractItemModel* model);
    Highlight highlightHighestTenPercent(QAbstractItemModel* model);

private:
    void addStandard(Standard kind, StandardCriteria* criteria, const QMap<int, int>& rows);
    QString percentileStatistic(int id, class Tolerance& tolerance);
    QString primaryMeans(int id, Tolerance& tolerance, QAbstractItemModel* model);

    QMap<Standard, StandardCriteria*> m_standards;
    QMap<StandardCriteria*, QMap<int, int>> m_rowMaps;
    StandardCriteria* m_current = nullptr;
    ThresholdProxyModel* m_highlightFilter;
    double m_overallMean = 0.0;
    bool m_overallPass = true;
    Highlight m_lastHighlight = kNothingToHighlight;
};
