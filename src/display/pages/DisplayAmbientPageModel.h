#pragma once

#include <QObject>

class DisplayProfileOptionsInfo;
namespace KcCT {
class MeasuredColorValue;
}

// Keeps the room's illuminance, measured on the ambient-light page, in the display profile options.
class DisplayAmbientPageModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayAmbientPageModel(DisplayProfileOptionsInfo* options);

    // False, with the options left as they were, when the reading has no illuminance.
    bool processMeasurement(KcCT::MeasuredColorValue* value);
    int displayIndex() const;
    void pageShown() {}

private:
    DisplayProfileOptionsInfo* m_options;
};
