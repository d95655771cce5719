// The program's one random number generator: seeded with 0, never reseeded, so every
// run draws the same sequence.
#pragma once

#include <cstdint>

namespace mincard {

struct RandomGenerator {
  std::uint32_t RandomSeed = 0;

  // A number from 0 to range - 1.
  std::uint32_t RandomBelow(std::uint32_t range) {
    RandomSeed = RandomSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{RandomSeed} * range) >> 32);
  }
};

}  // namespace mincard
