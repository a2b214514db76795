/*
 * Finds a command interpreter, builds the argument vector that makes it run a command, and runs
 * such a vector as a child while waiting for it to end. COMSPEC is tried first, then SHELL, then
 * /bin/sh; the choice also settles whether commands go in the "/C" or the "-c" form. The two
 * vector builders differ in whether they get a whole command line or a program kept apart from its
 * arguments. Running needs a path in the first element, since no PATH search happens at that
 * point.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/dos_path.h"

extern char** environ;

namespace tvr {

namespace {

constexpr const char* kDefaultShell = "/bin/sh";

// The DOS separators COMSPEC may carry in front of the program name.
bool IsComspecSeparator(char c) {
  return c == ' ' || c == '\t' || c == ';' || c == ',' || c == '=';
}
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Quotes have no meaning here: a run of blanks is one separator, and empty or all-blank input
// gives no words.
std::vector<std::string> SplitOnBlanks(std::string_view s) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) words.emplace_back(s.substr(start, i - start));
  }
  return words;
}

std::string BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// COMMAND.COM, CMD.EXE and their kin take "/C"; every other interpreter is
// taken for a POSIX shell (sh, bash, dash, zsh, ...).
bool IsPosixShell(std::string_view program) {
  std::string name = BaseName(program);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const std::string_view suffix : {".com", ".exe"}) {
    // The strict comparison keeps a file named just ".exe" from shrinking to an empty name.
    // Lowercasing has already happened, so "CMD.EXE" ends up as "cmd".
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
      name.resize(name.size() - suffix.size());
      break;
    }
  }
  return name != "command" && name != "cmd";
}

// A program named in COMSPEC or SHELL: a name with a directory or a drive is a
// DOS name or a host path, a bare name is looked for along PATH.
std::optional<std::string> LocateInterpreter(const std::string& name) {
  // The colon is in the set so that a drive name such as "C:SH.EXE" goes through HostPath instead
  // of the PATH search.
  if (name.find_first_of("/\\:") != std::string::npos) {
    auto path = HostPath(name);
    if (path && IsExecutableFile(*path)) return path;
    return std::nullopt;
  }
  return FindOnPath(name);
}

void AppendArgs(std::vector<std::string>& argv, const std::vector<std::string>& args) {
  argv.insert(argv.end(), args.begin(), args.end());
}

// Ignores INT and QUIT for as long as it lives and puts the dispositions that
// were there back afterwards, as system() does while its child runs.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &savedInt_);
    sigaction(SIGQUIT, &ignore, &savedQuit_);
  }
  ~KeyboardSignalsIgnored() {
    sigaction(SIGINT, &savedInt_, nullptr);
    sigaction(SIGQUIT, &savedQuit_, nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction savedInt_ {};
  struct sigaction savedQuit_ {};
};

}  // namespace

// The regular-file test is needed because directories usually carry execute permission too; stat
// follows symbolic links, so a link to a program passes.
bool IsExecutableFile(const std::string& hostPath) {
  struct stat st {};
  return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(hostPath.c_str(), X_OK) == 0;
}

// Tries the entries from left to right and returns the first hit. An empty entry means the current
// directory: with "/bin::/opt/" and the name "sh" the candidates are "/bin/sh", "./sh" and
// "/opt/sh".
std::optional<std::string> FindOnPath(std::string_view name, std::string_view pathList) {
  if (name.empty()) return std::nullopt;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = pathList.find(':', start);
    const std::size_t length = end == std::string_view::npos ? std::string_view::npos : end - start;
    const std::string_view dir = pathList.substr(start, length);
    std::string candidate = dir.empty() ? "./" : std::string(dir);
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

std::optional<std::string> FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  return FindOnPath(name, path != nullptr ? path : "/usr/bin:/bin");
}

// A COMSPEC of " ;/bin/bash -x" gives the program /bin/bash with the option "-x", provided that
// file is executable. A COMSPEC that is blank or whose program cannot be located falls through to
// SHELL, and its options are dropped with it.
CommandInterpreter ChooseCommandInterpreter(const char* comspec, const char* shell) {
  if (comspec != nullptr) {
    std::string_view value = comspec;
    while (!value.empty() && IsComspecSeparator(value.front())) value.remove_prefix(1);
    std::vector<std::string> words = SplitOnBlanks(value);
    if (!words.empty()) {
      if (auto program = LocateInterpreter(words.front())) {
        CommandInterpreter interpreter;
        interpreter.posix = IsPosixShell(*program);
        interpreter.program = std::move(*program);
        interpreter.options.assign(words.begin() + 1, words.end());
        return interpreter;
      }
    }
  }
  // Unlike COMSPEC, this value is taken whole, so blanks in it belong to the path and it never
  // supplies options.
  if (shell != nullptr && *shell != '\0') {
    if (auto program = LocateInterpreter(shell)) {
      return CommandInterpreter{*program, {}, IsPosixShell(*program)};
    }
  }
  return CommandInterpreter{kDefaultShell, {}, true};
}

CommandInterpreter HostCommandInterpreter() {
  return ChooseCommandInterpreter(std::getenv("COMSPEC"), std::getenv("SHELL"));
}

std::vector<std::string> InterpreterArgv(const CommandInterpreter& interpreter,
                                         std::string_view commandLine,
                                         const std::vector<std::string>& args) {
  std::vector<std::string> argv{interpreter.program};
  AppendArgs(argv, interpreter.options);
  // Without a command there is nothing the arguments could belong to; handing
  // them to the interpreter would run the first one as a command.
  if (commandLine.empty()) return argv;
  if (!interpreter.posix) {
    argv.emplace_back("/C");
    argv.emplace_back(commandLine);
    AppendArgs(argv, args);
    return argv;
  }
  argv.emplace_back("-c");
  if (args.empty()) {
    argv.emplace_back(commandLine);
    return argv;
  }
  // The arguments become the shell's positional parameters; $0 names the shell
  // in its messages.
  argv.push_back(std::string(commandLine) + " \"$@\"");
  argv.push_back(BaseName(interpreter.program));
  AppendArgs(argv, args);
  return argv;
}

// The POSIX form passes the program as $0, so the shell never parses its name; rest is shell text
// and is parsed. Program "/tmp/my tool" with rest "-v" and one argument gives the line "$0" -v
// "$@".
std::vector<std::string> InterpreterArgvForProgram(const CommandInterpreter& interpreter,
                                                   const std::string& program,
                                                   std::string_view rest,
                                                   const std::vector<std::string>& args) {
  if (!interpreter.posix) {
    std::string line = program;
    if (!rest.empty()) line += " " + std::string(rest);
    return InterpreterArgv(interpreter, line, args);
  }
  std::vector<std::string> argv{interpreter.program};
  AppendArgs(argv, interpreter.options);
  argv.emplace_back("-c");
  std::string line = "\"$0\"";
  if (!rest.empty()) line += " " + std::string(rest);
  if (!args.empty()) line += " \"$@\"";
  argv.push_back(std::move(line));
  argv.push_back(program);
  AppendArgs(argv, args);
  return argv;
}

// Blocks until the child has ended. A failure to start or to wait is returned as an errno value in
// spawnError, apart from the child's own exit code.
ChildOutcome RunChild(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return ChildOutcome{ENOENT, 0};

  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  // The pointers borrow the strings in argv, which must stay unchanged until the spawn; the cast
  // only satisfies the char* parameter type.
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // The files this program holds open (the configuration and its temporary
  // file) are none of the child's business.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif

  ChildOutcome outcome;
  {
    // Must be in place before the spawn and last until the wait is over, so that a Ctrl-C meant
    // for the child does not end this program as well.
    const KeyboardSignalsIgnored ignored;
    pid_t pid = 0;
    const int error = posix_spawn(&pid, pointers.front(), &actions, &attributes, pointers.data(),
                                  environ);
    if (error != 0) {
      outcome.spawnError = error;
    } else {
      int status = 0;
      pid_t waited = 0;
      // A signal handled here can interrupt the wait; without the retry the child would be left
      // running or unreaped.
      do {
        waited = ::waitpid(pid, &status, 0);
      } while (waited < 0 && errno == EINTR);
      if (waited < 0) {
        outcome.spawnError = errno;
      } else if (WIFEXITED(status)) {
        outcome.exitCode = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        // Follows the shell convention: a child ended by SIGINT, signal 2, reports 130.
        outcome.exitCode = 128 + WTERMSIG(status);
      }
    }
  }

  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return outcome;
}

}  // namespace tvr
