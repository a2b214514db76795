// The entry form of the node data list: the node's address, its session
// password, phone number and extra flags.
#include <string>
#include <string_view>

#include "config/net_address.h"
#include "forms/node_data_list.h"
#include "ui/form.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"

namespace tvr {

namespace {

constexpr int kTopic = 5377;
// The longest address there is, 65535:65535/65535.65535.
constexpr int kAddressWidth = 23;
constexpr int kPasswordWidth = 8;
constexpr int kPasswordShown = 10;
constexpr int kTextWidth = 40;

// The word that keeps the place of an empty password, phone or flags text,
// so that every line keeps its four words.
constexpr std::string_view kPlaceholder = "-";

// The password, phone and flags are words of the line: a blank typed into
// one would split it when the file is read again.
const std::string kRefused(kWordSeparators);

TextAccess AddressText(NetAddress& address) {
  return TextAccess{.get = [&address] { return FormatAddress(address); },
                    .set = [&address](std::string_view s) { address = ParseAddress(s); },
                    .capacity = kAddressWidth};
}

// An emptied text is stored as the placeholder.
template <std::size_t N>
TextAccess WordText(BoundedString<N>& text) {
  TextAccess access = TextOf(text);
  access.set = [&text](std::string_view s) { text = s.empty() ? kPlaceholder : s; };
  return access;
}

// One asterisk a character; the placeholder is shown as it is.
std::string PasswordShown(const BoundedString<8>& password) {
  return password.str() == kPlaceholder ? std::string(kPlaceholder) : MaskedText(password.str());
}

}  // namespace

void EditNodeDataEntry(ConfigRecord& r, int entry) {
  if (entry < 1 || entry > static_cast<int>(r.Nodedata.size())) return;
  NodedataSlot& slot = r.Nodedata[static_cast<std::size_t>(entry - 1)];
  FormSpec form{
      .box = {9, 6, 63, 11},
      .title = "NodeEdit",
      .labelColumn = 11,
      .labelWidth = 10,
      .valueColumn = 22,
      .firstRow = 7,
      .fields =
          {
              TextField("NodeNummer", "Nodenumber", kTopic, kAddressWidth,
                        AddressText(slot.address))
                  .Accepting(AddressPartsFit),
              MaskedField("Password", "Sessionpassword", kTopic, kPasswordWidth,
                          WordText(slot.password))
                  .Showing([&slot] { return PasswordShown(slot.password); })
                  .Shown(kPasswordShown)
                  .Refusing(kRefused),
              TextField("Phone", "Phonenumber (international format)", kTopic, kTextWidth,
                        WordText(slot.phone))
                  .Refusing(kRefused),
              TextField("Flags", "Additional Flags", kTopic, kTextWidth, WordText(slot.flags))
                  .Refusing(kRefused),
          },
      .changed = [&r] { r.changed = true; },
      .shadow = false,
  };
  RunForm(form);
}

}  // namespace tvr
