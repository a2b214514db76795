#include "managers/phone_book_manager.h"

namespace tvr {

void PhoneBookManager(std::string_view /*fileName*/) {}

}  // namespace tvr
