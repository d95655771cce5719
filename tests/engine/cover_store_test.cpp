#include "engine/cover_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mincard {
namespace {

using Covers = std::vector<std::vector<std::uint16_t>>;

// Covers of every size a cover may have, with as many members in all as fill the store's
// first blocks and several of its largest ones, so that many covers meet a block's end.
Covers ManyCovers(std::uint16_t salt) {
  Covers covers;
  std::size_t members = 0;
  for (std::size_t i = 0; members < 600'000; ++i) {
    const std::size_t size = (i * 37 + salt) % 256;
    std::vector<std::uint16_t> cover;
    for (std::size_t k = 0; k < size; ++k) {
      cover.push_back(static_cast<std::uint16_t>((i + k * salt) % 255));
    }
    members += size;
    covers.push_back(cover);
  }
  return covers;
}

void Fill(CoverStore& store, const Covers& covers) {
  store.Clear();
  // Half of them member by member, half whole.
  for (std::size_t i = 0; i < covers.size(); ++i) {
    if (i % 2 == 0) {
      store.AddCover(covers[i]);
      continue;
    }
    for (std::uint16_t member : covers[i]) store.Push(member);
    store.EndCover();
  }
}

Covers Read(const CoverStore& store) {
  Covers covers;
  for (std::size_t i = 0; i < store.Count(); ++i) {
    const auto cover = store.Cover(i);
    covers.emplace_back(cover.begin(), cover.end());
  }
  return covers;
}

TEST(CoverStore, KeepsEveryCoverWholeAcrossItsBlocks) {
  const Covers first = ManyCovers(1), second = ManyCovers(2);
  CoverStore store;
  Fill(store, first);
  EXPECT_EQ(Read(store), first);
  // Filled again after Clear, in the blocks of the first covers.
  Fill(store, second);
  EXPECT_EQ(Read(store), second);

  // A cover is written in place.
  auto cover = store.Cover(3);
  std::sort(cover.begin(), cover.end());
  Covers sorted = second;
  std::sort(sorted[3].begin(), sorted[3].end());
  EXPECT_EQ(Read(store), sorted);

  CoverStore other;
  Fill(other, {{5, 6}, {}, {7}});
  store.Swap(other);
  EXPECT_EQ(Read(store), (Covers{{5, 6}, {}, {7}}));
  EXPECT_EQ(Read(other), sorted);
  // The store given away goes on after its covers.
  other.Push(9);
  other.EndCover();
  sorted.push_back({9});
  EXPECT_EQ(Read(other), sorted);
}

}  // namespace
}  // namespace mincard
