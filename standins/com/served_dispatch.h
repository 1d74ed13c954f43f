// Offers a portable stand-in object to Windows callers as IDispatch, and as IPersistFile when it
// is Loadable.
#pragma once

#include "platform/variant.h"
#include "platform/windows/scoped.h"

namespace keldrin::standin {

// One object always has one COM identity. The empty reference gives null.
ComPtr<IDispatch> Serve(const ObjectRef& object);

}  // namespace keldrin::standin
