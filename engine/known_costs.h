// The least costs that a search has found for groups of rows, by the bytes that name a
// group with the candidates left to it. Cleared for the next search without giving back
// its memory, so that a run of many searches takes none anew.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mincard {

class KnownCosts {
 public:
  // The exact least cost, or, when not exact, a cost that the least cost exceeds.
  struct Known {
    int Cost = 0;
    bool Exact = false;
  };

  // Forgets every cost.
  void Clear();
  // The cost kept for the key, or null.
  const Known* Find(std::string_view key) const;
  // Where a key's bytes are kept.
  struct KeptKey {
    std::uint32_t Place = 0;
    std::uint32_t Size = 0;
  };

  // Keeps a key's bytes until the next Clear, for Put.
  KeptKey KeepKey(std::string_view key);
  // Keeps the cost for the key, replacing one kept before.
  void Put(KeptKey key, Known known);

 private:
  struct Slot {
    std::uint64_t Hash = 0;
    std::uint32_t Place = 0;
    std::uint32_t Size = 0;
    std::uint32_t Epoch = 0;  // the slot is in use when this is the table's epoch
    Known Value;
  };

  static std::uint64_t HashOf(std::string_view key);
  std::size_t SlotOf(std::string_view key, std::uint64_t hash) const;
  void Grow();

  std::vector<Slot> slots_;  // open addressing; a power of two of them
  std::size_t used_ = 0;
  std::uint32_t epoch_ = 1;
  std::string keys_;  // the bytes of every key kept
};

}  // namespace mincard
