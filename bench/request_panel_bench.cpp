// The directory panel of the request editor over a tree of 10,000
// directories: the walk behind "Include Subdirectories", and reading and
// ordering a directory as full as the panel lists (800 entries).
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "managers/request_directory.h"
#include "managers/request_walk.h"

namespace {

// 100 directories under the root with 99 each (10,000 in all), and WIDE
// with 800 files of different sizes; built once, removed at exit.
class Tree {
 public:
  Tree() {
    char pattern[] = "/tmp/tvr-bench-requests-XXXXXX";
    root_ = ::mkdtemp(pattern);
    for (int i = 0; i < 100; ++i) {
      const std::string top = root_ + "/D" + std::to_string(i);
      ::mkdir(top.c_str(), 0755);
      for (int j = 0; j < 99; ++j) ::mkdir((top + "/S" + std::to_string(j)).c_str(), 0755);
    }
    wide_ = root_ + "/WIDE";
    ::mkdir(wide_.c_str(), 0755);
    for (int i = 0; i < 800; ++i) {
      std::ofstream(wide_ + "/file" + std::to_string((i * 7919) % 800) + "." + std::to_string(i % 17))
          << std::string(static_cast<std::size_t>(i % 97), 'x');
    }
  }
  ~Tree() { std::system(("rm -rf '" + root_ + "'").c_str()); }

  const std::string& root() const { return root_; }
  const std::string& wide() const { return wide_; }

 private:
  std::string root_;
  std::string wide_;
};

const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

void BM_RequestPanelWalkTree(benchmark::State& state) {
  const Tree& tree = TheTree();
  for (auto _ : state) {
    int directories = 0;
    tvr::WalkDirectoryTree(tree.root(), "C:\\TREE", '\\', [&](const std::string& path) {
      benchmark::DoNotOptimize(path.data());
      ++directories;
      return true;
    });
    if (directories != 10002) state.SkipWithError("the walk missed directories");
  }
}
BENCHMARK(BM_RequestPanelWalkTree)->Unit(benchmark::kMillisecond);

void BM_RequestPanelReadAndSort(benchmark::State& state) {
  const Tree& tree = TheTree();
  const auto order = static_cast<tvr::DirectoryOrder>(state.range(0));
  for (auto _ : state) {
    tvr::DirectoryList list;
    tvr::ReadDirectoryList(tree.wide(), false, list);
    tvr::SortDirectoryList(list, order);
    benchmark::DoNotOptimize(list.entries.data());
  }
}
BENCHMARK(BM_RequestPanelReadAndSort)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
