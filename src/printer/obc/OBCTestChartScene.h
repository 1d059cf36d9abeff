#pragma once

#include "colour/Patch.h"

#include <QGraphicsScene>
#include <QString>
#include <array>

class PatchWithLabel;
class PixmapItem;

// The column of a grey patch and of a choice: 0 N8, 1 N6.5, 2 N5, 3 N3.5.
using OBCColumnIndex = int;

// The on-screen brightener grey chart with the row letter inside each patch:
// 4 columns of 19 greys lettered A to S, a mark on the chosen patch of each
// column, and a message over the chart while it is missing or computed.
class OBCTestChartScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 19;

    explicit OBCTestChartScene(QObject* parent);

    // state: -1 not generated, 0 being computed, 1 generated. The caller
    // clears the scene and sets its rectangle first.
    virtual void drawChart(const KcCT::PatchList_t& grayPatches, int state);
    virtual void createSelectors(int columnWidth, int rowHeight);
    virtual void showNotGenerated(int width, int height);
    virtual void showGenerating(int width, int height);
    virtual void moveSelector(PatchWithLabel* item, OBCColumnIndex column);
    virtual void showMessage(int x, int y, int width, int height, const QString& text);

    bool selectLetter(const QString& letter, OBCColumnIndex column);
    QString selectedLetter(OBCColumnIndex column) const { return selectedLetters[std::size_t(column)]; }
    PixmapItem* selector(OBCColumnIndex column) const { return selectors[std::size_t(column)]; }

signals:
    void sgGrayPatchLetterClicked(const QString& letter, OBCColumnIndex column);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(int width, int height);
    // The patches at x = left + c (w + 3), y = 30 + r h; labels hidden when asked.
    void drawPatches(const KcCT::PatchList_t& grayPatches, int left, int columnWidth, int rowHeight,
                     bool labels);
    void finishState(int state, int width, int height, int columnWidth, int rowHeight);

private:
    PixmapItem* createSelector(const QPixmap& pixmap);
    static QColor patchColor(const KcCT::PatchList_t& grayPatches, int index);

    std::array<PixmapItem*, kColumns> selectors{};
    std::array<QString, kColumns> selectedLetters;
};
