/*
 * Reads and resets the kernel's high-water mark of resident memory through /proc; a benchmark
 * resets it before its work and reads it afterwards.
 */
#include "bench/peak_memory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace keldrin::bench {

void ResetPeakMemory() {
    constexpr int kResetHighWaterMark = 5;
    // Heap memory already freed would otherwise count in the new peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kResetHighWaterMark;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The system does not tell the peak of resident memory");
}

}  // namespace keldrin::bench
