// tvrsetup: the full-screen configuration editor of the Tovrin mailer.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/printable_text.h"
#include "platform/real_terminal.h"
#include "platform/signals.h"
#include "startup/check_command.h"
#include "startup/command_line.h"
#include "startup/print_command.h"
#include "startup/program.h"
#include "startup/start_screens.h"

namespace {

// Asks Linux for the path of the running executable, so the result does not depend on how the
// command was typed. argv0 serves only when the link cannot be read, and the fixed name only when
// argv0 is null as well.
std::string ProgramPath(const char* argv0) {
  char buffer[PATH_MAX];
  // readlink adds no terminating NUL, so the string below is built from the returned length n.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
  return argv0 != nullptr ? argv0 : "tvrsetup";
}

// The lines may hold file names from the command line or from files.
void PrintLines(const std::vector<std::string>& lines, std::FILE* to) {
  for (const auto& line : lines) std::fprintf(to, "%s\n", tvr::PrintableText(line).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // With argc 0 both iterators equal argv and args is empty; otherwise the program name is
  // skipped, so argc 3 gives two arguments.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::string programPath = ProgramPath(argc > 0 ? argv[0] : nullptr);

  // Only the first argument selects one of these modes. Each returns before the terminal is
  // opened, so its output can go to a pipe or a file.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    PrintLines(tvr::UsageLines(), stdout);
    PrintLines(tvr::HelpLines(), stdout);
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::printf("tvrsetup %s\n", std::string(tvr::kVersion).c_str());
    return 0;
  }
  if (!args.empty() && args[0] == "--print") {
    return tvr::PrintConfiguration({args.begin() + 1, args.end()}, tvr::HostEnvironmentVariable,
                                   programPath, stdout, stderr);
  }
  if (!args.empty() && args[0] == "--check") {
    return tvr::CheckConfigurationFile({args.begin() + 1, args.end()},
                                       tvr::HostEnvironmentVariable, programPath, stdout, stderr);
  }

  // An unknown option needs no terminal to be told about.
  const tvr::CommandLine commandLine =
      tvr::ParseCommandLine(args, tvr::HostEnvironmentVariable("TASK"));
  if (!commandLine.unknownOption.empty()) {
    PrintLines(tvr::UnknownOptionLines(commandLine.unknownOption), stderr);
    return 1;
  }

  // Installed before the terminal is opened, so that a signal during the session finds the
  // handlers in place.
  tvr::InstallSignalHandlers();
  std::string error;
  std::unique_ptr<tvr::TerminalBackend> terminal = tvr::OpenRealTerminal(&error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  tvr::ProgramExit exit;
  int signalNumber = 0;
  // The catch blocks only record the outcome, because the terminal is still held here. The first
  // matching handler wins, so the two specific types stand before std::exception.
  try {
    tvr::ProgramArguments arguments{args, tvr::HostEnvironmentVariable, programPath};
    exit = tvr::RunTvrsetup(arguments, *terminal);
  } catch (const tvr::TerminatedBySignal& signal) {
    signalNumber = signal.signo;
  } catch (const tvr::InputEnded&) {
    exit = tvr::ProgramExit{1, {"tvrsetup: the terminal went away."}, true};
  } catch (const std::exception&) {
    // Out of memory or another failure the program cannot go on from.
    exit = tvr::ProgramExit{2, {"Sorry, there was an internal unrecoverable error...", ""}, true};
  }
  terminal.reset();  // gives the terminal back before anything is printed
  // Follows the shell convention for death by signal: SIGTERM, 15, gives 143. No exit lines are
  // printed in this case.
  if (signalNumber != 0) return 128 + signalNumber;
  PrintLines(exit.lines, exit.toStandardError ? stderr : stdout);
  return exit.code;
}
