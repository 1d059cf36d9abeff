// C entry points for reading device links.
#include "KcLinkRead.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "link/LinkReader.h"

using namespace quarzel::core;
using quarzel::link::LinkReader;

namespace {

LinkReader& linkOf(KcLinkRef link)
{
    return resolve<LinkReader>(link, "link");
}

} // namespace

extern "C" {

// The caller owns the returned link and ends its use with KcLinkClose, after which pointers
// obtained from the link must no longer be read.
KcLinkRef KcLinkOpen(KcUniStringRef path, int* status)
{
    return guardedCall("KcLinkOpen", status, KcLinkRef(nullptr), [&] {
        return toHandle<KcLinkRef>(LinkReader::open(resolve<UniString>(path, "path").toQString()).detach());
    });
}

void KcLinkClose(KcLinkRef link, int* status)
{
    // There is no early return for null as in KcLinkProfileParamsRelease; the handle goes to
    // resolve, and errors are reported through status.
    guardedCall("KcLinkClose", status, [&] { linkOf(link).release(); });
}

int KcGetLinkInputColorSpace(KcLinkRef link, int* status)
{
    return guardedCall("KcGetLinkInputColorSpace", status, int(kKcColorSpaceUnknown),
                       [&] { return linkOf(link).inputColorSpace(); });
}

int KcGetLinkOutputColorSpace(KcLinkRef link, int* status)
{
    return guardedCall("KcGetLinkOutputColorSpace", status, int(kKcColorSpaceUnknown),
                       [&] { return linkOf(link).outputColorSpace(); });
}

// Gives the caller a pointer into the curve's vector, not a copy, so it must not be freed. The
// curve is fetched before either output is written, so a failure leaves both as they were.
bool KcGetLinkInputCurve(KcLinkRef link, const double** values, int* count, int* status)
{
    return guardedCall("KcGetLinkInputCurve", status, false, [&] {
        requirePointer(values, "values");
        requirePointer(count, "count");
        const std::vector<double>& curve = linkOf(link).inputCurve();
        *values = curve.data();
        *count = int(curve.size());
        return true;
    });
}

bool KcGetLinkRenderedDataWithOutputCurve(KcLinkRef link, const double** values, int* count, int* gridPoints,
                                          int flag, int* status)
{
    return guardedCall("KcGetLinkRenderedDataWithOutputCurve", status, false, [&] {
        requirePointer(values, "values");
        requirePointer(count, "count");
        requirePointer(gridPoints, "gridPoints");
        // The flag is checked before the link is resolved, so a value other than 1 fails without
        // any table being requested.
        if (flag != 1)
            fail(PR_BAD_PARAMETER, "the rendered table is only made with its output curves (flag 1)");
        LinkReader& reader = linkOf(link);
        // Bound by reference, as the table's own storage is handed out below; the caller reads it
        // only while the link is open. The count is the number of doubles in the whole table,
        // whereas gridPoints is worked out from the number of input channels and not from the
        // table's size.
        const std::vector<double>& table = reader.renderedTable();
        *values = table.data();
        *count = int(table.size());
        *gridPoints = LinkReader::gridPointsFor(reader.inputChannels());
        return true;
    });
}

} // extern "C"
