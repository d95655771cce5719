#include "engine/cover_store.h"

#include <algorithm>
#include <utility>

namespace mincard {

void CoverStore::Clear() {
  block_ = 0;
  used_ = 0;
  starts_.assign(1, 0);
}

void CoverStore::Swap(CoverStore& other) noexcept {
  blocks_.swap(other.blocks_);
  std::swap(block_, other.block_);
  std::swap(used_, other.used_);
  starts_.swap(other.starts_);
}

void CoverStore::MoveToNextBlock() {
  const std::uint32_t start = starts_.back() & kPlaceMask;  // of the cover being built
  blocks_[block_].End = start;
  if (block_ + 1 == blocks_.size()) {
    // From a few hundred members, each block twice the one before, up to the most.
    const auto size = static_cast<std::uint32_t>(blocks_[block_].Members.size());
    blocks_.push_back(
        {std::vector<std::uint16_t>(std::clamp<std::uint32_t>(2 * size, 256, kMostMembers))});
  }
  const std::uint16_t* from = blocks_[block_].Members.data();
  ++block_;
  std::copy(from + start, from + used_, blocks_[block_].Members.data());
  used_ -= start;
  starts_.back() = PlaceOf(block_, 0);
}

}  // namespace mincard
