/*
 * An open-addressed hash table with linear probing, whose slots refer to key bytes gathered in one
 * string. A slot is filled only while its epoch equals the table's, so raising the epoch empties
 * all of them at once. KeepKey stores the bytes first, and Put later attaches a cost to them.
 */
#include "engine/known_costs.h"

#include <functional>

namespace mincard {

void KnownCosts::Clear() {
  used_ = 0;
  keys_.clear();
  if (++epoch_ == 0) {  // after four billion searches: every slot free once more
    for (Slot& slot : slots_) slot.Epoch = 0;
    epoch_ = 1;
  }
}

std::uint64_t KnownCosts::HashOf(std::string_view key) {
  return std::hash<std::string_view>{}(key);
}

// The slot that holds the key, or the free slot where it would go.
std::size_t KnownCosts::SlotOf(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  // The probe ends because Put keeps at least half the slots free.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.Epoch != epoch_) return i;
    if (slot.Hash == hash && std::string_view(keys_).substr(slot.Place, slot.Size) == key) {
      return i;
    }
  }
}

const KnownCosts::Known* KnownCosts::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[SlotOf(key, HashOf(key))];
  return slot.Epoch == epoch_ ? &slot.Value : nullptr;
}

KnownCosts::KeptKey KnownCosts::KeepKey(std::string_view key) {
  // An offset, not a pointer, since appending may move the string.
  const KeptKey kept{static_cast<std::uint32_t>(keys_.size()),
                     static_cast<std::uint32_t>(key.size())};
  keys_.append(key);
  return kept;
}

void KnownCosts::Put(KeptKey kept, Known known) {
  // Growing moves the slots, so it comes before the lookup. With 64 slots, 32 of them used, the
  // next Put doubles them.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const std::string_view key = std::string_view(keys_).substr(kept.Place, kept.Size);
  const std::uint64_t hash = HashOf(key);
  Slot& slot = slots_[SlotOf(key, hash)];
  if (slot.Epoch != epoch_) {
    slot = {hash, kept.Place, kept.Size, epoch_, known};
    ++used_;
  } else {
    slot.Value = known;
  }
}

// Twice the slots, or the first 64, with the kept costs placed anew.
void KnownCosts::Grow() {
  std::vector<Slot> old(slots_.size() < 64 ? 64 : 2 * slots_.size());
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.Epoch != epoch_) continue;
    std::size_t i = slot.Hash & mask;
    while (slots_[i].Epoch == epoch_) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace mincard
