// What the random-input tests of the plain C++ readers share: a seeded generator, the
// number of inputs and the seed from the environment, byte mutations of a text, noise.
//   MINCARD_FUZZ_RUNS  inputs to try (each test has its own default)
//   MINCARD_FUZZ_SEED  the first seed (0 by default)
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace mincard::testing {

inline long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::mt19937_64 engine_;
};

// Changes a few bytes of the text: a random byte, a deletion, a piece of the text's own
// grammar, a repeat of what follows.
inline std::string Mutate(Random& random, std::string text, std::span<const char* const> pieces) {
  for (int k = 1 + random.Below(4); k > 0; --k) {
    const std::size_t at =
        text.empty() ? 0
                     : static_cast<std::size_t>(random.Below(static_cast<int>(text.size()) + 1));
    switch (random.Below(5)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(random.Below(256));
        break;
      case 1:
        text.erase(at, static_cast<std::size_t>(random.Below(4)));
        break;
      case 2:
        text.insert(at, 1, static_cast<char>(random.Below(256)));
        break;
      case 3: {
        const std::string piece =
            pieces[static_cast<std::size_t>(random.Below(static_cast<int>(pieces.size())))];
        text.insert(at, piece.empty() ? std::string(1, '\0') : piece);  // "" stands for a NUL
        break;
      }
      default:
        text.insert(at, text.substr(at, static_cast<std::size_t>(random.Below(16))));
        break;
    }
  }
  return text;
}

// Up to most bytes, nearly all from the alphabet, now and then any byte.
inline std::string Noise(Random& random, std::string_view alphabet, int most) {
  std::string text;
  for (int n = random.Below(most); n > 0; --n) {
    text +=
        random.Percent(85)
            ? alphabet[static_cast<std::size_t>(random.Below(static_cast<int>(alphabet.size())))]
            : static_cast<char>(random.Below(256));
  }
  return text;
}

}  // namespace mincard::testing
