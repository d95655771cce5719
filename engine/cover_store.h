// Many covers, each as the numbers of its members, kept one after the other: the
// least-cost covers that the search finds, and the answers of the list, which take them
// over as they are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mincard {

// The members are kept in blocks that never move, so that a growing store of millions of
// covers is never copied whole, which would hold up the time limit; and each cover lies
// whole in one block, so that it is read as one span. A cover has fewer than 256 members.
class CoverStore {
 public:
  std::size_t Count() const { return starts_.size() - 1; }
  std::span<std::uint16_t> Cover(std::size_t i) {
    const Where where = Find(i);
    return {blocks_[where.Block].Members.data() + where.First, where.Size};
  }
  std::span<const std::uint16_t> Cover(std::size_t i) const {
    const Where where = Find(i);
    return {blocks_[where.Block].Members.data() + where.First, where.Size};
  }

  // Adds a member to the cover being built.
  void Push(std::uint16_t member) {
    if (used_ == blocks_[block_].Members.size()) [[unlikely]]
      MoveToNextBlock();
    blocks_[block_].Members[used_++] = member;
  }
  // Ends the cover whose members were pushed since the last one ended.
  void EndCover() { starts_.push_back(PlaceOf(block_, used_)); }
  // Adds a cover whole, when none is being built.
  void AddCover(std::span<const std::uint16_t> members) {
    if (blocks_[block_].Members.size() - used_ < members.size()) [[unlikely]]
      MoveToNextBlock();
    std::copy(members.begin(), members.end(), blocks_[block_].Members.data() + used_);
    used_ += static_cast<std::uint32_t>(members.size());
    EndCover();
  }
  // No covers; the memory stays for the next ones.
  void Clear();
  void Swap(CoverStore& other) noexcept;

 private:
  // A place is a block's number above kPlaceBits and a member's place in it below.
  static constexpr int kPlaceBits = 17;
  static constexpr std::uint32_t kPlaceMask = (1u << kPlaceBits) - 1;
  // A block holds fewer members than its places count, so that the place past its last
  // member is still in it.
  static constexpr std::uint32_t kMostMembers = kPlaceMask;

  struct Block {
    std::vector<std::uint16_t> Members;  // its size is the block's, once and for all
    std::uint32_t End = 0;  // where its last cover ends, once the covers went on in the next
  };

  static std::uint32_t PlaceOf(std::size_t block, std::uint32_t member) {
    return static_cast<std::uint32_t>(block) << kPlaceBits | member;
  }

  // Where cover i lies: its block, its first member there, its size.
  struct Where {
    std::uint32_t Block, First, Size;
  };
  Where Find(std::size_t i) const {
    const std::uint32_t start = starts_[i], next = starts_[i + 1];
    const std::uint32_t block = start >> kPlaceBits, first = start & kPlaceMask;
    // The next cover begins in another block when this one is the last of its block.
    const std::uint32_t end =
        (next ^ start) >> kPlaceBits == 0 ? next & kPlaceMask : blocks_[block].End;
    return {block, first, end - first};
  }

  // Goes on in the next block, taking the cover being built there.
  void MoveToNextBlock();

  std::vector<Block> blocks_ = std::vector<Block>(1);  // the first one empty
  std::size_t block_ = 0;                              // the block being filled
  std::uint32_t used_ = 0;                             // of that block
  std::vector<std::uint32_t> starts_{0};               // per cover, and the cover being built
};

}  // namespace mincard
