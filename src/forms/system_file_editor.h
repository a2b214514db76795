#pragma once
// The external editor as the System forms reach it ("E" on an info text).
// The editor and its command belong to a layer above the forms, so start-up
// registers how a file is edited here.
#include <functional>
#include <string_view>

namespace tvr {

using FileEditor = std::function<void(std::string_view fileName)>;

// Replaces the registered editor (start-up; tests). Without one, editing a
// file does nothing.
void SetSystemFileEditor(FileEditor editor);

// Edits the named file with the registered editor; an empty name does nothing.
void EditSystemFile(std::string_view fileName);

}  // namespace tvr
