#pragma once
// DOS names on the host file system. Everything above the platform speaks
// names as the mailer's files do ("C:\TVR\OUT", "TOVRIN1.CFG", ".\"); this
// turns them into host paths:
//   - "\" and "/" both separate components;
//   - a leading drive letter and colon go through the drive map
//     (C -> /srv/fido/c); an unmapped drive behaves as a drive that is not there;
//   - host absolute paths ("/srv/fido") are taken as they are;
//   - other names are relative to the current directory;
//   - each component that exists is found case-insensitively (TOVRIN1.CFG
//     finds tovrin1.cfg); a component that does not exist keeps the case written.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

// Drive letter (upper case) -> host directory.
using DriveMap = std::map<char, std::string>;

void SetDriveMap(DriveMap map);
const DriveMap& CurrentDriveMap();

// Adds the drives of a setting written as "C=/srv/fido/c;D=/mnt/d" (blanks
// around the parts are ignored; a later entry for a letter replaces an earlier).
// Returns false when a part is not of the form letter=path; the good parts count.
bool AddDrivesFromSetting(DriveMap& map, std::string_view setting);

// The host path for a DOS name, or nullopt when its drive is not mapped.
std::optional<std::string> HostPath(std::string_view dosName);

// The name with the extension of its last component (the part after its last
// dot) replaced by extension, or extension added when it has none:
// ("C:\TVR\TOVRIN1.CFG", "BAK") gives "C:\TVR\TOVRIN1.BAK". A dot in a
// directory name is no extension.
std::string WithExtension(std::string_view name, std::string_view extension);

// The file name a command begins with: everything before its first DOS
// switch, a "/" that follows a blank ("VIEW.EXE /A" gives "VIEW.EXE"), without
// the blanks before it. A "/" anywhere else separates directories as always,
// so host paths ("/srv/fido/log/tvr.log") come back whole.
std::string_view WithoutSwitches(std::string_view command);

// Existence and creation through HostPath.
bool DosDirectoryExists(std::string_view dosName);
bool DosFileExists(std::string_view dosName);
// A regular file at a host path already resolved.
bool HostFileExists(const std::string& hostPath);
bool DosMakeDirectory(std::string_view dosName);  // one level

}  // namespace tvr
