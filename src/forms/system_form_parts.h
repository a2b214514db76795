#pragma once
// The screens behind the System menu's items, each over the configuration
// record: the site information, the two path forms, the colour, environment
// and video-mode boxes, the function keys, the drive-space grid and the
// keyboard lock. Each returns when the user leaves it with Esc (or, for the
// one-shot boxes, after its edit or choice).
#include "config/config_record.h"
#include "ui/form.h"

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

// The forms of the menu, built over the record without running them.
FormSpec SiteInfoForm(ConfigRecord& record);
FormSpec PathsOneForm(ConfigRecord& record);
FormSpec PathsTwoForm(ConfigRecord& record);

// Every edit in these screens marks the record as changed.
inline void MarkChanged(ConfigRecord& record) { record.changed = true; }

}  // namespace tvr
