#include "tools/edit_menu.h"

#include <iterator>

#include "tools/external_editor.h"

namespace tvr {

namespace {

// Items 1-7 edit the mailer's text files named in the configuration, in the
// order of the menu; item 8 asks for a name.
constexpr Text70 ConfigRecord::*kNamedFiles[] = {
    &ConfigRecord::TranslatFile,  &ConfigRecord::CostDatFile,     &ConfigRecord::NoRequestBanner,
    &ConfigRecord::RequestFooter, &ConfigRecord::FailedReqFooter, &ConfigRecord::BBSBanner,
    &ConfigRecord::InEventBanner,
};
constexpr int kAnyFileItem = static_cast<int>(std::size(kNamedFiles)) + 1;

}  // namespace

void EditMenu(int item, const ConfigRecord& record, std::string_view editorCommand) {
  if (item == kAnyFileItem) {
    EditAnyFile(editorCommand);
    return;
  }
  if (item < 1 || item >= kAnyFileItem) return;
  // An empty setting edits nothing, and says nothing either.
  const Text70& setting = record.*kNamedFiles[item - 1];
  EditFile(SettingFileName(setting.str()), editorCommand);
}

}  // namespace tvr
