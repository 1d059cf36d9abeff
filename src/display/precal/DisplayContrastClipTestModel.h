#pragma once

#include "colour/Patch.h"
#include "display/precal/PreCalPageModel.h"

#include <QList>

class PreCalContrastModel;

// The first page of the chain: white and light grey three times each, and
// from the last pair whether the display still tells grey from white.
class DisplayContrastClipTestModel : public PreCalPageModel
{
    Q_OBJECT

public:
    DisplayContrastClipTestModel(DisplayProfileOptionsInfo* options, PreCalContrastModel* contrast);

    bool showsPage() const override;
    void onPageShown() override { m_index = 0; }
    QColor currentPatchColor() const override;
    Reading addMeasurement(const KcCT::MeasuredColorValue& value) override;
    bool result() const { return m_result; }
    PreCalContrastModel* preCalModel() const { return m_contrast; }

signals:
    void sgClipTestComplete();

private:
    void finishTest();

    PreCalContrastModel* m_contrast;
    QList<KcCT::Patch> m_patches;
    int m_index = 0;
    bool m_result = false;
};
