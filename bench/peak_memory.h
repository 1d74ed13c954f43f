// The most memory that the benchmark program has had resident, as Linux counts it.
#pragma once

namespace keldrin::bench {

// Forgets the peaks of earlier benchmarks.
void ResetPeakMemory();
double PeakMegabytes();

}  // namespace keldrin::bench
