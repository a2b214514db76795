#pragma once
// The external text editor named by TVREDIT: a file is handed to it as one
// argument, whatever characters its name holds, and the setup program waits
// for it to end. Without an editor a box explains how to name one.
#include <string>
#include <string_view>

namespace tvr {

// Edits the file (a DOS name or a host path) with the editor command; an
// empty name does nothing.
void EditFile(std::string_view fileName, std::string_view editorCommand);

// The file name a setting holds: the reader keeps a ";" comment and trailing
// blanks in text values ("REQ.FOT ; footer"), which are no part of the name.
std::string SettingFileName(std::string_view value);

// "Edit any ASCII-File": asks for a file name, offering the one typed last,
// and edits it.
void EditAnyFile(std::string_view editorCommand);

// The name typed last; empty at the start of a run.
const std::string& LastFreeFileName();
void ResetLastFreeFileName();

}  // namespace tvr
