#pragma once

#include <QStyledItemDelegate>

// Shows every cell of the detail table as a number with three significant digits in the view's
// locale: 52.345 as 52.3, 999.9 as 1e+03, the missing value as -1e+04.
class MeasurementDetailDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
