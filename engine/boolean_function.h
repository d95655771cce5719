// A Boolean function of one to eight variables as its truth table, the one form in which
// every part of the program hands a function on: whatever reads one from the user makes
// it, and the method, the displays and the outputs read it.
#pragma once

#include <bitset>
#include <cstdint>

namespace mincard {

inline constexpr int kMaxFunctionVars = 8;
inline constexpr int kMaxFunctionRows = 1 << kMaxFunctionVars;

// The value of a function on one row: 0, 1, or a don't-care row, whose value does not
// matter (the function is not defined there).
enum class RowValue : std::uint8_t { Zero, One, DontCare };

// Row r of the truth table is the combination whose bits are r, variable A the highest.
// On a row the function is 1 or 0, or it is not defined there (a don't-care row).
class BooleanFunction {
 public:
  using Rows = std::bitset<kMaxFunctionRows>;

  // The constant 0 of n variables; n is kept within 1 to 8.
  explicit BooleanFunction(int varCount = 1);
  // 1 on the given rows and 0 on the others; rows past the table are left out.
  BooleanFunction(int varCount, const Rows& ones);
  // 1 on the ones, don't-care on the don't-cares (a row in both is a don't-care row), 0 on
  // the others; rows past the table are left out.
  BooleanFunction(int varCount, const Rows& ones, const Rows& dontCares);

  int VarCount() const { return varCount_; }
  int RowCount() const { return 1 << varCount_; }
  // The rows where the function is 1; none past the table.
  const Rows& Ones() const { return ones_; }
  // The rows where the function has a value; none past the table.
  const Rows& Defined() const { return defined_; }
  // The rows of the table where the function has no value.
  Rows DontCares() const;
  bool IsOne(int row) const { return ones_[static_cast<std::size_t>(row)]; }
  bool IsDontCare(int row) const { return !defined_[static_cast<std::size_t>(row)]; }
  RowValue Value(int row) const;

  // Gives row r (within the table) the value.
  void SetValue(int row, RowValue value);
  void SetValue(int row, bool one) { SetValue(row, one ? RowValue::One : RowValue::Zero); }

  friend bool operator==(const BooleanFunction&, const BooleanFunction&) = default;

 private:
  Rows TableRows() const;

  std::uint8_t varCount_ = 1;
  Rows ones_;
  Rows defined_;
};

// The same function over n variables (at least its own): the variables it gains come
// after its own and change nothing, so each row of it stands for 2^(n - VarCount) rows.
BooleanFunction WidenedFunction(const BooleanFunction& function, int varCount);

}  // namespace mincard
