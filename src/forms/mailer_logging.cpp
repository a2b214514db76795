// The logging form: the three log-letter sets under a ruler of the letters,
// the screen log's extra characters, short logs and the log file names; and
// the box that switches the letters of one set.
#include <string>

#include "forms/mailer_forms.h"
#include "ui/line_editor.h"
#include "ui/palette.h"
#include "ui/path_check.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::uint8_t kHorizontalLine = 0xC4;
constexpr std::uint8_t kRightTee = 0xB4;
constexpr std::uint8_t kLeftTee = 0xC3;
constexpr std::uint8_t kFilledSquare = 0xFE;
constexpr int kRulerX = 5;
constexpr int kRulerY = 6;
constexpr int kRulerEnds = 12;

constexpr int kValueX = 19;
constexpr int kLevelCells = static_cast<int>(kLogLetterCount) * 2;

// The extra screen-log characters: a field of 10 columns over all that the
// setting holds.
constexpr int kAddOnY = 10;
constexpr int kAddOnWidth = 10;

// The labels of the log-letter box, in the letters' order.
constexpr std::string_view kLetterLabels[kLogLetterCount] = {
    "+ normal messages", "- none vital but nice", "? Errors",        "! Attention",
    "~ Serial commands", "# Special infos",       "& Nodial infos",  "$ Routing infos",
    "= Mail2u infos",    "F Filedebug",           "R RoutingDebug",  "M MemoryDebug",
    "D Specialdebug",    "E Emsidebug",           "V Eventdebug",    "Y YooHoodebug",
    "H Hydradebug",      "Z Zmodemdebug",         "X Xmodemdebug",   "A FAXdebug",
};

// Twelve lines, a tee, each letter followed by a blank, a tee, twelve lines:
// every letter stands above its cell of the level rows.
std::string LetterRuler() {
  std::string ruler(kRulerEnds, static_cast<char>(kHorizontalLine));
  ruler += static_cast<char>(kRightTee);
  ruler += ' ';
  for (const char letter : kLogLetters) {
    ruler += letter;
    ruler += ' ';
  }
  ruler += static_cast<char>(kLeftTee);
  ruler.append(kRulerEnds, static_cast<char>(kHorizontalLine));
  return ruler;
}

// A filled square for a letter that is on, "-" for one that is off.
std::string LevelCells(const LogLetterSet& set) {
  std::string cells;
  for (const bool on : set.on) {
    cells += on ? static_cast<char>(kFilledSquare) : '-';
    cells += ' ';
  }
  return cells;
}

// The letters of one set, each switched on its own row.
FormSpec LetterBox(std::string title, const std::string& keyword, LogLetterSet& set,
                   ConfigRecord& r) {
  FormSpec box{
      .box = {28, 0, 57, 21},
      .title = std::move(title),
      .labelColumn = 30,
      .labelWidth = 21,
      .valueColumn = 53,
      .firstRow = 1,
      .changed = MarksChanged(r),
      .changedOnClose = true,
  };
  for (std::size_t i = 0; i < kLogLetterCount; ++i) {
    box.fields.push_back(YesNoField(std::string(kLetterLabels[i]), "", 1793, FlagOf(set.on[i]))
                             .NoChangeMark()
                             .Keyword(keyword));
  }
  return box;
}

FormField LevelField(std::string label, std::string help, int topic, const std::string& keyword,
                     LogLetterSet& set, ConfigRecord& r) {
  return Spanning(
             SubFormField(label, std::move(help), topic,
                          [label, keyword, &set, &r] { return LetterBox(label, keyword, set, r); })
                 .NoChangeMark()
                 .Showing([&set] { return LevelCells(set); }),
             kLevelCells)
      .Keyword(keyword);
}

// Shown over all its 15 characters, edited in 10 columns that scroll.
FormField AddOnCharsField(ConfigRecord& r) {
  auto& others = r.ScrLogLevel.others;
  constexpr int kCapacity = static_cast<int>(decltype(ScreenLogLetterSet::others)::kCapacity);
  return Spanning(ActionField("AddOnLogChars", "10 Additional chars for ScreenLogging", 1797,
                              [&others] {
                                std::string text = others.str();
                                if (EditText(kValueX, kAddOnY, kAddOnWidth, kCapacity, text) !=
                                    EditExit::kEsc) {
                                  others = text;
                                }
                              })
                      .Showing([&others] { return others.str(); }),
                  kCapacity)
      .Keyword("ScrLogLevel");
}

}  // namespace

FormSpec LoggingForm(ConfigRecord& r) {
  return FormSpec{
      .box = {3, 5, 73, 15},
      .title = "Logging",
      .labelColumn = 5,
      .labelWidth = 13,
      .valueColumn = kValueX,
      .firstRow = 7,
      .fields =
          {
              LevelField("LogLevel", "What has to be written to logfile?", 1794, "LogLevel",
                         r.LogLevel, r),
              LevelField("SpcLogLevel", "What has to be written to special logfile?", 1795,
                         "SpcLoglevel", r.SpcLoglevel, r),
              LevelField("ScrLogLevel", "What has to be logged to screen?", 1796, "ScrLogLevel",
                         r.ScrLogLevel, r),
              AddOnCharsField(r),
              YesNoField("ShortLog", "No day and Proginfo in log.", 1798, FlagOf(r.ShortLog))
                  .Keyword("ShortLog"),
              FileNameField("LogFile", "Filename for the logfile.", 1799, 53, r.LogFile)
                  .Keyword("LogFile"),
              FileNameField("SpcLogFile", "Filename for the special logfile.", 1800, 53, r.SpcLogFile)
                  .Keyword("SpcLogFile"),
              FileNameField("ErrLogFile", "Filename for the error-logfile.", 1801, 53, r.ErrLogFile)
                  .Keyword("ErrLogFile"),
          },
      .changed = MarksChanged(r),
      .drawExtras =
          [] {
            const Palette& c = Colors();
            WriteAt(kRulerX, kRulerY, LetterRuler(), c.Black, c.LightGray);
          },
  };
}

void RunLoggingForm(ConfigRecord& r) { RunForm(LoggingForm(r)); }

}  // namespace tvr
