/* The public headers promise plain C; this file is compiled as C to hold them
 * to it, and makes one colour and one string through them. */
#include "Quarzel.h"

int quarzelHeadersFromC(void)
{
    static const double lab[3] = {50.0, 0.0, 0.0};
    static const KcUniChar name[] = {'R', 'o', 'w', 0};
    int status = -1;
    int count = 0;
    KcColorRef colour = KcColorCreate(lab, 3, kKcColorSpaceLab, 0, &status);
    KcUniStringRef text = KcUniStringCreate(name);
    if (!text || !KcColorSpaceCoordinateCount(kKcColorSpaceLab, &count) || count != 3) {
        status = PR_FAILURE;
    }
    KcUniStringRelease(text);
    KcColorRelease(colour);
    return status;
}
