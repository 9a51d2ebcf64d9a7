// Names for the cases of parameterised tests, so that each can be run by name (`ctest -R`).
#pragma once

#include <string>

// The letters and digits of `text`, each run of other characters between them one "_":
// "--size 7" is "size_7", "examples/9x9.txt" is "examples_9x9_txt".
std::string CaseName(const std::string& text);
