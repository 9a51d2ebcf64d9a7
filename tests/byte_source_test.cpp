// The byte source's answers where no file, or a failing one, stands behind it; every other
// answer is seen through the whole program's tests.
#include "puzzle_file/byte_source.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(ByteSource, NoFileIsAtItsEndAndReadsFail) {
    const auto source = OpenByteSource("/nonexistent/puzzle.txt");
    char character = 'A';
    EXPECT_TRUE(AtEnd(*source));
    EXPECT_EQ(ReadChar(*source, character), -1);
    EXPECT_EQ(character, 'A');
}

// A stream whose every read fails, as a disk error would make it.
ssize_t FailingRead(void* /*cookie*/, char* /*buffer*/, std::size_t /*size*/) {
    return -1;
}

TEST(ByteSource, AFailedReadGivesMinusOne) {
    ByteSource source;
    source.file.reset(
        fopencookie(nullptr, "r", cookie_io_functions_t{FailingRead, nullptr, nullptr, nullptr}));
    ASSERT_TRUE(source.file);
    source.length = 10;
    char character = 'A';
    EXPECT_FALSE(AtEnd(source));
    EXPECT_EQ(ReadChar(source, character), -1);
    EXPECT_EQ(character, 'A');
}

}  // namespace
