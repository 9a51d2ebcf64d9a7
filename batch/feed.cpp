#include "batch/feed.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace batch {
namespace {

// Copied lines longer than this go straight through rather than into a batch, and a batch holds
// no more copied text than kCopiedPerBatch, so that batches stay small.
constexpr std::size_t kLongCopy = 4096;
constexpr std::size_t kCopiedPerBatch = 16384;

}  // namespace

Batch& Feed::Current() {
    if (batch_ == nullptr) {
        batch_ = &stream_.Acquire();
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

void Feed::AddError(const std::string& where, const std::string& message) {
    Add(LineKind::kMalformed);
    Batch& batch = Current();
    batch.errors += where + ": " + message + "\n";
    ++batch.tally.errors;
}

void Feed::CopyThrough(const Line& line, LineReader& reader, const std::string& where) {
    Submit();
    if (!stream_.Flush()) {
        return;
    }
    std::fwrite(line.text.data(), 1, line.text.size(), stdout);
    const bool copied = line.whole || reader.CopyRest(stdout);
    std::fputc('\n', stdout);
    if (!copied) {
        const int error = errno;
        std::fprintf(stderr, "%s: cannot read: %s\n", where.c_str(), std::strerror(error));
        Current().tally.errors++;
    }
}

Item& Feed::Add(LineKind kind) {
    if (batch_ != nullptr && batch_->Full()) {
        Submit();
    }
    Item& item = Current().items.emplace_back();
    item.kind = kind;
    return item;
}

void Feed::AddCopy(const Line& line, LineReader& reader, const std::string& where) {
    if (!line.whole || line.text.size() > kLongCopy) {
        CopyThrough(line, reader, where);
        return;
    }
    if (Current().copied.size() + line.text.size() > kCopiedPerBatch) {
        Submit();
    }
    Item& item = Add(LineKind::kCopied);
    Batch& batch = Current();
    item.copyFrom = static_cast<std::uint32_t>(batch.copied.size());
    item.copyLength = static_cast<std::uint32_t>(line.text.size());
    batch.copied.append(line.text);
}

void Feed::Read(const std::string& name) {
    const bool standardInput = name == "-";
    const std::string label = standardInput ? "(standard input)" : name;
    const int descriptor = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        AddError(label, std::string("cannot open: ") + std::strerror(errno));
        return;
    }
    LineReader reader(descriptor);
    // Answers to the lines read so far are due before the reader waits for more of the input.
    reader.OnWait([this] { Submit(); });
    std::uint64_t number = 0;
    const auto where = [&label, &number] { return label + ":" + std::to_string(number); };
    Line line;
    std::string message;
    for (;;) {
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::kEnd || stream_.Failed()) {
            break;
        }
        ++number;
        if (status == LineReader::Status::kError) {
            AddError(where(), std::string("cannot read: ") + std::strerror(errno));
            break;
        }
        switch (ParseLine(line.text, line.whole, options_, puzzle_, message)) {
            case LineKind::kMalformed:
                AddError(where(), message);
                break;
            case LineKind::kCopied:
                AddCopy(line, reader, where());
                break;
            case LineKind::kPuzzle:
                Add(LineKind::kPuzzle).puzzle = puzzle_;
                break;
        }
        if (batch_ != nullptr && batch_->Full()) {
            Submit();
        }
    }
    if (!standardInput) {
        close(descriptor);
    }
}

}  // namespace batch
