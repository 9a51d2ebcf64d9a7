#include "batch/feed.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "one_line/parse_line.h"

namespace batch {
namespace {

// Copied lines longer than this go straight through rather than into a batch, and a batch holds
// no more text than kTextPerBatch, so that batches stay small: 32 lines of 16 x 16 puzzles, whose
// text and answers then take 16 KB a batch, a megabyte for the 62 batches of 15 jobs (9 x 9
// batches are bounded by their 64 lines first).
constexpr std::size_t kLongCopy = 4096;
constexpr std::size_t kTextPerBatch = 8192;

}  // namespace

Batch& Feed::Current() {
    if (batch_ == nullptr) {
        batch_ = &stream_.Acquire();
    }
    if (batch_->inputs.empty() || batchInput_ != input_) {
        batch_->inputs.push_back(label_);
        batchInput_ = input_;
    }
    return *batch_;
}

void Feed::Submit() {
    if (batch_ != nullptr) {
        stream_.Submit(*batch_);
        batch_ = nullptr;
    }
}

bool Feed::Finish() {
    Submit();
    return stream_.Flush();
}

void Feed::Add(ItemKind kind, std::string_view text, bool whole, std::uint64_t number, bool crlf) {
    if (batch_ != nullptr &&
        (batch_->items.size() >= lines_ || batch_->text.size() + text.size() > kTextPerBatch)) {
        Submit();
    }
    Batch& batch = Current();
    batch.items.push_back({kind, whole, static_cast<std::uint16_t>(batch.inputs.size() - 1),
                           static_cast<std::uint32_t>(batch.text.size()),
                           static_cast<std::uint32_t>(text.size()), number, crlf});
    batch.text.append(text);
    const std::uint64_t through = bytesBefore_ + (reader_ != nullptr ? reader_->Offset() : 0);
    batch.bytesThrough = share_ == nullptr ? through : through - std::min(through, share_->begin);
}

void Feed::AddFailure(const std::string& message) {
    Add(ItemKind::kFailed, message, true, 0);
}

void Feed::CopyThrough(const Line& line, LineReader& reader, std::uint64_t number) {
    Submit();
    if (!stream_.Flush()) {
        return;
    }
    std::fwrite(line.text.data(), 1, line.text.size(), stdout);
    const bool copied = line.whole || reader.CopyRest(stdout);
    std::fputc('\n', stdout);
    if (!copied) {
        const int error = errno;
        std::fprintf(stderr, "%s:%llu: cannot read: %s\n", label_.c_str(),
                     static_cast<unsigned long long>(number), std::strerror(error));
        ++Current().tally.errors;
    }
}

bool Feed::OutsideShare(std::uint64_t size) const {
    const std::uint64_t start = bytesBefore_;
    // An input of no bytes, such as one that cannot be opened, belongs where it starts.
    return start >= share_->end ||
           (size == 0 ? start < share_->begin : start + size <= share_->begin);
}

void Feed::Read(const std::string& name) {
    const bool standardInput = name == "-";
    label_ = standardInput ? "(standard input)" : name;
    ++input_;
    const std::uint64_t size = share_ != nullptr ? share_->sizes[input_ - 1] : 0;
    if (share_ != nullptr && OutsideShare(size)) {
        bytesBefore_ += size;
        return;
    }
    const int descriptor = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        AddFailure(label_ + ": cannot open: " + std::strerror(errno));
        return;
    }
    LineReader reader(descriptor);
    reader_ = &reader;
    // Answers to the lines read so far are due before the reader waits for more of the input.
    reader.OnWait([this] { Submit(); });
    std::uint64_t number = 0;
    Line line;
    for (;;) {
        const std::uint64_t start = bytesBefore_ + reader.Offset();
        if (share_ != nullptr && start >= share_->end) {
            break;
        }
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::kEnd || stream_.Failed()) {
            break;
        }
        ++number;
        if (share_ != nullptr && start < share_->begin && status == LineReader::Status::kLine) {
            // Another share's line, passed over only to count the lines for the messages.
            if (!line.whole) {
                reader.SkipRest();
            }
            continue;
        }
        if (status == LineReader::Status::kError) {
            AddFailure(label_ + ":" + std::to_string(number) +
                       ": cannot read: " + std::strerror(errno));
            break;
        }
        const bool copied = one_line::IsCopiedLine(line.text, line.whole);
        if (!copied && line.whole) {
            const std::size_t kept = std::min(line.text.size(), kept_);
            Add(ItemKind::kLine, line.text.substr(0, kept), kept == line.text.size(), number,
                reader.EndedInCr());
        } else if (!copied) {
            // How the line ends is known only past its rest; a failure to read that shows at
            // the next line.
            const std::string kept(line.text.substr(0, kept_));
            reader.SkipRest();
            Add(ItemKind::kLine, kept, false, number, reader.EndedInCr());
        } else if (line.whole && line.text.size() <= kLongCopy) {
            Add(ItemKind::kCopied, line.text, true, number);
        } else {
            CopyThrough(line, reader, number);
        }
    }
    bytesBefore_ += share_ != nullptr ? size : reader.Offset();
    reader_ = nullptr;
    if (!standardInput) {
        close(descriptor);
    }
}

}  // namespace batch
