#pragma once

#include "colour/Patch.h"
#include "display/precal/PreCalPageModel.h"

#include <QList>

class PreCalContrastModel;

// White and light grey measured in turn while the user turns the contrast
// control; after each grey the contrast indicator.
class DisplayMeasurePreCalContrastModel : public PreCalPageModel
{
    Q_OBJECT

public:
    DisplayMeasurePreCalContrastModel(DisplayProfileOptionsInfo* options, PreCalContrastModel* contrast);

    bool showsPage() const override;
    void onPageShown() override;
    QColor currentPatchColor() const override;
    Reading addMeasurement(const KcCT::MeasuredColorValue& value) override;
    PreCalContrastModel* preCalModel() const { return m_contrast; }

signals:
    void sgUpdateContrastIndicator(double value);

private:
    PreCalContrastModel* m_contrast;
    QList<KcCT::Patch> m_patches;
    int m_index = 0;
};
