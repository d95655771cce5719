// Many covers, each as the numbers of its members, kept one after the other: the
// least-cost covers that the search finds, and the answers of the list, which take them
// over as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <ranges>
#include <vector>

namespace mincard {

struct CoverStore {
  // Cover i is Members[Starts[i] .. Starts[i + 1]). A deque, so that a growing store of
  // millions of covers is never copied whole, which would hold up the time limit.
  std::deque<std::uint16_t> Members;
  std::vector<std::uint32_t> Starts{0};

  std::size_t Count() const { return Starts.size() - 1; }
  auto Cover(std::size_t i) {
    return std::ranges::subrange(Members.begin() + Starts[i], Members.begin() + Starts[i + 1]);
  }
  auto Cover(std::size_t i) const {
    return std::ranges::subrange(Members.begin() + Starts[i], Members.begin() + Starts[i + 1]);
  }
  // Ends the cover whose members were pushed since the last one ended.
  void EndCover() { Starts.push_back(static_cast<std::uint32_t>(Members.size())); }
  // No covers; the memory stays for the next ones.
  void Clear() {
    Members.clear();
    Starts.assign(1, 0);
  }
};

}  // namespace mincard
