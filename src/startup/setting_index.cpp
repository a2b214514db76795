/*
 * Flattens the menu tables and the forms into one list of settings that can be searched by keyword
 * or label. BuildSettingIndex passes each settings menu to AddMenu, which descends into a screen's
 * form with AddForm or, for a screen without one, resolves its keywords with WrittenAs; the
 * managers are appended last. FindSettings returns pointers into the list it is given, so that
 * list must outlive the result and stay unchanged while it is used.
 */
#include "startup/setting_index.h"

#include <algorithm>
#include <cctype>

#include "config/writer_keywords.h"
#include "forms/settings_menus.h"
#include "startup/menu_bar.h"
#include "ui/line_functions.h"

namespace tvr {

namespace {

std::string Trim(std::string_view text) {
  std::string s(TrimLeft(text));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The title's two columns serve as offsets into kMenuBarText, and both belong to the title:
// columns 3 to 8 give 8 - 3 + 1 = 6 characters.
std::string MenuTitle(int menu) {
  const PullDownSpec& pullDown = PullDown(menu);
  return std::string(
      kMenuBarText.substr(static_cast<std::size_t>(pullDown.titleX1),
                          static_cast<std::size_t>(pullDown.titleX2 - pullDown.titleX1 + 1)));
}

// Items count from 1 and the table from 0, so item 1 reads items[0]; an item of 0 would wrap to a
// huge index.
std::string ItemLabel(int menu, int item) {
  return Trim(PullDown(menu).items[static_cast<std::size_t>(item - 1)].label);
}

// The place a form opens at: its menu item and the fields that lead to it.
struct FormPlace {
  int menu;
  int item;
  std::vector<std::string> where;
  std::vector<int> fields;
};

// A field with a keyword is a setting (a sub-form it opens belongs to it); a
// field without one that opens a sub-form leads to the settings in there.
void AddForm(const FormSpec& form, const FormPlace& place, std::vector<SettingEntry>& index) {
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const FormField& field = form.fields[i];
    // A fresh copy for each field, so that the path of one field does not run on into the next.
    FormPlace here = place;
    here.where.push_back(Trim(field.label));
    here.fields.push_back(static_cast<int>(i) + 1);
    // The keyword is tested first, so the sub-form of a field that has one is not entered. A field
    // with neither adds nothing.
    if (!field.keyword.empty()) {
      index.push_back(SettingEntry{.keyword = field.keyword,
                                   .label = Trim(field.label),
                                   .where = std::move(here.where),
                                   .menu = place.menu,
                                   .item = place.item,
                                   .fields = std::move(here.fields),
                                   .field = field});
    } else if (field.subForm) {
      // The path grows by one step per level: when field 3 opens a sub-form, its field 2 gets the
      // fields {3, 2}.
      AddForm(field.subForm(), here, index);
    }
  }
}

// A screen's keyword as the writer writes it; a stem the writer numbers, one
// keyword per slot (KeyF for KeyF1 to KeyF12), stands for each of them.
std::vector<std::string> WrittenAs(std::string_view keyword,
                                   const std::vector<std::string>& written) {
  const std::string stem = UpperCase(keyword);
  std::vector<std::string> numbered;
  for (const std::string& w : written) {
    const std::string upper = UpperCase(w);
    // An exact match wins at once and drops any numbered names gathered before it.
    if (upper == stem) return {w};
    // Only digits may follow the stem: KeyF takes KeyF1 and KeyF12, but not a name that goes on
    // with a letter.
    if (upper.size() > stem.size() && upper.starts_with(stem) &&
        std::all_of(upper.begin() + static_cast<std::ptrdiff_t>(stem.size()), upper.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; })) {
      numbered.push_back(w);
    }
  }
  // With no match the keyword stays as the screen spells it, so the result is never empty and the
  // screen keeps its entry.
  if (numbered.empty()) numbered.emplace_back(keyword);
  return numbered;
}

void AddMenu(int menu, std::span<const SettingsScreen> screens, ConfigRecord& record,
             const std::vector<std::string>& written, std::vector<SettingEntry>& index) {
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const int item = static_cast<int>(i) + 1;
    const SettingsScreen& screen = screens[i];
    // The position in screens gives the item number, so the screens must stand in the order of the
    // menu's items.
    const FormPlace place{menu, item, {MenuTitle(menu), ItemLabel(menu, item)}, {}};
    if (screen.form != nullptr) {
      AddForm(screen.form(record), place, index);
      continue;
    }
    for (std::string_view keyword : screen.keywords) {
      // One keyword can yield several entries, which differ only in their names.
      for (std::string& name : WrittenAs(keyword, written)) {
        // The menu item's label stands for the label of a field.
        index.push_back(SettingEntry{.keyword = std::move(name),
                                     .label = place.where.back(),
                                     .where = place.where,
                                     .menu = menu,
                                     .item = item,
                                     .fields = {}});
      }
    }
  }
}

}  // namespace

std::vector<SettingEntry> BuildSettingIndex(ConfigRecord& record) {
  std::vector<SettingEntry> index;
  // Fetched once and shared by the three menus.
  const std::vector<std::string> written = WrittenKeywords();
  AddMenu(kSystemMenu, SystemScreens(), record, written, index);
  AddMenu(kMailerMenu, MailerScreens(), record, written, index);
  AddMenu(kModemMenu, ModemScreens(), record, written, index);
  const int managers = static_cast<int>(PullDown(kManagersMenu).items.size());
  for (int item = 1; item <= managers; ++item) {
    const std::string name = ItemLabel(kManagersMenu, item);
    // The name serves as the keyword, so a search finds a manager although its label is empty.
    index.push_back(SettingEntry{.keyword = name,
                                 .label = {},
                                 .where = {MenuTitle(kManagersMenu), name},
                                 .menu = kManagersMenu,
                                 .item = item,
                                 .fields = {}});
  }
  return index;
}

std::vector<const SettingEntry*> FindSettings(const std::vector<SettingEntry>& index,
                                              std::string_view text) {
  const std::string wanted = UpperCase(text);
  std::vector<const SettingEntry*> found;
  for (const SettingEntry& entry : index) {
    // Either match is enough, and an entry that matches in both is still listed once. "baud"
    // becomes "BAUD" and is found in "BAUDRATE".
    if (UpperCase(entry.keyword).find(wanted) != std::string::npos ||
        UpperCase(entry.label).find(wanted) != std::string::npos) {
      found.push_back(&entry);
    }
  }
  return found;
}

std::string WhereText(const SettingEntry& entry) {
  std::string text;
  for (const std::string& part : entry.where) {
    if (!text.empty()) text += " > ";
    text += part;
  }
  return text;
}

std::string CurrentValue(const SettingEntry& entry) { return Trim(ShownValue(entry.field)); }

}  // namespace tvr
