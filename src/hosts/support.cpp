#include "hosts/support.h"

#include "common/feedback.h"
#include "common/product.h"
#include "platform/late_bound.h"

namespace keldrin {
namespace {

// The component, told which product is speaking.
LateBound CreateSupport(Automation& automation) {
    LateBound support(automation.Create(product::kSupportProgId), "Support");
    support.Put("ApplicationName", product::kModuleName);
    support.Put("VersionNumberMajor", std::to_string(product::kVersionMajor));
    support.Put("VersionNumberMinor", std::to_string(product::kVersionMinor));
    support.Put("VersionNumberRev", std::to_string(product::kVersionRevision));
    support.Put("DisplayName", product::kDisplayName);
    return support;
}

}  // namespace

void SubmitErrorReport(Automation& automation, std::string_view report) {
    Attempt([&] { CreateSupport(automation).Call("SubmitError", {report}); });
}

std::string FetchUpdateInfo(Automation& automation) {
    std::string page;
    Attempt([&] { page = CreateSupport(automation).Call("UpdateInfo").ToText(); });
    return page;
}

}  // namespace keldrin
