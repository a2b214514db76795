// Runs tvrsetup in-process on the headless terminal with a key script and
// prints the screen it shows when the script is used up: 25 rows of text
// (UTF-8), then 25 rows of attribute bytes in hex. End-to-end tests compare
// this with what the real binary shows inside tmux, cell for cell.
//
// usage: tvr_headless_screen '<key script>' [parameters...]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/environment.h"
#include "platform/headless_terminal.h"
#include "startup/program.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: tvr_headless_screen '<key script>' [parameters...]\n";
    return 2;
  }
  tvr::HeadlessTerminal terminal;
  try {
    terminal.Type(argv[1]);
  } catch (const std::invalid_argument& bad) {
    std::cerr << "tvr_headless_screen: " << bad.what() << "\n";
    return 2;
  }
  tvr::ProgramArguments arguments;
  arguments.args.assign(argv + 2, argv + argc);
  arguments.programPath = "/nonexistent/tvrsetup";
  arguments.environment = tvr::HostEnvironmentVariable;
  try {
    tvr::RunTvrsetup(arguments, terminal);
  } catch (const tvr::InputEnded&) {
  }
  const tvr::CellGrid& grid = terminal.Screen();
  for (int y = 0; y < tvr::kScreenRows; ++y) {
    std::string row;
    for (int x = 0; x < tvr::kScreenColumns; ++x) {
      tvr::AppendUtf8(row, tvr::Cp437ToUnicode(grid.at(x, y).ch));
    }
    std::cout << row << '\n';
  }
  for (int y = 0; y < tvr::kScreenRows; ++y) {
    std::string row;
    for (int x = 0; x < tvr::kScreenColumns; ++x) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", grid.at(x, y).attr);
      row += hex;
    }
    std::cout << row << '\n';
  }
  return 0;
}
