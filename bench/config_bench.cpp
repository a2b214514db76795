// Reading and writing a large main configuration: the demo configuration
// repeated to some 60,000 lines (1.4 MB), from memory and from a file as
// --print reads it, and the writer's output of the record read from it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "ui/line_source.h"

namespace tvr {
namespace {

// The three benchmarks share one text, built on first use and outside the timed loops. Both read
// benchmarks time the record's reset together with the parse and differ in where the lines come
// from. The write benchmark parses once before its loop, so its time is the writer's alone.
constexpr int kCopies = 408;  // 147 lines each: 59,976 lines

const std::string& LargeConfiguration() {
  static const std::string text = [] {
    std::ifstream in(TVR_SOURCE_DIR "/demo/TOVRIN1.CFG", std::ios::binary);
    std::ostringstream demo;
    demo << in.rdbuf();
    std::string all;
    for (int i = 0; i < kCopies; ++i) all += demo.str();
    return all;
  }();
  return text;
}

// The reset has to come first on every pass: the reader only fills free list slots and never
// empties one, so a record left from the pass before would have its full lists skipped and the
// parse would look faster.
void ReadInto(ConfigRecord& record, LineSource& source) {
  InitConfigRecord(record);
  ReadConfiguration(record, source);
}

void BM_ReadLargeConfigurationFromMemory(benchmark::State& state) {
  const std::string& text = LargeConfiguration();
  ConfigRecord record;
  for (auto _ : state) {
    LineSource source(text);
    ReadInto(record, source);
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLargeConfigurationFromMemory)->Unit(benchmark::kMillisecond);

void BM_ReadLargeConfigurationFromFile(benchmark::State& state) {
  const std::string& text = LargeConfiguration();
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  ConfigRecord record;
  for (auto _ : state) {
    // The previous pass left the position at the end of the file; without this, later passes would
    // read no lines.
    std::rewind(file);
    LineSource source(file);
    ReadInto(record, source);
    benchmark::DoNotOptimize(record);
  }
  std::fclose(file);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLargeConfigurationFromFile)->Unit(benchmark::kMillisecond);

void BM_WriteLargeConfiguration(benchmark::State& state) {
  ConfigRecord record;
  LineSource source(LargeConfiguration());
  ReadInto(record, source);
  std::string out;
  for (auto _ : state) {
    out.clear();
    WriteConfiguration(record, out);
    benchmark::DoNotOptimize(out);
  }
  // The loop clears out before each write, so its size is one pass's output, not the size of the
  // text read.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_WriteLargeConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tvr
