// A run of consecutive input lines, answered together on one thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/tally.h"

namespace batch {

enum class ItemKind : std::uint8_t {
    kLine,    // read and answered by the worker
    kCopied,  // a blank line or a comment, copied unchanged
    kFailed,  // the input failed here; the text is the message
};

struct Item {
    ItemKind kind = ItemKind::kLine;
    bool whole = true;        // false: the line went on past its text
    std::uint16_t input = 0;  // the line's input in Batch::inputs
    std::uint32_t from = 0;   // the item's text in Batch::text
    std::uint32_t length = 0;
    std::uint64_t number = 0;  // the line's number in its input
    bool crlf = false;         // the line ended in CR LF, and so does its answer
};

struct Batch {
    // Lines a batch holds at most: enough that handing batches between threads costs little,
    // few enough that a slow puzzle holds up little output.
    static constexpr std::size_t kLines = 64;

    std::vector<std::string> inputs;  // the names of the inputs in messages, in order
    std::vector<Item> items;
    std::string text;    // the items' texts, one after another
    std::string output;  // the answer lines, written by the worker
    std::string errors;  // the messages for standard error, in line order, written by the worker
    Tally tally;
    std::uint64_t bytesThrough = 0;  // bytes of all the inputs up to the end of the last item

    void Clear() {
        inputs.clear();
        items.clear();
        text.clear();
        output.clear();
        errors.clear();
        tally = Tally{};
        bytesThrough = 0;
    }
    // Once written, gives back what long lines, answers or messages took: each of the pool's
    // batches would otherwise keep, while it waits to be filled again, as much as the longest
    // it ever held (--explain writes kilobytes a puzzle). What 64 lines of 9 x 9 puzzles and
    // their solutions take is kept.
    void Shrink() {
        constexpr std::size_t kKeptBytes = 8192;
        for (std::string* held : {&text, &output, &errors}) {
            if (held->capacity() > kKeptBytes) {
                std::string().swap(*held);
            }
        }
    }
    [[nodiscard]] bool Full() const { return items.size() >= kLines; }
    [[nodiscard]] std::string_view TextOf(const Item& item) const {
        return std::string_view(text).substr(item.from, item.length);
    }
};

}  // namespace batch
