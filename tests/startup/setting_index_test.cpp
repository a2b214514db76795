// The settings index against the tables it is read from: every keyword the
// writer writes can be found, every field of every form carries the keyword
// the writer writes its value under, and a search finds what it should.
#include "startup/setting_index.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config/writer_keywords.h"
#include "forms/settings_menus.h"
#include "startup/menu_bar.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {
namespace {

// Keywords the writer writes that no index entry leads to, and why.
const std::map<std::string, std::string> kWithoutEntry = {
    {"NODEDATA",
     "the node data list of the Managers menu edits it; managers' own fields are "
     "not in the index, the manager is"},
};

// Fields whose value is edited by code of their own rather than through an
// accessor, so that the test cannot change it the way a user would.
const std::set<std::string> kEditedByOwnCode = {
    "RingCounter...",  "V7Flags...",    "V7NodeFlags...",  "Include...",    "AddOnLogChars",
    "UnknownInfoText", "KnownInfoText", "ProtectInfoText", "Decimaldigits",
};

// The keyword a written line starts with, active or commented out.
std::string KeywordOfLine(std::string_view line) {
  while (!line.empty() && line.front() == ';') line.remove_prefix(1);
  std::size_t end = 0;
  while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end])) != 0) ++end;
  return UpperCase(line.substr(0, end));
}

std::set<std::string> EntryKeywords(const std::vector<SettingEntry>& index) {
  std::set<std::string> keywords;
  for (const SettingEntry& entry : index) {
    if (entry.menu != kManagersMenu) keywords.insert(UpperCase(entry.keyword));
  }
  return keywords;
}

TEST(SettingIndexTest, EveryWrittenKeywordHasAnEntryAndEveryEntryKeywordIsWritten) {
  ConfigRecord record;
  const std::vector<SettingEntry> index = BuildSettingIndex(record);
  const std::set<std::string> entries = EntryKeywords(index);
  std::set<std::string> written;
  for (const std::string& keyword : WrittenKeywords()) {
    const std::string upper = UpperCase(keyword);
    written.insert(upper);
    if (kWithoutEntry.contains(upper)) {
      EXPECT_FALSE(entries.contains(upper)) << keyword << " is listed as having no entry";
      continue;
    }
    EXPECT_TRUE(entries.contains(upper))
        << keyword << " is written but no form field or screen carries it";
  }
  for (const std::string& keyword : entries) {
    EXPECT_TRUE(written.contains(keyword)) << keyword << " is no keyword the writer writes";
  }
}

// Walks a form and every sub-form it opens.
void ForEachField(const FormSpec& form, const std::string& where,
                  const std::function<void(const FormField&, const std::string&)>& visit) {
  for (const FormField& field : form.fields) {
    const std::string here = where + " > " + field.label;
    visit(field, here);
    if (field.subForm) ForEachField(field.subForm(), here, visit);
  }
}

TEST(SettingIndexTest, EveryFormFieldHasAKeywordOrOpensASubForm) {
  ConfigRecord record;
  for (const auto screens : {SystemScreens, MailerScreens, ModemScreens}) {
    for (const SettingsScreen& screen : screens()) {
      if (screen.form == nullptr) {
        EXPECT_FALSE(screen.keywords.empty()) << "a screen without a form needs its keywords";
        continue;
      }
      const FormSpec form = screen.form(record);
      ForEachField(form, form.title, [](const FormField& field, const std::string& where) {
        EXPECT_TRUE(!field.keyword.empty() || field.subForm) << where << " has no keyword";
      });
    }
  }
}

// Changes a field's value the way its editor would; false when the field has
// no accessor to do it with (a sub-form's first field stands for its opener).
bool ChangeValue(const FormField& field) {
  switch (field.kind) {
    case FieldKind::kText:
    case FieldKind::kUpper:
    case FieldKind::kMasked:
      field.text.set("Q7");
      return true;
    case FieldKind::kNumber:
      field.number.set(field.number.get() == 8 ? 14 : 8);
      return true;
    case FieldKind::kYesNo:
      field.flag.set(!field.flag.get());
      return true;
    case FieldKind::kStates: {
      // The next state, a value that is none of them counting as the first.
      std::size_t at = 0;
      for (std::size_t i = 0; i < field.states.size(); ++i) {
        if (field.states[i].value == field.number.get()) at = i;
      }
      field.number.set(field.states[(at + 1) % field.states.size()].value);
      return field.states.size() > 1;
    }
    case FieldKind::kChar:
      field.character.set('Q');
      return true;
    case FieldKind::kLines:
      field.lineBox.lines.set(1, "Q7");
      return true;
    case FieldKind::kChoice:
      return false;
    case FieldKind::kAction:
      if (!field.subForm) return false;
      for (const FormField& inner : field.subForm().fields) {
        if (ChangeValue(inner)) return true;
      }
      return false;
  }
  return false;
}

std::set<std::string> WrittenLines(const ConfigRecord& record) {
  std::string text;
  WriteConfiguration(record, text);
  std::set<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.insert(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

// The currency line is written only when every part of it is set.
constexpr std::string_view kBase = "Currency , . 100 2\r\n";

ConfigRecord BaseRecord() {
  ConfigRecord record;
  InitConfigRecord(record);
  LineSource source{kBase};
  ReadConfiguration(record, source);
  return record;
}

TEST(SettingIndexTest, EachFieldsValueIsWrittenUnderItsKeyword) {
  const std::set<std::string> before = WrittenLines(BaseRecord());
  ConfigRecord probe;
  const std::size_t count = BuildSettingIndex(probe).size();
  for (std::size_t i = 0; i < count; ++i) {
    ConfigRecord record = BaseRecord();
    const SettingEntry entry = BuildSettingIndex(record)[i];
    if (entry.fields.empty() || kEditedByOwnCode.contains(entry.label)) continue;
    ASSERT_TRUE(ChangeValue(entry.field)) << WhereText(entry);
    std::set<std::string> keywords;
    for (const std::string& line : WrittenLines(record)) {
      if (!before.contains(line)) keywords.insert(KeywordOfLine(line));
    }
    EXPECT_TRUE(keywords.contains(UpperCase(entry.keyword)))
        << WhereText(entry) << " changed no line of " << entry.keyword;
  }
}

TEST(SettingIndexTest, SearchMatchesKeywordsAndLabelsWithoutRegardToCase) {
  ConfigRecord record;
  record.Baudrate = 38400;
  const std::vector<SettingEntry> index = BuildSettingIndex(record);
  struct Case {
    const char* text;
    std::vector<std::string> keywords;
  };
  const Case cases[] = {
      {"baud", {"MaxCallBaud", "MinCallBaud", "Baudrate"}},
      {"VOICERESP", {"VoiceResponse"}},           // by keyword; the label is "VoiceResp."
      {"dirEctzed", {"NoDZA"}},                   // by label; the keyword is NoDZA
      {"phonebook", {"PhoneBook", "PhoneBook"}},  // the setting and the manager
      {"keysf1", {"KeySF1", "KeySF10", "KeySF11", "KeySF12"}},  // one entry per key
      {"drive", {"MinDrvSpace"}},                               // a screen by its menu item
      {"no such thing", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const SettingEntry* entry : FindSettings(index, c.text)) found.push_back(entry->keyword);
    EXPECT_EQ(found, c.keywords) << c.text;
  }
  EXPECT_EQ(FindSettings(index, "").size(), index.size());

  const SettingEntry& baud = *FindSettings(index, "baudrate").front();
  EXPECT_EQ(WhereText(baud), "Modem > Hard+Soft > BaudRate");
  EXPECT_EQ(CurrentValue(baud), "38400");
  EXPECT_EQ(baud.menu, kModemMenu);
  EXPECT_EQ(baud.item, 1);
  EXPECT_EQ(baud.fields, std::vector<int>{2});

  const SettingEntry& scan = *FindSettings(index, "nobusyscan").front();
  EXPECT_EQ(WhereText(scan), "Mailer > Miscellaneous > Scan... > NoBusyScan");
  EXPECT_EQ(scan.fields, (std::vector<int>{19, 2}));

  const SettingEntry& manager = *FindSettings(index, "eventsched").front();
  EXPECT_EQ(WhereText(manager), "Managers > Eventschedules");
  EXPECT_EQ(manager.item, 1);
  EXPECT_TRUE(manager.fields.empty());
}

}  // namespace
}  // namespace tvr
