// Reading a whole file as text, for the tools that read the level tables.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The bytes of the file at `path` in `text`; false when it cannot be read.
inline bool ReadTextFile(const std::string& path, std::string* text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  *text = content.str();
  return true;
}
