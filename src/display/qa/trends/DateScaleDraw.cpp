/*
 * Formats axis values as system-locale dates; the cast drops fractions, so 2.7 means two days.
 */
#include "display/qa/trends/DateScaleDraw.h"

#include <QLocale>
#include <qwt_text.h>

DateScaleDraw::DateScaleDraw(const QDate& base) : m_base(base) {}

QwtText DateScaleDraw::label(double value) const
{
    return QLocale::system().toString(m_base.addDays(qint64(value)), QLocale::ShortFormat);
}
