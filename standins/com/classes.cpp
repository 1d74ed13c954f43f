#include "standins/com/classes.h"

#include "common/product.h"
#include "platform/windows/win32_files.h"
#include "platform/windows/win32_regional.h"
#include "standins/com/clipboard_reader.h"
#include "standins/com/clipboard_writer.h"
#include "standins/milestones/milestones.h"
#include "standins/powerpoint/powerpoint.h"
#include "standins/project/project_host.h"
#include "standins/support/support.h"

namespace keldrin::standin {
namespace {

// The stand-ins' class identifiers differ only in their last byte.
constexpr CLSID ClassId(unsigned char number) {
    return {0x7c1f52d4, 0x90ab, 0x4e37, {0xb6, 0x58, 0x2d, 0xe1, 0x43, 0x9a, 0x6f, number}};
}

// One application object for the process, however often it is created.
ObjectRef CreateProject() {
    static const Win32Files files;
    static const Win32Regional regional;
    static ProjectHost host(files, regional);
    return host.Application();
}

ObjectRef CreateMilestones() {
    static Win32Files files;
    static const Win32Regional regional;
    return NewMilestonesApplication(
        std::make_shared<Milestones>(files, regional, WriteClipboardMetafile));
}

// One for the process, so that a later caller finds the presentations that an earlier one left.
ObjectRef CreatePowerPoint() {
    static Win32Files files;
    static const auto program = std::make_shared<PowerPoint>(files, ReadClipboardMetafile);
    return NewPowerPointApplication(program);
}

ObjectRef CreateSupport() {
    static const auto desk = std::make_shared<SupportDesk>();
    return NewSupportComponent(desk);
}

}  // namespace

std::vector<StandinClass> StandinClasses() {
    return {
        {product::kSupportProgId, ClassId(1), CreateSupport},
        {ProjectHost::kProgId, ClassId(2), CreateProject},
        {"Milestones", ClassId(3), CreateMilestones, {{".mlf", "Milestones"}}},
        {"PowerPoint.Application", ClassId(4), CreatePowerPoint},
    };
}

}  // namespace keldrin::standin
