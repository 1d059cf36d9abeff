#pragma once

#include <QColor>
#include <QObject>

class DisplayProfileOptionsInfo;
namespace KcCT {
class MeasuredColorValue;
}

// What a page of the manual pre-calibration chain asks of its model: whether
// the page is wanted, the patch to show next, and what a reading does.
class PreCalPageModel : public QObject
{
    Q_OBJECT

public:
    enum class Reading
    {
        Continue, // measure the next patch
        Finished, // the page has what it needs and moves on by itself
        Unusable  // the reading holds nothing the page can use
    };

    explicit PreCalPageModel(DisplayProfileOptionsInfo* options) : m_options(options) {}

    virtual bool showsPage() const = 0;
    // Whether the page measures at all.
    virtual bool measures() const { return true; }
    virtual void onPageShown() {}
    virtual QColor currentPatchColor() const { return Qt::black; }
    virtual Reading addMeasurement(const KcCT::MeasuredColorValue&) { return Reading::Finished; }
    // The page is being left: a reading still arriving changes nothing.
    virtual void stop() {}
    DisplayProfileOptionsInfo* options() const { return m_options; }

signals:
    void sgEnableNextButton(bool enable);

private:
    DisplayProfileOptionsInfo* m_options;
};
