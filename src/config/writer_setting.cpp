/*
 * Turns a table of Setting rows into configuration lines by walking it once, in table order, and
 * reading each value through the row's own accessor. WriteSettings emits the texts around a
 * setting, and WriteValueLines chooses by kind between its active and unset forms. The accessor
 * that belongs to the kind must be filled, because it is called without a null check. No state is
 * carried from one row to the next.
 */
#include "config/writer_setting.h"

#include <string>

namespace tvr {
namespace {

// The lines of an unset setting: the note and the extra samples only with
// comments, the samples in both modes.
void WriteUnset(const Setting& setting, ConfigOutput& out) {
  out.Notes(setting.unsetNote);
  out.Lines(setting.samples);
  out.Notes(setting.moreSamples);
}

void WriteActive(const Setting& s, std::string_view value, ConfigOutput& out) {
  std::string line(s.keyword);
  line += value;
  out.Line(line);
  out.Notes(s.afterActive);
}

void WriteValueLines(const Setting& s, const ConfigRecord& record, ConfigOutput& out) {
  switch (s.kind) {
    case SettingKind::kSwitch:
      out.Line(s.flag(record) ? std::string(s.keyword) : ";" + std::string(s.keyword));
      break;
    case SettingKind::kText: {
      const std::string_view value = s.text(record);
      if (value.empty()) {
        WriteUnset(s, out);
      } else {
        WriteActive(s, value, out);
      }
      break;
    }
    case SettingKind::kNumber: {
      const std::int32_t value = s.number(record);
      // The bound is inclusive: with minimum 1 a stored 0 is unset, while minimum 0 writes 0 as an
      // active value and leaves only negatives unset.
      if (value >= s.minimum) {
        WriteActive(s, NumberText(value) + std::string(s.suffix), out);
      } else if (s.sampleShowsValue) {
        out.Line(";" + std::string(s.keyword) + NumberText(value));
      } else {
        WriteUnset(s, out);
      }
      break;
    }
    case SettingKind::kTextList: {
      bool any = false;
      for (const Text70& slot : s.list(record)) {
        if (!IsSlotUsed(slot)) continue;
        WriteActive(s, slot, out);
        any = true;
      }
      if (!any) WriteUnset(s, out);
      break;
    }
    case SettingKind::kChoice: {
      const std::int32_t value = s.number(record);
      const Choice* chosen = nullptr;
      for (const Choice& c : s.choices) {
        // The loop doesn't stop at a match, so if two choices share a value the later one wins.
        if (c.value == value) chosen = &c;
      }
      if (chosen != nullptr) {
        out.Line(chosen->line);
        out.Notes(s.afterActive);
      } else {
        WriteUnset(s, out);
      }
      break;
    }
    case SettingKind::kSpecial:
      s.special(record, out);
      break;
  }
}

}  // namespace

void WriteSettings(std::span<const Setting> settings, const ConfigRecord& record,
                   ConfigOutput& out) {
  for (const Setting& s : settings) {
    out.Block(s.block, s.rawBlock);
    out.Notes(s.lead);
    WriteValueLines(s, record, out);
    out.Notes(s.after);
  }
}

}  // namespace tvr
