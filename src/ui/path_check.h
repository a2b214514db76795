#pragma once
// The check that a directory named in a setting is there, with the offer to
// create it (and every missing level above it) when it is not.
#include <string_view>

namespace tvr {

// Asks on the help line whether a missing directory is to be created and, on
// Y, creates it level by level. Failures to create are not reported; the
// setting stays as entered either way.
void CheckDirectory(std::string_view path);

// CheckDirectory on the directory part of a file name (before its last
// backslash or slash); nothing for a plain file name. A command's DOS switches
// ("VIEW.EXE /A", "C:\TOOLS\VIEW.EXE /A") are no part of the name.
void CheckFileDirectory(std::string_view fileName);

}  // namespace tvr
