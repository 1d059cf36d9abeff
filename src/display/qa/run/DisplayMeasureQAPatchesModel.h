#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QObject>
#include <QString>

class DisplayQAReferenceInfo;
namespace KcCT {
class MeasuredColorValue;
}

// The loop behind the full-screen QA patch page: the reference patches one after the other, each
// emissive reading stored on its patch, the remaining time, and at the end every reading converted
// to L*a*b* D50 through the active profile's luminance and chromatic-adaptation tags. Only a run
// whose every patch converted fills the record's measured patches.
class DisplayMeasureQAPatchesModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayMeasureQAPatchesModel(DisplayQAReferenceInfo* record);

    int displayIndex() const;
    QColor nextPatchColor() const;
    // True while another patch follows; false after the last one, which has been converted then.
    bool storeMeasurement(const KcCT::MeasuredColorValue& value);
    // Whether the last finished run's readings all became L*a*b* D50.
    bool conversionSucceeded() const { return m_converted; }
    // The remaining-time text after `measured` of `count` patches, with the run's estimate.
    static QString remainingTimeText(int estimatedMs, int measured, int count);
    // The diagnostic table of reference and measured values that a finished run logs.
    QString qaLogText() const;

public slots:
    void onPageShown();

signals:
    // Emitted by the page on the model's behalf when a run ends.
    void sgMeasurementsDone(bool success);
    void sgStatusMessage(const QString& message);

private:
    bool convertPatches();
    bool readProfileTags();

    DisplayQAReferenceInfo* m_record;
    KcCT::PatchList_t m_patches;
    int m_estimatedMs = 0;
    int m_patchCount = 0;
    int m_measuredCount = 0;
    int m_currentIndex = 0;
    bool m_converted = false;
};
