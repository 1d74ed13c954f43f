/*
 * Creates a COM object from its ProgID and hands it out wrapped as an ObjectRef, either fresh or
 * after loading a file into it through IPersistFile. Both routes share CreateInstance, and
 * failures leave as an Error that names the ProgID or the path.
 */
#include "platform/windows/com_automation.h"

#include "platform/windows/com_dispatch.h"
#include "platform/windows/com_error.h"
#include "platform/windows/ole_values.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

template <class Interface>
ComPtr<Interface> CreateInstance(std::string_view prog_id) {
    CLSID clsid{};
    ComPtr<Interface> object;
    HRESULT result = CLSIDFromProgID(Widen(prog_id).c_str(), &clsid);
    // One result serves both steps, so an unregistered ProgID and a server that fails to start
    // reach the same error below.
    if (SUCCEEDED(result)) {
        result = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_PPV_ARGS(&object));
    }
    if (FAILED(result)) {
        throw Error(
            errors::kCannotCreateObject,
            "Cannot create the object " + std::string(prog_id) + ": " + SystemMessage(result));
    }
    return object;
}

// The words of an object that says that it describes its failures, else the system's.
std::string DescriptionOfLoadFailure(const ComPtr<IPersistFile>& document, HRESULT failure) {
    ComPtr<ISupportErrorInfo> support;
    ComPtr<IErrorInfo> info;
    Bstr description;
    // The thread's error object may be left over from an earlier call, so it is read only when the
    // document vouches for IPersistFile. GetErrorInfo answers S_FALSE, also a success code, when
    // there is none; hence the comparison with S_OK.
    if (SUCCEEDED(document.As(&support)) &&
        support->InterfaceSupportsErrorInfo(IID_IPersistFile) == S_OK &&
        GetErrorInfo(0, &info) == S_OK && SUCCEEDED(info->GetDescription(description.Out()))) {
        return description.Text();
    }
    return SystemMessage(failure);
}

}  // namespace

ObjectRef ComAutomation::Create(std::string_view prog_id) {
    // The temporary pointer lives to the end of the statement, by which time the wrapper holds its
    // own reference.
    return ComDispatch::Wrap(CreateInstance<IDispatch>(prog_id).Get());
}

ObjectRef ComAutomation::OpenDocument(std::string_view path, std::string_view prog_id) {
    const auto document = CreateInstance<IPersistFile>(prog_id);
    const HRESULT result = document->Load(Widen(path).c_str(), STGM_READ);
    if (FAILED(result)) {
        // Fetched before any further COM call could replace the thread's error object.
        const std::string reason = DescriptionOfLoadFailure(document, result);
        throw Error(ErrorOf(result).Number(), "Cannot open " + std::string(path) + ": " + reason);
    }
    ComPtr<IDispatch> object;
    // Loading went through IPersistFile; calling members needs the same object's IDispatch, and
    // one without it fails here.
    Check(document.As(&object));
    return ComDispatch::Wrap(object.Get());
}

}  // namespace keldrin
