// Whole files of the source tree, for tests that compare documents with the program.
#pragma once

#include <string>

// The bytes of the file at `path`; an empty string when it cannot be read.
std::string ReadFile(const std::string& path);
