// Turns the inputs into batches of lines for the ordered stream, in input order.
#pragma once

#include <cstdint>
#include <string>

#include "batch/line_reader.h"
#include "batch/ordered_stream.h"
#include "batch/shard.h"

namespace batch {

// A batch keeps this much of a line to be read as a puzzle: the cells of the largest one and
// room for whitespace after them; what is longer is a wrong length whatever follows.
inline constexpr std::size_t kKeptOfPuzzleLine = 512;

class Feed {
  public:
    // Keeps `kept` characters of each line: more where lines longer than a puzzle are read;
    // and `lines` lines a batch at most: fewer where each answer is long.
    explicit Feed(OrderedStream& stream, std::size_t kept = kKeptOfPuzzleLine,
                  std::size_t lines = Batch::kLines)
        : stream_(stream), kept_(kept), lines_(lines) {}

    // Answers only the lines of `share`, which must outlive the feed, of the inputs read in the
    // order it was made for.
    void SetShare(const Share& share) { share_ = &share; }

    // Reads the input `name` ("-" for standard input) to its end. An input that cannot be opened
    // or read is answered "error" and reported.
    void Read(const std::string& name);
    // Hands in what is left; false when writing the output failed.
    bool Finish();

  private:
    Batch& Current();
    void Submit();
    void Add(ItemKind kind, std::string_view text, bool whole, std::uint64_t number,
             bool crlf = false);
    void AddFailure(const std::string& message);
    // A copied line too long to hold in a batch: written straight through once all before it
    // are out.
    void CopyThrough(const Line& line, LineReader& reader, std::uint64_t number);
    // Whether the share has no line of an input of `size` bytes that starts where the inputs
    // read so far end.
    [[nodiscard]] bool OutsideShare(std::uint64_t size) const;

    OrderedStream& stream_;
    std::size_t kept_;
    std::size_t lines_;
    std::string label_;        // the input being read, as messages name it
    std::uint64_t input_ = 0;  // its number among the inputs
    Batch* batch_ = nullptr;
    std::uint64_t batchInput_ = 0;        // the input of the current batch's last name
    const LineReader* reader_ = nullptr;  // of the input being read
    std::uint64_t bytesBefore_ = 0;       // of the inputs read before it
    const Share* share_ = nullptr;        // null: all of the inputs
};

}  // namespace batch
