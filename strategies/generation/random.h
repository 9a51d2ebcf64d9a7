// A small seeded random generator whose numbers are the same on every platform and compiler,
// unlike the standard distributions: the same seed must make the same puzzles everywhere.
#pragma once

#include <cstdint>
#include <utility>

namespace generation {

// xoshiro256** seeded through splitmix64, as its authors advise.
class Random {
  public:
    // The stream of puzzle `index` of the run seeded `seed`: each puzzle has a stream of its
    // own, so that which thread makes it does not matter.
    Random(std::uint64_t seed, std::uint64_t index) {
        std::uint64_t mix = seed ^ (index * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL);
        for (std::uint64_t& word : state_) {
            word = SplitMix(mix);
        }
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17U;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotate(state_[3], 45);
        return result;
    }

    // A number from 0 to n - 1 (1 <= n < 2^31): the high 32 bits scaled to n, without division.
    int Below(int n) {
        return static_cast<int>(((Next() >> 32U) * static_cast<std::uint64_t>(n)) >> 32U);
    }

    // Puts the first `count` entries of `items` in random order.
    template <class T>
    void Shuffle(T* items, int count) {
        for (int i = count - 1; i > 0; --i) {
            std::swap(items[i], items[Below(i + 1)]);
        }
    }

  private:
    static std::uint64_t Rotate(std::uint64_t x, int k) {
        return (x << static_cast<unsigned>(k)) | (x >> static_cast<unsigned>(64 - k));
    }
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    std::uint64_t state_[4] = {};
};

}  // namespace generation
