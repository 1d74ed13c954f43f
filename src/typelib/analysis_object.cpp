// Keldrin2016.KLInterface: the path analysis for other programs.
#include "platform/windows/com_dispatch.h"
#include "typelib/dual_object.h"
#include "typelib/objects.h"

namespace keldrin {
namespace {

// Keeps no state of its own: task, path count and analysis all go to the AddIn, which must outlive
// this object and is shared by each object made from it.
class AnalysisObject final : public DualObject<_KLInterface> {
public:
    explicit AnalysisObject(AddIn& add_in) : add_in_(add_in) {}

    STDMETHODIMP put_MilestoneTask(IDispatch* task) override {
        return AtBoundary([&] { add_in_.SetMilestoneTask(ComDispatch::Wrap(task)); });
    }

    STDMETHODIMP put_NumPaths(short count) override {
        return AtBoundary([&] { add_in_.SetNumPaths(count); });
    }

    STDMETHODIMP IdentifyPaths(VARIANT* result) override {
        return AtBoundary([&] {
            // Makes the result a valid empty VARIANT before the analysis can fail; nothing is
            // written to it afterwards.
            VariantInit(&Required(result));
            add_in_.IdentifyPaths();
        });
    }

private:
    AddIn& add_in_;
};

}  // namespace

ComPtr<IDispatch> NewAnalysisObject(AddIn& add_in) {
    return MakeComObject<AnalysisObject>(add_in);
}

}  // namespace keldrin
