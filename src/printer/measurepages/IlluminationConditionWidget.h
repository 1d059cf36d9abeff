#pragma once

#include "colour/MeasuredColorValue.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class IlluminationConditionWidget;
}

// The measurement condition of the data on a page: a label when the data has one condition, a
// combo box to choose from when it has several, and below it an optional warning that two data
// sets differ, with a label and value row for each.
class IlluminationConditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IlluminationConditionWidget(QWidget* parent = nullptr);
    ~IlluminationConditionWidget() override;

    // Replaces the conditions offered; the selection is kept.
    void setMeasurementConditions(const QList<KcCT::eIlluminationMode>& conditions);
    // Shows "?" alone; conditions, selection and texts are kept.
    void showUnknown();
    KcCT::eIlluminationMode selection() const { return m_selection; }

signals:
    void sgActiveIllumination(KcCT::eIlluminationMode imode);

public slots:
    void setMeasurementConditionSelection(KcCT::eIlluminationMode iMode);
    void setWarning(const QString& message, const QString& labelA, const QString& valueA,
                    const QString& labelB, const QString& valueB);
    void clearWarning();
    void onUpdateWidget();

private slots:
    void on__dualConditionCbx_activated(int index);

private:
    QString longName(int condition, const QString& missing) const;
    void selectItemOf(KcCT::eIlluminationMode mode);

    Ui::IlluminationConditionWidget* m_form;
    QString m_message;
    QString m_labelA;
    QString m_valueA;
    QString m_labelB;
    QString m_valueB;
    QList<KcCT::eIlluminationMode> m_conditions;
    KcCT::eIlluminationMode m_selection = KcCT::kIlluminationUnknown;
    QMap<int, QString> m_names;
};
