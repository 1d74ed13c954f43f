/*
 * Takes a snapshot of the handles and heap memory that the process holds. Handles are found by
 * putting each candidate value to a test that succeeds only for one kind of object, and memory by
 * walking two heaps. The tests must leave nothing behind themselves, or they would change what
 * they count.
 */
#include "tests/windows/resource_use.h"

#include <windows.h>

#include <malloc.h>

#include <ostream>

namespace keldrin::test {
namespace {

// Freed values are given out again, so the ones in use stay far below this.
constexpr std::uintptr_t kHandleValues = 0x4000;

// A handle's low word is its place in a table, and is accepted without the high word.
template <class Handle>
int CountHandles(std::uintptr_t step, bool (*is_open)(Handle)) {
    int count = 0;
    // Starting at the step skips the null handle. With a step of 4 the values run from 4 to
    // 0x3FFC, which makes 4095 tries.
    for (std::uintptr_t value = step; value < kHandleValues; value += step) {
        if (is_open(reinterpret_cast<Handle>(value))) ++count;
    }
    return count;
}

bool IsKernelObject(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags);
}

// Window handles are valid across processes, so the owner has to be compared as well.
bool IsOwnWindow(HWND window) {
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

bool IsOwnMenu(HMENU menu) {
    // An empty menu answers 0 and counts; what is no menu answers -1.
    return GetMenuItemCount(menu) >= 0;
}

bool IsIcon(HICON icon) {
    // Copying succeeds only for a real icon, and the copy is destroyed at once to keep the count
    // true.
    HICON copy = CopyIcon(icon);
    return copy && DestroyIcon(copy);
}

bool IsAcceleratorTable(HACCEL table) {
    // Without a destination the call only returns the number of entries.
    return CopyAcceleratorTableW(table, nullptr, 0) > 0;
}

bool IsGdiObject(HGDIOBJ object) {
    return GetObjectType(object) != 0;
}

std::int64_t BytesInUse(HANDLE heap) {
    std::int64_t bytes = 0;
    // The lock keeps other threads from changing the heap during the walk, which starts from a
    // zeroed entry.
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
        if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += block.cbData;
    }
    HeapUnlock(heap);
    return bytes;
}

}  // namespace

ResourceUse ResourceUse::Now() {
    return {.kernel_handles = CountHandles(4, IsKernelObject),
            .user_objects = CountHandles(2, IsOwnWindow) + CountHandles(2, IsOwnMenu) +
                            CountHandles(2, IsIcon) + CountHandles(2, IsAcceleratorTable),
            .gdi_objects = CountHandles(1, IsGdiObject),
            .runtime_bytes = BytesInUse(reinterpret_cast<HANDLE>(_get_heap_handle())),
            .system_bytes = BytesInUse(GetProcessHeap())};
}

std::ostream& operator<<(std::ostream& out, const ResourceUse& use) {
    return out << use.kernel_handles << " kernel handles, " << use.user_objects << " USER and "
               << use.gdi_objects << " GDI objects, " << use.runtime_bytes << " runtime and "
               << use.system_bytes << " system bytes";
}

}  // namespace keldrin::test
