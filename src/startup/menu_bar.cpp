/*
 * Holds the pull-down menus as constant tables and answers two lookups on them. PullDown turns a
 * menu number counted from 1 into its entry, and MenuAtColumn searches the title columns through
 * PullDown. The main menu draws from these entries and dispatches on an item's position in its
 * table, so moving a row changes what it does, not just where it stands.
 */
#include "startup/menu_bar.h"

namespace tvr {

namespace {

// The order must match the SetupItem values in the main menu. ShowMenu replaces the third label
// when comments are off.
constexpr MenuItemSpec kSetupItems[] = {
    {"Change Line", "Change the Line for this Setupsession", 1},
    {"Direct CFG ", "Specify a direct main configuration file...", 1},
    {kCommentsLabel, "Write all comments in TOVRIN.CFG or Commands only", 1},
    {"Information", "Information about TVRSETUP", 1},
    {"DOS-Shell  ", "Temporary DOS-Shell", 1},
    {"Quit       ", "Leave Setup and save changes optionally", 1},
};

constexpr MenuItemSpec kSystemItems[] = {
    {"Address     ", "Enter your Aka's", 257},
    {"SiteInfo    ", "Your EMSI Siteinfo", 258},
    {"Path I      ", "Pathes and Filenames Part I", 1},
    {"Path II     ", "Pathes and Filenames Part II", 1},
    {"Domains     ", "Your Domains", 1025},
    {"ColorSetup  ", "Setup the Tovrin-Colors", 1026},
    {"Environment ", "Multitasker", 1027},
    {"FunctionKeys", "Define the Functionkeys", 1029},
    {"DriveSpace  ", "Min. Drivespace you must have to run", 1030},
    {"KeyboardLock", "Lock the keyboard with password", 1031},
    {"VideoMode   ", "Reset Videomode at startup", 1032},
};

constexpr MenuItemSpec kMailerItems[] = {
    {"Call Control ", "Call Control settings", 1281},
    {"Miscellaneous", "Miscellaneous settings", 1537},
    {"Logging      ", "Logging settings", 1793},
    {"Request      ", "Configure Requests", 2049},
    {"HydraControl ", "Hydra settings", 2305},
    {"ExternalMail ", "Edit External Mail-Strings", 2561},
    {"Terminal     ", "Pathes and settings for internal Terminal", 2817},
    {"V7-Nodelist  ", "Settings for the V7 Nodelist", 3073},
    {"OutCallTries ", "Max outcalltries if anything failed...", 3329},
};

constexpr MenuItemSpec kModemItems[] = {
    {"Hard+Soft         ", "Hard- and softwaresettings", 3585},
    {"Commands/Settings ", "Command strings and parameters", 3841},
    {"Fax & Human Caller", "Control Fax receive and human callers", 4097},
    {"Dial Translations ", "Dial Translationtable", 4353},
    {"Flag Translations ", "Flag Translations", 4609},
    {"Reject            ", "Command and Response for Reject", 4865},
};

// The row order is shared with kManagerMinimumMemory, which is indexed by item number minus 1: the
// third row needs 120000 bytes.
constexpr MenuItemSpec kManagerItems[] = {
    {"Eventschedules     ", "Change the EventSchedules", 5121},
    {"NodeData           ", "Edit your Nodedata", 5377},
    {"Enhanced NodeData  ", "Edit your Enhanced Nodedata File", 5633},
    {"RequestConfig      ", "Edit the RequestConfigfile", 5889},
    {"PhoneBook          ", "Edit the PhoneBookFile", 6145},
    {"NodeListControl    ", "Edit your NodeListControl", 6401},
    {"Routing Information", "Edit your Routing Information", 6657},
};

constexpr MenuItemSpec kEditItems[] = {
    {"ResponseTranslation", "Edit your ResponseTranslation", 1},
    {"CostInformation    ", "Edit your CostInformation", 1},
    {"NoRequestBanner    ", "Edit your NoRequestBanner", 1},
    {"RequestFooter      ", "Edit your RequestFooter", 1},
    {"FailedReqFooter    ", "Edit your FailedReqFooter", 1},
    {"BBS-Bannerfile     ", "Edit your BBS-Bannerfile", 1},
    {"InEventBanner      ", "Edit your InEventBanner", 1},
    {"Edit any ASCII-File", "Edit any ASCII-File, give full path and Filename", 1},
};

// Title columns count from 0 in kMenuBarText and must move with it. Each box is two rows taller
// than its item count: the System menu's 11 items fill rows 2 to 12 of a box spanning rows 1 to
// 13.
constexpr PullDownSpec kPullDowns[kMenuCount] = {
    {3, 11, {3, 1, 17, 8}, 5, kSetupItems},
    {15, 20, {15, 1, 30, 13}, 17, kSystemItems},
    {25, 30, {25, 1, 41, 11}, 27, kMailerItems},
    {35, 39, {35, 1, 56, 8}, 37, kModemItems},
    {44, 51, {44, 1, 66, 9}, 46, kManagerItems},
    {56, 59, {56, 1, 78, 10}, 58, kEditItems},
};

}  // namespace

// The number is not checked and must lie in 1 to kMenuCount. A 0 from MenuAtColumn has to be
// sorted out by the caller first.
const PullDownSpec& PullDown(int menu) { return kPullDowns[menu - 1]; }

int MenuAtColumn(int x) {
  for (int n = 1; n <= kMenuCount; ++n) {
    // Both ends belong to the title: column 15 or 20 gives menu 2, while column 13, in the gap
    // after the first title, gives 0.
    if (x >= PullDown(n).titleX1 && x <= PullDown(n).titleX2) return n;
  }
  return 0;
}

}  // namespace tvr
