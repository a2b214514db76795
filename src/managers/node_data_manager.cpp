#include "managers/node_data_manager.h"

namespace tvr {

void NodeDataManager(std::string_view /*fileName*/) {}

}  // namespace tvr
