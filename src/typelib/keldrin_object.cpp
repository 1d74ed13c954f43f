// Keldrin2016.Keldrin: opens the add-in's windows.
#include "typelib/dual_object.h"
#include "typelib/objects.h"

namespace keldrin {
namespace {

class KeldrinObject final : public DualObject<_Keldrin> {
public:
    explicit KeldrinObject(AddIn& add_in) : add_in_(add_in) {}

    // Until something is assigned the caller gets null.
    STDMETHODIMP get_AppInstance(IDispatch** object) override {
        return AtBoundary([&] { AppInstance.CopyTo(&Required(object)); });
    }

    // Assignment with or without Set ends in the same store.
    STDMETHODIMP put_AppInstance(IDispatch* object) override { return putref_AppInstance(object); }

    // Replaces the object held before; null just lets go of it.
    STDMETHODIMP putref_AppInstance(IDispatch* object) override {
        AppInstance = object;
        return S_OK;
    }

    // What the add-in throws must not cross into COM, so AtBoundary turns it into a failure code.
    STDMETHODIMP Show() override {
        return AtBoundary([&] { add_in_.Show(); });
    }

private:
    AddIn& add_in_;
    ComPtr<IDispatch> AppInstance;  // only kept for the caller
};

}  // namespace

ComPtr<IDispatch> NewKeldrinObject(AddIn& add_in) {
    return MakeComObject<KeldrinObject>(add_in);
}

}  // namespace keldrin
