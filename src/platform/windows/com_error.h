// Failures in both directions: an HRESULT or EXCEPINFO becomes an Error on the way in, and an
// exception becomes an HRESULT with a description on the way out.
#pragma once

#include <windows.h>

#include <source_location>
#include <string>
#include <type_traits>

#include "platform/error.h"

namespace keldrin {

// The system's words for an HRESULT or a Win32 error code.
std::string SystemMessage(DWORD code);

// Automation's own codes get their customary run-time error numbers.
Error ErrorOf(HRESULT failure, std::source_location where = std::source_location::current());

// Throws ErrorOf a failure.
void Check(HRESULT result, std::source_location where = std::source_location::current());

// What a member raised, filled in by IDispatch::Invoke.
struct ExceptionInfo : EXCEPINFO {
    ExceptionInfo() : EXCEPINFO{} {}
    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;
    ~ExceptionInfo();

    Error ToError(std::source_location where = std::source_location::current());
};

// Describes the exception in flight as the thread's error object, and in `exception` when there is
// one. Answers its HRESULT. Call it only inside a catch block.
HRESULT DescribeCurrentError(EXCEPINFO* exception = nullptr) noexcept;

// Describes a failure as the thread's error object. Answers `result` as it is.
HRESULT Described(HRESULT result);

// Runs the body of a COM method, which no exception may leave. The body may answer an HRESULT, for
// the codes that COM's protocols want unchanged.
template <class Body>
HRESULT AtBoundary(const Body& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return Described(body());
        }
    } catch (...) {
        return DescribeCurrentError();
    }
}

// What a caller's pointer points to. Throws E_POINTER when it is null.
template <class Value>
Value& Required(Value* pointer, std::source_location where = std::source_location::current()) {
    if (!pointer) throw ErrorOf(E_POINTER, where);
    return *pointer;
}

}  // namespace keldrin
