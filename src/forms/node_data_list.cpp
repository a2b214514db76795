#include "forms/node_data_list.h"

namespace tvr {

void EditNodeDataList(ConfigRecord& /*record*/) {}

}  // namespace tvr
