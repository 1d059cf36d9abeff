#pragma once

#include <QDate>
#include <qwt_scale_draw.h>

// Labels the trend plot's date axis: axis value v is the base date plus v whole days.
class DateScaleDraw : public QwtScaleDraw
{
public:
    explicit DateScaleDraw(const QDate& base);

    QwtText label(double value) const override;

private:
    QDate m_base;
};
