#include <benchmark/benchmark.h>

#include "platform/memory.h"

// The heap as the game keeps it, so that what a frame costs is what a player's frame costs.
int main(int argc, char** argv) {
  pelundo::platform::restartOnLargePages(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
