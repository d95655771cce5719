// The function column as the texts that step 1 reads, one per truth-table row.
#pragma once

#include <string_view>
#include <vector>

#include "engine/build_card.h"

namespace mincard {

class ColumnValues {
 public:
  ColumnValues() = default;
  // One value per character, row 0 first: "1" for '1', "0" for any other.
  explicit ColumnValues(std::string_view bits) {
    for (char bit : bits) texts_.push_back(bit == '1' ? "1" : "0");
  }
  // The texts are literals, so copies and moves of the values stay valid.
  FunctionValues View() const { return texts_; }

 private:
  std::vector<std::string_view> texts_;
};

}  // namespace mincard
