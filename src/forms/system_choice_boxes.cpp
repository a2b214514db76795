// The System menu's boxes of choices: the colour box, the multitasker
// environment and the video mode at start-up.
#include <array>

#include "forms/colour_manager.h"
#include "forms/system_form_parts.h"
#include "ui/choice_list.h"
#include "ui/form.h"

namespace tvr {

namespace {

constexpr int kColorTopic = 1026;

// The colour box's entries: the colour manager, then the presets 1 to 4.
struct ColorEntry {
  const char* label;
  const char* help;
};

constexpr std::array<ColorEntry, 5> kColorEntries = {{
    {"Colormanager", "Change the current Color settings"},
    {"Use internal colors", "Use Tovrin's internal colortable"},
    {"Use Monochromdefault", "Use the predifined monochromtable"},
    {"Use Gray on Black", "Use gray on black colors only"},
    {"Use FrontDoor Look&Feel", "Use the FrontDoor Look&Feel"},
}};

// The manager edits the table in place; the record counts as changed even
// when the user leaves it at once, and the table is in use afterwards.
void RunColourManager(ConfigRecord& record) {
  MarkChanged(record);
  ColourManager(record);
  record.colourState = kColorTableInUse;
}

ChoiceList EnvironmentChoices() {
  return ChoiceList{
      .box = {29, 8, 49, 17},
      .title = "Environment",
      .labelWidth = 17,
      .topic = 1028,
      .choices = {
          {"None", "No Multitaskerenvironment", 1},
          {"Autodetect", "Tovrin tries to detect it automatically", 2},
          {"OS/2", "Force Tovrin to use TimeSlicing for OS/2", 3},
          {"Windows", "Force Tovrin to use TimeSlicing for Windows", 4},
          {"DesqView", "Force Tovrin to use Timeslicing for DesqView", 5},
          {"TopView", "Force Tovrin to use Timeslicing for TopView", 6},
          {"DoubleDOS", "Force Tovrin to use Timeslicing for DoubleDOS", 7},
          {"PC-MOS", "Force Tovrin to use Timeslicing for PC-MOS", 8},
      }};
}

ChoiceList VideoModeChoices() {
  return ChoiceList{.box = {30, 13, 52, 17},
                    .title = "VideoMode",
                    .labelWidth = 19,
                    .topic = 1032,
                    .choices = {
                        {"No Reset at startup", "No VideoMode-Reset at startup.", 0},
                        {"VideoMode 25", "Reset VideoMode to 25 at startup.", 1},
                        {"VideoMode 43/50", "Reset VideoMode to 43/50 at startup.", 2},
                    }};
}

// Stores the chosen value; Esc leaves the setting and the changed flag alone.
// A stored value that is none of the choices highlights the first.
void ChooseSetting(const ChoiceList& choices, std::int16_t& setting, ConfigRecord& record) {
  if (const auto chosen = RunChoiceList(choices, setting)) {
    setting = static_cast<std::int16_t>(*chosen);
    MarkChanged(record);
  }
}

}  // namespace

void OpenColorSetup(ConfigRecord& record) {
  FormSpec form;
  form.box = {4, 3, 30, 9};
  form.title = "Color";
  form.labelColumn = 6;
  form.labelWidth = 23;
  form.firstRow = 4;
  for (std::size_t i = 0; i < kColorEntries.size(); ++i) {
    const ColorEntry& entry = kColorEntries[i];
    std::function<void()> action = [&record] { RunColourManager(record); };
    if (i > 0) action = [&record, i] { ApplyColourPreset(record, static_cast<int>(i)); };
    form.fields.push_back(ActionField(entry.label, entry.help, kColorTopic, std::move(action))
                              .NoChangeMark());
  }
  RunForm(form);
}

void OpenEnvironmentBox(ConfigRecord& record) {
  ChooseSetting(EnvironmentChoices(), record.Environment, record);
}

void OpenVideoModeBox(ConfigRecord& record) {
  ChooseSetting(VideoModeChoices(), record.VideoMode, record);
}

}  // namespace tvr
