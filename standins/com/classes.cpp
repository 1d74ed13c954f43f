#include "standins/com/classes.h"

#include "common/product.h"
#include "standins/support/support.h"

namespace keldrin::standin {
namespace {

// The stand-ins' class identifiers differ only in their last byte.
constexpr CLSID ClassId(unsigned char number) {
    return {0x7c1f52d4, 0x90ab, 0x4e37, {0xb6, 0x58, 0x2d, 0xe1, 0x43, 0x9a, 0x6f, number}};
}

ObjectRef CreateSupport() {
    static const auto desk = std::make_shared<SupportDesk>();
    return NewSupportComponent(desk);
}

}  // namespace

std::vector<StandinClass> StandinClasses() {
    return {
        {product::kSupportProgId, ClassId(1), CreateSupport},
    };
}

}  // namespace keldrin::standin
