#pragma once

#include "KcStatus.h"
#include "core/Diagnostics.h"
#include "core/Error.h"

#include <exception>
#include <new>
#include <type_traits>

namespace quarzel::core {

inline void writeStatus(int* status, int value) noexcept
{
    if (status) {
        *status = value;
    }
}

namespace detail {

inline void refuse(const char* call, int* status, int value, const char* text) noexcept
{
    reportRefusal(call, value, text);
    writeStatus(status, value);
}

} // namespace detail

// Runs the body of a C entry point: the status is always written (0 on
// success) and no exception leaves, so nothing throws across the C boundary.
// A refusal answers `failure`. A shim resolves its handles inside the body,
// so a bad one becomes PR_INVALID_HANDLE with one warning:
//
//     KcColorRef KcColorCopy(KcColorRef c, int* status)
//     {
//         return guardedCall("KcColorCopy", status, KcColorRef(nullptr), [&] {
//             return toHandle<KcColorRef>(resolve<Color>(c, "colour").copy().detach());
//         });
//     }
template <class Result, class Body>
Result guardedCall(const char* call, int* status, Result failure, Body&& body) noexcept
{
    try {
        Result result = body();
        writeStatus(status, PR_SUCCESS);
        return result;
    } catch (const Error& e) {
        detail::refuse(call, status, e.status(), e.what());
    } catch (const std::bad_alloc&) {
        detail::refuse(call, status, PR_MEM_ALLOC_ERROR, "out of memory");
    } catch (const std::exception& e) {
        detail::refuse(call, status, PR_UNEXPECTED_EXCEPTION, e.what());
    } catch (...) {
        detail::refuse(call, status, PR_UNEXPECTED_EXCEPTION, "unknown exception");
    }
    return failure;
}

template <class Body> void guardedCall(const char* call, int* status, Body&& body) noexcept
{
    guardedCall(call, status, 0, [&] {
        body();
        return 0;
    });
}

} // namespace quarzel::core
