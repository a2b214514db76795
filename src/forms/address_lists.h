#pragma once
// The two list editors of the System menu: the system's own addresses (AKAs,
// the first being the main address) and the domain lines that tell the mailer
// which nodelist indexes serve which zones. Both edit the configuration record
// in place and set its changed flag.
#include "config/config_record.h"

namespace tvr {

// The editors; each returns on Esc.
void EditAddressList(ConfigRecord& record);
void EditDomainList(ConfigRecord& record);

}  // namespace tvr
