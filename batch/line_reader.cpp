/*
 * Hands out lines as views into one buffer that Fill tops up from the descriptor. A line too long
 * for the buffer comes out as its first part with inLine_ set, and its rest goes through SkipRest
 * or CopyRest; Next skips it when the caller has not. A refill moves the held bytes to the front,
 * which is why a view does not survive the next call.
 */
#include "batch/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace batch {

LineReader::LineReader(int descriptor, std::size_t capacity)
    : descriptor_(descriptor), capacity_(capacity), buffer_(std::make_unique<char[]>(capacity)) {}

// Needs free room in the buffer: a read of 0 bytes would return 0 and pass for the end. Next
// therefore checks for a full buffer first, and CopyRest calls this only when nothing is held.
bool LineReader::Fill() {
    if (atEnd_ || failed_) {
        return false;
    }
    if (start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    if (onWait_) {
        pollfd ready{descriptor_, POLLIN, 0};
        // With a timeout of 0, poll returns at once, and its 0 means that the read below would
        // block.
        if (poll(&ready, 1, 0) == 0) {
            onWait_();
        }
    }
    for (;;) {
        const ssize_t count = read(descriptor_, buffer_.get() + end_, capacity_ - end_);
        if (count > 0) {
            end_ += static_cast<std::size_t>(count);
            read_ += static_cast<std::uint64_t>(count);
            return true;
        }
        if (count == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR) {
            failed_ = true;
            return false;
        }
    }
}

LineReader::Status LineReader::Next(Line& line) {
    if (inLine_ && !SkipRest()) {
        return Status::kError;
    }
    std::size_t searched = start_;
    for (;;) {
        const void* feed = std::memchr(buffer_.get() + searched, '\n', end_ - searched);
        if (feed != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.get());
            line = {std::string_view(buffer_.get() + start_, at - start_), true};
            lastByte_ = at > start_ ? buffer_[at - 1] : '\0';
            start_ = at + 1;
            return Status::kLine;
        }
        // A full buffer implies start_ is 0. A line of exactly capacity_ bytes also comes out as
        // not whole, and its rest is then empty.
        if (end_ - start_ == capacity_) {
            line = {std::string_view(buffer_.get(), capacity_), false};
            lastByte_ = buffer_[capacity_ - 1];
            start_ = end_;
            inLine_ = true;
            return Status::kLine;
        }
        const std::size_t held = end_ - start_;
        if (!Fill()) {
            // Bytes held when reading fails are not handed out as a line.
            if (failed_) {
                return Status::kError;
            }
            if (end_ > start_) {
                line = {std::string_view(buffer_.get() + start_, end_ - start_), true};
                lastByte_ = buffer_[end_ - 1];
                start_ = end_;
                return Status::kLine;
            }
            return Status::kEnd;
        }
        // Fill may have moved the bytes, so the position is rebuilt from the new start_; with 10
        // bytes held, the search resumes after those 10.
        searched = start_ + held;
    }
}

bool LineReader::SkipRest() {
    return CopyRest(nullptr);
}

bool LineReader::CopyRest(std::FILE* out) {
    while (inLine_) {
        // The end of the input also ends the line and counts as success; only a failed read
        // returns false.
        if (start_ == end_ && !Fill()) {
            inLine_ = false;
            return !failed_;
        }
        const std::size_t held = end_ - start_;
        const void* feed = std::memchr(buffer_.get() + start_, '\n', held);
        const std::size_t length =
            feed == nullptr
                ? held
                : static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.get()) - start_;
        if (out != nullptr) {
            std::fwrite(buffer_.get() + start_, 1, length, out);
        }
        // An empty piece keeps the earlier byte, so a carriage return at the very end of the
        // buffer still counts when the line feed arrives with the next read.
        if (length > 0) {
            lastByte_ = buffer_[start_ + length - 1];
        }
        start_ += length;
        if (feed != nullptr) {
            ++start_;
            inLine_ = false;
        }
    }
    return true;
}

}  // namespace batch
