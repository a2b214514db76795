/*
 * Passes file names to one shared editor callback, held in a function-local static so that it
 * exists before its first use.
 */
#include "forms/system_file_editor.h"

#include <utility>

namespace tvr {

namespace {

FileEditor& Editor() {
  static FileEditor editor;
  return editor;
}

}  // namespace

void SetSystemFileEditor(FileEditor editor) { Editor() = std::move(editor); }

void EditSystemFile(std::string_view fileName) {
  if (fileName.empty() || !Editor()) return;
  Editor()(fileName);
}

}  // namespace tvr
