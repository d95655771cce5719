// The rows of an align* block that LaTeX would otherwise run past the page: display
// math never breaks a line by itself, so a long answer or a long list of rows is written
// as several rows, each within the room of a line, the rows after the first indented
// under it.
#pragma once

#include <string>
#include <string_view>

namespace mincard {

// The room of a row in em of the block's font, beside "F &= " or the indent of the rows
// after the first. An item of a sheet on A4 at 12 pt is 30 em wide, of which "F =" takes
// 2; LatexWidth takes the widest letters' widths, so the rows come out narrower.
inline constexpr double kLatexRowRoom = 26;

// Only the texts of six variables and more run past a line: those of fewer keep the one
// row each that they always had, byte for byte.
constexpr bool LatexRowsWrap(int varCount) {
  return varCount >= 6;
}

// The width of an answer's or a row list's math in em as LaTeX sets it in a display, a
// little more rather than less: a capital as wide as the widest, a bar over it adding
// none, the signs with their spaces.
double LatexWidth(std::string_view math);

class LatexRows {
 public:
  // Writes after what out holds, which ends in "F &= " or the like; without wrap, all
  // in one row.
  LatexRows(std::string& out, bool wrap) : out_(out), wrap_(wrap) {}

  // The text, where no row may break.
  void Add(std::string_view text);
  // The sign (" \lor ") and the term after it; a term that would pass the room starts
  // a new row, with the sign.
  void AddAfterSign(std::string_view sign, std::string_view term);
  // ", " and the item after it; an item that would pass the room starts a new row, the
  // comma ending the row before.
  void AddAfterComma(std::string_view item);

 private:
  bool Fits(double width) const { return !wrap_ || used_ + width <= kLatexRowRoom; }
  void NewRow();

  std::string& out_;
  bool wrap_;
  double used_ = 0;
};

}  // namespace mincard
