#pragma once
// The screens behind the System menu's items, each over the configuration
// record: the site information, the two path forms, the colour, environment
// and video-mode boxes, the function keys, the drive-space grid and the
// keyboard lock. Each returns when the user leaves it with Esc (or, for the
// one-shot boxes, after its edit or choice).
#include "config/config_record.h"

namespace tvr {

void OpenSiteInfo(ConfigRecord& record);  // with the info-text sub-form
void OpenPathsOne(ConfigRecord& record);  // with the include sub-form
void OpenPathsTwo(ConfigRecord& record);
void OpenColorSetup(ConfigRecord& record);
void OpenEnvironmentBox(ConfigRecord& record);
void OpenFunctionKeys(ConfigRecord& record);  // the key list and its key forms
void OpenDriveSpace(ConfigRecord& record);
void OpenKeyboardLock(ConfigRecord& record);
void OpenVideoModeBox(ConfigRecord& record);

// Every edit in these screens marks the record as changed.
inline void MarkChanged(ConfigRecord& record) { record.changed = true; }

}  // namespace tvr
