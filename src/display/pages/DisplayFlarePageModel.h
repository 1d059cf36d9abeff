#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;
namespace KcCT {
class MeasuredColorValue;
}

// One flare run: five readings of the screen taken from a distance are
// stored, a sixth closes the run and hands the five, with the room's
// illuminance, to the engine's display-profile object and the measurement
// record. The model owns the readings of a run until it is handed over or
// abandoned.
class DisplayFlarePageModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kReadings = 5;

    DisplayFlarePageModel(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurementInfo);
    ~DisplayFlarePageModel() override;

    // True when the page shall take another reading; false when the run ended, successfully or
    // not (failed() tells which).
    bool processMeasurement(KcCT::MeasuredColorValue* value);
    int displayIndex() const;
    // Starts a new run; the readings of an abandoned one are freed.
    void reset();
    int count() const { return m_count; }
    bool failed() const { return !m_error.isEmpty(); }
    const QString& errorText() const { return m_error; }

signals:
    void sgFlareMeasurementCompleted(bool success);
    void sgMeasureInProgress(int index, int total);

private:
    bool handOver();

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurementInfo;
    QVector<KcCT::MeasuredColorValue*> m_flareMeasurements;
    int m_count = 0;
    QString m_error;
};
