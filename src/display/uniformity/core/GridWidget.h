#pragma once

#include "display/uniformity/core/UniformityValueKind.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QWidget>

class GridWidgetItem;
class QGridLayout;

// A measured uniformity grid as tiles laid out like the screen: one framed tile per cell with the
// lines of the chosen value kinds, coloured by its result. It is built once; a change of anything it
// shows takes a new widget.
class GridWidget : public QWidget
{
public:
    GridWidget(QWidget* parent, const QList<DisplayUniformityInfo::Cell>* cells);
    ~GridWidget() override;

    void setValueKinds(const UniformityValueKinds& kinds) { m_valueKinds = kinds; }
    void setGreyLevel(int greyLevel) { m_greyLevel = greyLevel; }
    void setLuminanceThreshold(int percent) { m_luminanceThreshold = percent; }
    void setKelvinThreshold(int kelvin) { m_kelvinThreshold = kelvin; }
    void setUVThreshold(double threshold) { m_uvThreshold = threshold; }
    void build();

private:
    bool readReference(int referenceIndex);
    void addCell(GridWidgetItem& item, int row, int column);

    QGridLayout* m_layout;
    UniformityValueKinds m_valueKinds{UniformityLuminance, UniformityColorTemperature};
    const QList<DisplayUniformityInfo::Cell>* m_cells;
    int m_greyLevel = 0;
    int m_kelvinThreshold = -1;
    double m_uvThreshold = -1.0;
    int m_luminanceThreshold = -1;
    int m_referenceLuminance = -1;
    double m_referenceU = 0.0;
    double m_referenceV = 0.0;
    double m_referenceColorTemperature = -1.0;
};
