#pragma once

#include "colour/Patch.h"
#include "printer/measurepages/PatchGridScene.h"

#include <QRect>
#include <QVector>

#include <functional>

class DataAnalysisModel;
class QAbstractItemModel;

// The patch grid of the data compare page: one compare item per row of the detail table, laid out by
// chart position or in a plain grid, the row under the mouse reported, and the annotation rings
// refreshed when the page's marks change.
class DataComparePatchGrid : public PatchGridScene
{
    Q_OBJECT

public:
    enum Layout
    {
        kChartPages = 0,
        kChartOnePage = 1,
        kRows = 2,
        kColumns = 3
    };
    static constexpr int kPatchSize = 25;

    explicit DataComparePatchGrid(QObject* parent = nullptr);

    // patches holds one patch per model row, in row order; bounds gets the width and height drawn.
    void drawPatches(const QList<KcCT::Patch*>& patches, QAbstractItemModel* model,
                     DataAnalysisModel* dataAnalysisModel, int columns, int layout, int value,
                     QRectF& bounds);
    static bool computePageRects(const QList<KcCT::Patch*>& patches, QVector<QRect>& pageRects,
                                 bool singlePage);
    // In print QA the one-page chart layout places row m where the QA reference chart has its m-th
    // patch; the source gives those patches (none: the rows' own places).
    using PositionSource = std::function<QList<KcCT::Patch*>()>;
    void setQAReferencePositions(PositionSource source) { m_qaPositions = std::move(source); }

signals:
    void sgPatchMouseHover(const QAbstractItemModel* model, int row);
    void sgPatchMouseExit();

public slots:
    void onModelAnnotationsChanged();

protected:
    bool event(QEvent* event) override;
    virtual void handleMouseMove(QGraphicsSceneMouseEvent* event);

private:
    QList<KcCT::Patch*> positionsFor(const QList<KcCT::Patch*>& patches, int layout, int rows) const;

    PositionSource m_qaPositions;
};
