// Turns the inputs into batches of parsed lines for the ordered stream, in input order.
#pragma once

#include <cstdint>
#include <string>

#include "batch/line_reader.h"
#include "batch/options.h"
#include "batch/ordered_stream.h"

namespace batch {

class Feed {
  public:
    Feed(OrderedStream& stream, const Options& options) : stream_(stream), options_(options) {}

    // Reads the input `name` ("-" for standard input) to its end. A line that cannot be used,
    // and an input that cannot be opened or read, is answered "error" and reported.
    void Read(const std::string& name);
    // Hands in what is left; false when writing the output failed.
    bool Finish();

  private:
    Batch& Current();
    void Submit();
    Item& Add(LineKind kind);
    void AddError(const std::string& where, const std::string& message);
    void AddCopy(const Line& line, LineReader& reader, const std::string& where);
    // A line too long to hold in a batch: written straight through once all before it are out.
    void CopyThrough(const Line& line, LineReader& reader, const std::string& where);

    OrderedStream& stream_;
    const Options& options_;
    Batch* batch_ = nullptr;
    Puzzle puzzle_;  // the line being parsed
};

}  // namespace batch
