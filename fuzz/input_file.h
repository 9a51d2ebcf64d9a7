// An in-memory file that holds the fuzzer's current input, reachable by a path like any puzzle
// file, so that the reader is fuzzed through its real byte source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class InputFile {
  public:
    InputFile();
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Makes `bytes` the whole content of the file and returns its path.
    const char* Hold(const std::uint8_t* bytes, std::size_t count);

  private:
    int descriptor_;
    std::string path_;
};

// Ends the run as a finding, which the fuzzer reports with the input, when `holds` is false.
void Require(bool holds, const char* what);
