// The three COM classes. Each is a thin forward to the add-in, which must outlive its objects.
#pragma once

#include "platform/windows/scoped.h"
#include "shell/add_in.h"
#include "typelib/keldrin.h"

namespace keldrin {

ComPtr<IDispatch> NewKeldrinObject(AddIn& add_in);
ComPtr<IDispatch> NewAnalysisObject(AddIn& add_in);
ComPtr<IDispatch> NewProfileObject(AddIn& add_in);

}  // namespace keldrin
