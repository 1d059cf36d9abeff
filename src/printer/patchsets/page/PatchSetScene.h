#pragma once

#include <QGraphicsScene>
#include <QString>

class PatchSetModel;
class QWidget;

// The strip of a patch group under the image of the patch-set page: the group laid out column by
// column, each patch a square of kCell scene units.
class PatchSetScene : public QGraphicsScene
{
public:
    static constexpr int kCell = 3000;

    explicit PatchSetScene(QObject* parent = nullptr);

    void setModel(PatchSetModel* model) { m_model = model; }
    void setView(QWidget* view) { m_view = view; }
    // Fills columns of patchesPerColumn from top to bottom, left to right. An empty group leaves the
    // scene as it was; a patch without a target colour ends the strip there, with a logged error.
    void drawPatchesByColumn(const QString& group, int patchesPerColumn);

private:
    PatchSetModel* m_model = nullptr;
    QWidget* m_view = nullptr;
};
