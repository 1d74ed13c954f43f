/*
 * Translates failures between COM and Error. Inbound, Check and ExceptionInfo turn an HRESULT or a
 * raised exception into an Error through ErrorOf, which prefers the table of known codes, then the
 * run-time number inside the code, then the code itself. Outbound, DescribeCurrentError and
 * Described turn an Error or a failed result into an HRESULT plus the thread's error object. A
 * negative error number is itself an HRESULT and passes through unchanged.
 */
#include "platform/windows/com_error.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/windows/module.h"
#include "platform/windows/ole_values.h"
#include "platform/windows/scoped.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

struct KnownFailure {
    HRESULT code;
    std::int32_t number;
    const char* description;
};

constexpr auto kKnownFailures = std::to_array<KnownFailure>({
    {E_INVALIDARG, errors::kInvalidArgument, "Invalid procedure call or argument"},
    {DISP_E_OVERFLOW, errors::kOverflow, "Overflow"},
    {E_OUTOFMEMORY, errors::kOutOfMemory, "Out of memory"},
    {DISP_E_BADINDEX, errors::kOutOfRange, "Subscript out of range"},
    {DISP_E_TYPEMISMATCH, errors::kTypeMismatch, "Type mismatch"},
    {DISP_E_MEMBERNOTFOUND, errors::kUnknownMember,
     "Object doesn't support this property or method"},
    {DISP_E_PARAMNOTFOUND, errors::kUnknownArgument, "Named argument not found"},
    {DISP_E_PARAMNOTOPTIONAL, errors::kArgumentNotOptional, "Argument not optional"},
    {DISP_E_BADPARAMCOUNT, errors::kWrongArgumentCount, "Wrong number of arguments"},
    {E_POINTER, E_POINTER, "Invalid pointer"},
});

// A run-time error number travels as an HRESULT of the control facility.
HRESULT HResultOf(std::int32_t number) {
    // 13 becomes 0x800A000D, from which ErrorOf recovers 13.
    return number < 0 ? number : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, LOWORD(number));
}

// The module's file name without its extension.
std::string ErrorSource() {
    const std::string path = ModulePath();
    // Without a backslash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string name = path.substr(path.rfind('\\') + 1);
    return name.substr(0, name.rfind('.'));
}

void SetThreadError(const Bstr& source, const Bstr& description) {
    ComPtr<ICreateErrorInfo> draft;
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(CreateErrorInfo(&draft))) {
        draft->SetSource(source.Get());
        draft->SetDescription(description.Get());
        draft.As(&info);
    }
    // If no draft could be made, info is null and this clears the error object, so that the caller
    // does not read an older failure's words.
    SetErrorInfo(0, info.Get());
}

}  // namespace

std::string SystemMessage(DWORD code) {
    std::array<wchar_t, 512> buffer{};
    // Inserts are ignored because no arguments are supplied for them. On failure the buffer stays
    // zeroed and the text empty, which leads to the hexadecimal form below.
    FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, code, 0, buffer.data(), buffer.size(), nullptr);
    std::string message = Narrow(buffer.data());
    // Callers build the message into longer sentences, so its final full stop goes. A message of
    // nothing but these characters becomes empty.
    message.erase(message.find_last_not_of(". \r\n") + 1);
    if (!message.empty()) return message;

    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "0x%08lX", code);
    return std::string("Automation error ") + number.data();
}

Error ErrorOf(HRESULT failure, std::source_location where) {
    const auto known = std::ranges::find(kKnownFailures, failure, &KnownFailure::code);
    if (known != kKnownFailures.end()) return {known->number, known->description, where};
    // 0x800A03EC, of the control facility, gives 1004; a code of another facility keeps its full
    // negative value.
    const bool is_run_time_error = HRESULT_FACILITY(failure) == FACILITY_CONTROL;
    return {is_run_time_error ? HRESULT_CODE(failure) : failure, SystemMessage(failure), where};
}

void Check(HRESULT result, std::source_location where) {
    if (FAILED(result)) throw ErrorOf(result, where);
}

ExceptionInfo::~ExceptionInfo() {
    // The caller of Invoke owns these strings; freeing a null one does nothing.
    SysFreeString(bstrSource);
    SysFreeString(bstrDescription);
    SysFreeString(bstrHelpFile);
}

Error ExceptionInfo::ToError(std::source_location where) {
    // A callee may put off filling in the details until asked, so this comes before any field is
    // read. Clearing the pointer first keeps a second ToError from asking again.
    if (const auto fill_in = std::exchange(pfnDeferredFillIn, nullptr)) fill_in(this);
    // A callee sets either wCode, a plain error number, or scode, an HRESULT. With neither, the
    // general exception code stands in.
    const Error plain = ErrorOf(wCode ? HResultOf(wCode) : scode ? scode : DISP_E_EXCEPTION);
    const std::string description = FromBstr(bstrDescription);
    return {plain.Number(), description.empty() ? plain.Description() : description, where};
}

HRESULT Described(HRESULT result) {
    // This code stands for a failure that has been described already.
    if (FAILED(result) && result != DISP_E_EXCEPTION) {
        SetThreadError(Bstr(ErrorSource()), Bstr(ErrorOf(result).Description()));
    }
    return result;
}

HRESULT DescribeCurrentError(EXCEPINFO* exception) noexcept {
    // Set first, so that the caller finds a valid failure with null strings even if building the
    // description throws.
    if (exception) *exception = {.scode = E_OUTOFMEMORY};
    try {
        const Error error = CurrentError();
        const HRESULT result = HResultOf(error.Number());
        Bstr source(ErrorSource());
        Bstr description(error.Description());
        // Before the strings are detached below, which leaves them empty here and makes the caller
        // of Invoke their owner.
        SetThreadError(source, description);
        if (exception) {
            *exception = {.bstrSource = source.Detach(),
                          .bstrDescription = description.Detach(),
                          .scode = result};
        }
        return result;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace keldrin
