#pragma once

// lcms2's CGATS reader turns numbers into text and back through the C
// library, so under a German locale "90.67" reads as 90: a test reads such
// files in the C locale.

#include <clocale>
#include <locale.h>

namespace support {

// The C locale for the numbers of this thread while it lives.
class CNumericLocale
{
public:
    CNumericLocale() : m_c(newlocale(LC_NUMERIC_MASK, "C", nullptr)), m_before(m_c ? uselocale(m_c) : nullptr)
    {
    }
    ~CNumericLocale()
    {
        if (m_c) {
            uselocale(m_before);
            freelocale(m_c);
        }
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_before;
};

} // namespace support
