// Random function texts: formulas and row lists made from the grammar, each with the
// column it must give (worked out here row by row), and their byte mutations and plain
// noise, which must be refused cleanly, in both languages, or read into a well-formed
// function; read as normal forms, they are forms or refused as cleanly.
//   MINCARD_FUZZ_RUNS  inputs to try (20,000 by default; 1000000 for a long run)
//   MINCARD_FUZZ_SEED  the first seed (0 by default)
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "cyrillic.h"
#include "entry/function_column.h"
#include "entry/function_text.h"
#include "entry/normal_form_text.h"
#include "entry/utf8.h"
#include "fuzz_random.h"

namespace mincard {
namespace {

using testing::EnvironmentNumber;
using testing::Random;

// Gives no blank in 55% of calls, so that signs often touch their operands; otherwise a plain
// space is the likeliest, being listed three times. The no-break space is two bytes in UTF-8, so a
// reader that goes byte by byte would trip on it.
std::string Blank(Random& random) {
  static const char* const kBlanks[] = {" ", " ", " ", "\t", "\u00A0", "  "};
  return random.Percent(55) ? "" : random.Pick(kBlanks);
}

// A formula as a tree, with its text in one of the notations.
class FormulaMaker {
 public:
  // At most eight letters may be asked for, since Value takes each letter from one bit of an
  // eight-bit row.
  FormulaMaker(Random& random, int letters) : random_(random), letters_(letters) {}

  // A piece of text with the tree node that it stands for. The node is an index into the maker's
  // own nodes_, so it means nothing to another maker.
  struct Made {
    std::string text;
    int precedence;  // 5 operand or postfix not, 4 prefix not, 3 and, 2 xor, 1 or
    int node;
  };

  // Depth bounds the tree: at 0 a leaf is forced, and above it a quarter of the calls stop early.
  // Otherwise not, and, xor and or are equally likely, two of the eight picks each.
  Made Make(int depth) {
    if (depth == 0 || random_.Percent(25)) return Leaf();
    const int pick = random_.Below(8);
    if (pick < 2) return Not(Make(depth - 1));
    const char op = pick < 4 ? '&' : pick < 6 ? '^' : '|';
    // Made in a statement of its own, so that its random draws come before those of the right
    // operand; as two arguments of one call they could be made in either order.
    const Made left = Make(depth - 1);
    return Binary(op, left, Make(depth - 1));
  }

  // The value on a row of eight variables (bit 7 is A).
  bool Value(int node, unsigned row) const {
    // Works on the tree alone and not on the text, so the expected value does not depend on the
    // notation or the parentheses chosen.
    const Node& n = nodes_[node];
    switch (n.op) {
      case 'x':
        return (row >> (7 - n.value)) & 1u;
      case 'c':
        return n.value != 0;
      case '!':
        return !Value(n.left, row);
      case '&':
        return Value(n.left, row) && Value(n.right, row);
      case '^':
        return Value(n.left, row) != Value(n.right, row);
      default:
        return Value(n.left, row) || Value(n.right, row);
    }
  }

  // The index of the highest letter used, 0 for A, or -1 when the formula has only constants.
  int Highest() const { return highest_; }

  // Keeps the node and raises the precedence to 5: parentheses change how the text may be joined
  // to others, not its value.
  Made Parenthesized(const Made& m) {
    return {std::string("(") + Blank(random_) + m.text + Blank(random_) + ")", 5, m.node};
  }

 private:
  // For a letter, value is its index from 0; for a constant, it is the 0 or 1 itself. A child of
  // -1 means that there is none; a not uses left alone.
  struct Node {
    char op;  // x letter, c constant, ! not, & and, ^ xor, | or
    int value = 0;
    int left = -1;
    int right = -1;
  };

  // Nodes are named by index because push_back may move the vector's storage, which would leave
  // pointers dangling.
  int Add(Node node) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  Made Leaf() {
    if (random_.Percent(12)) {
      const int value = random_.Below(2);
      return {value ? "1" : "0", 5, Add({'c', value})};
    }
    const int letter = random_.Below(letters_);
    highest_ = std::max(highest_, letter);
    // Either case names the same variable, so one formula may hold both "a" and "A".
    const char shown = static_cast<char>((random_.Percent(50) ? 'A' : 'a') + letter);
    return {std::string(1, shown), 5, Add({'x', letter})};
  }

  // Parentheses are put where the operand binds too weakly for its place, and in 4% of the other
  // cases too, where they are redundant and must change nothing.
  Made AtLeast(const Made& m, int precedence) {
    return m.precedence < precedence || random_.Percent(4) ? Parenthesized(m) : m;
  }

  // A postfix sign applies to a whole operand, so "!a" under it becomes "(!a)'". A prefix sign
  // also takes another prefix not bare, as in "!!a". The blank after a word may be empty, so
  // "NOTa" must read as well.
  Made Not(const Made& child) {
    static const char* const kPrefix[] = {"^", "!", "~", "¬", "not ", "NOT", "not"};
    static const char* const kPostfix[] = {"'", "’", "′", "\u0304", "\u0305"};
    const int node = Add({'!', 0, child.node});
    if (random_.Percent(40)) return {AtLeast(child, 5).text + random_.Pick(kPostfix), 5, node};
    return {std::string(random_.Pick(kPrefix)) + Blank(random_) + AtLeast(child, 4).text, 4, node};
  }

  // The left operand may have the operator's own precedence, but the right one must bind tighter,
  // so the text groups to the left as the tree does: a xor under the right side of a xor gets
  // parentheses, as in "a^(b^c)", and one on the left may stay bare.
  Made Binary(char op, const Made& leftChild, const Made& rightChild) {
    static const char* const kAnd[] = {"&", "*", "·", "⋅", "∙", "∧", "and", "AND", "&&", ""};
    static const char* const kXor[] = {"^", "⊕", "xor", "Xor"};
    static const char* const kOr[] = {"v", "V", "+", "|", "||", "∨", "or", "OR"};
    const int precedence = op == '&' ? 3 : op == '^' ? 2 : 1;
    const Made left = AtLeast(leftChild, precedence);
    Made right = AtLeast(rightChild, precedence + 1);
    std::string sign = op == '&'   ? random_.Pick(kAnd)
                       : op == '^' ? random_.Pick(kXor)
                                   : random_.Pick(kOr);
    std::string before = Blank(random_), after = Blank(random_);
    if (sign.empty()) {
      // Juxtaposition: a ^ after an operand would be xor, and two digits one number.
      if (right.text[0] == '^') right = Parenthesized(right);
      const auto digit = [](char c) { return c >= '0' && c <= '9'; };
      // For example, "1" and "0" become "1 0" and not "10". Only the blank before the empty sign
      // is looked at; if the one after it already parts the digits, one more does no harm.
      if (digit(left.text.back()) && digit(right.text[0]) && before.empty()) {
        before = " ";
      }
    }
    // The children's nodes are the same with or without the parentheses added above.
    const int node = Add({op, 0, left.node, right.node});
    return {left.text + before + sign + after + right.text, precedence, node};
  }

  Random& random_;
  int letters_;
  std::vector<Node> nodes_;
  // Raised by Leaf; it decides how many variables the expected column has.
  int highest_ = -1;
};

// What a text must read as: column holds 2^vars signs from row 0 on, each '0', '1' or '-'.
struct Expected {
  std::string text;
  int vars;
  std::string column;
};

std::string FunctionName(Random& random) {
  static const char* const kNames[] = {"f = ", "F=", "f =", " F =  "};
  return random.Percent(15) ? random.Pick(kNames) : "";
}

Expected MakeFormula(Random& random, int maxVars, int currentVars) {
  FormulaMaker maker(random, maxVars);
  FormulaMaker::Made made = maker.Make(random.Below(6));
  // In 2% of formulas, up to 989 further pairs of parentheses. They deepen the text but not the
  // tree, and the text must still be read, not refused as too deep.
  for (int wraps = random.Percent(2) ? random.Below(990) : 0; wraps > 0; --wraps) {
    made = maker.Parenthesized(made);
  }
  Expected expected;
  expected.text = FunctionName(random) + Blank(random) + made.text + Blank(random);
  // The highest letter sets the size: "c" alone gives three variables and eight rows, though a and
  // b do not occur. A formula without letters takes the current number instead.
  expected.vars = maker.Highest() < 0 ? currentVars : maker.Highest() + 1;
  for (unsigned r = 0; r < (1u << expected.vars); ++r) {
    // Value wants A in bit 7, so the row is moved to the top of eight bits. With two variables,
    // row 2 (binary 10) becomes 128: A is 1 and B is 0.
    expected.column += maker.Value(made.node, r << (8 - expected.vars)) ? '1' : '0';
  }
  return expected;
}

// Rows may be named twice or by overlapping ranges, which changes nothing. With no items, "m()"
// gives all zeros and "M()" all ones over the current variables.
Expected MakeRowList(Random& random, int maxVars, int currentVars) {
  static const struct {
    const char* text;
    bool zeros;  // the rows listed are where the function is 0
  } kMarks[] = {{"m(", false}, {"Σm(", false}, {"∑ m (", false}, {"Σ(", false}, {"Σ m(", false},
                {"M(", true},  {"ΠM(", true},  {"∏ M (", true},  {"Π(", true}};
  static const char* const kDashes[] = {"-", "–", "—", "−"};
  const int top = (1 << maxVars) - 1;
  std::vector<bool> rows(top + 1);
  int highest = -1;
  std::string items;
  const int count = random.Below(7);
  for (int i = 0; i < count; ++i) {
    int first = random.Below(top + 1), last = random.Below(top + 1);
    if (first > last) std::swap(first, last);
    // A range needs two different ends in rising order; anything else becomes the single row
    // first.
    const bool range = random.Percent(40) && first < last;
    if (!range) last = first;
    for (int r = first; r <= last; ++r) rows[r] = true;
    highest = std::max(highest, last);
    const auto number = [&](int n) {
      // A leading zero, as in "07", must not change the row.
      return std::string(random.Percent(10) ? "0" : "") + std::to_string(n);
    };
    if (i > 0) items += Blank(random) + "," + Blank(random);
    items += number(first);
    if (range) items += Blank(random) + random.Pick(kDashes) + Blank(random) + number(last);
  }
  // A bare "0" or "1" is a constant as a formula, so as a row list it needs a mark. An empty list
  // needs one too, having nothing else to show.
  const bool loneDigit = items == "0" || items == "1";
  const bool plain = count > 0 && !loneDigit && random.Percent(40);
  const auto& mark = random.Pick(kMarks);
  const bool zeros = !plain && mark.zeros;
  // After a marked list, sometimes "+ d(…)" lists of rows that it does not name.
  static const char* const kDontCareMarks[] = {"d(", "Σd(", "∑ d (", "D(", "Πd("};
  std::vector<bool> dontCares(top + 1);
  std::string dontCareLists;
  for (int lists = plain || random.Percent(70) ? 0 : 1 + random.Below(2); lists > 0; --lists) {
    std::string list;
    for (int i = random.Below(4); i > 0; --i) {
      const int r = random.Below(top + 1);
      // A row already listed is passed over, since it cannot be both fixed and a don't-care; so a
      // list may come out shorter than drawn, or empty.
      if (rows[r]) continue;
      dontCares[r] = true;
      // Don't-care rows count towards the size as well: "m(1) + d(6)" needs three variables.
      highest = std::max(highest, r);
      if (!list.empty()) list += Blank(random) + "," + Blank(random);
      list += std::to_string(r);
    }
    dontCareLists += Blank(random) + "+" + Blank(random) + random.Pick(kDontCareMarks) +
                     Blank(random) + list + Blank(random) + ")";
  }
  Expected expected;
  expected.text = FunctionName(random) + (plain ? items
                                                : std::string(mark.text) + Blank(random) + items +
                                                      Blank(random) + ")" + dontCareLists);
  // The bits needed to write the highest row: 5 is 101, so 3. Row 0 needs none, and the current
  // number, at least 1, then decides.
  const int needed = highest < 0 ? 0 : static_cast<int>(std::bit_width(unsigned(highest)));
  expected.vars = std::max(currentVars, needed);
  for (int r = 0; r < (1 << expected.vars); ++r) {
    // With zeros set, a listed row gives 0 and the rest 1: "M(0)" over two variables is 0111.
    // Don't-cares are looked at first.
    expected.column += dontCares[r] ? '-' : rows[r] != zeros ? '1' : '0';
  }
  return expected;
}

// Changes a few bytes: a random byte, a deletion, a piece of the grammar, a repeat.
std::string Mutate(Random& random, std::string text) {
  // Some pieces break UTF-8 on purpose: \xff occurs nowhere in it, \xe2\x88 is a three-byte sign
  // such as ∨ cut short, and \xc0\x80 is an overlong form.
  static const char* const kPieces[] = {
      "(", ")", "^",        "'",        "m(",       "Σ",      ",",   "-", "–", "not", "and", "xor",
      "v", "&", "\xff",     "\xe2\x88", "\xc0\x80", "\u0304", "0",   "1", "9", "255", "F",   "h",
      "=", " ", "((((((((", "))))",     "А",        "\x00",   "f =", "⊕", "¬", "+",   "d(",  "Σd("};
  return testing::Mutate(random, std::move(text), kPieces);
}

std::string Noise(Random& random) {
  return testing::Noise(random, "()^'!~&|*+vV,-01234567899ABCDEFGHIabcdefghmnotrx= \t", 40);
}

// What holds for every refusal: a line in each language, the English with no Cyrillic
// letter but those of the text it quotes, and a place within the text.
void ExpectWellRefused(const std::string& text, const TextError& error) {
  const DecodedText decoded = DecodeUtf8(text);
  for (const std::string& message : {error.Message.Russian, error.Message.English}) {
    ASSERT_FALSE(message.empty()) << text;
    ASSERT_TRUE(DecodeUtf8(message).Valid) << text;
    ASSERT_EQ(message.find_first_of("\r\n"), std::string::npos) << text;
  }
  const std::string quoted = testing::CyrillicLetters(text);
  const std::string letters = testing::CyrillicLetters(error.Message.English);
  // A Cyrillic letter takes two bytes in UTF-8, hence the step. Its first byte cannot be a second
  // byte, so find cannot match across two letters.
  for (std::size_t i = 0; i < letters.size(); i += 2) {
    ASSERT_NE(quoted.find(letters.substr(i, 2)), std::string::npos) << text << "\n"
                                                                    << error.Message.English;
  }
  // Positions count code points, not bytes, and may equal the length, which points just past the
  // end.
  ASSERT_LE(error.Position, decoded.CodePoints.size()) << text;
  if (!decoded.Valid) {
    ASSERT_EQ(error.Position, decoded.CodePoints.size()) << text;
  }
}

// What holds for every answer, whatever the input.
void ExpectWellFormed(const std::string& text, const FunctionTextResult& result, int maxVars) {
  if (result.Function) {
    const BooleanFunction& f = *result.Function;
    ASSERT_GE(f.VarCount(), 1) << text;
    ASSERT_LE(f.VarCount(), maxVars) << text;
    // The bits past the function's rows must be clear: with three variables, 8 to 255.
    for (std::size_t r = std::size_t{1} << f.VarCount(); r < 256; ++r) {
      ASSERT_FALSE(f.Ones()[r]) << text;
    }
    return;
  }
  ExpectWellRefused(text, result.Error);
}

TEST(FunctionTextFuzz, GeneratedTextsAndTheirMutations) {
  const long runs = EnvironmentNumber("MINCARD_FUZZ_RUNS", 20000);
  const long seed = EnvironmentNumber("MINCARD_FUZZ_SEED", 0);
  // One generator serves all the runs, so a failing run is reached again by repeating the ones
  // before it from the same seed.
  Random random(static_cast<std::uint64_t>(seed));
  long read = 0, refused = 0, checked = 0;
  double slowest = 0;
  std::string slowestText;
  for (long run = 0; run < runs; ++run) {
    const int maxVars = 1 + random.Below(kMaxTextVars);
    // Kept within maxVars, so that a made text that falls back on the current number still fits
    // the limit.
    const int currentVars = 1 + random.Below(maxVars);
    // Out of ten: 0 to 2 a formula, 3 and 4 a row list, 5 to 8 a mutated text of either sort, 9
    // noise.
    const int kind = random.Below(10);
    // Stays empty for mutated texts and noise: a changed byte may give another valid function, so
    // only soundness can be asked of them.
    std::optional<Expected> expected;
    if (kind < 3) expected = MakeFormula(random, maxVars, currentVars);
    if (kind >= 3 && kind < 5) expected = MakeRowList(random, maxVars, currentVars);
    std::string text;
    if (kind < 5) {
      text = expected->text;
    } else if (kind < 9) {
      text = Mutate(random, random.Percent(50) ? MakeFormula(random, maxVars, currentVars).text
                                               : MakeRowList(random, maxVars, currentVars).text);
    } else {
      text = Noise(random);
    }
    // Only ParseFunctionText is timed; the other readers below are not.
    const auto start = std::chrono::steady_clock::now();
    const FunctionTextResult result = ParseFunctionText(text, maxVars, currentVars);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > slowest) slowest = seconds, slowestText = text;
    ExpectWellFormed(text, result, maxVars);
    (result.Function ? read : refused) += 1;
    // Read as a row list alone, a row list gives the same, and anything else stays sound.
    const FunctionTextResult rows = ParseRowList(text, maxVars, currentVars);
    ExpectWellFormed(text, rows, maxVars);
    // Read as a list of don't-care rows, it stays sound too.
    const DontCareRowsReading dontCares = ParseDontCareRows(text, maxVars);
    if (dontCares.Rows) {
      ASSERT_LE(dontCares.VarCount, maxVars) << text;
      ASSERT_TRUE((*dontCares.Rows >> (1 << dontCares.VarCount)).none()) << text;
    } else {
      // A result without a function, so that ExpectWellFormed takes its refusal branch.
      FunctionTextResult failure;
      failure.Error = dontCares.Error;
      ExpectWellFormed(text, failure, maxVars);
    }
    // Read as a normal form, it is a form or refused soundly too.
    for (const NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
      const NormalFormReading reading = ParseNormalFormText(text, form, maxVars);
      if (!reading.Form) ExpectWellRefused(text, reading.Error);
      if (HasFatalFailure()) return;
    }
    if (kind >= 3 && kind < 5) {
      ASSERT_TRUE(rows.Function) << text << "\n" << rows.Error.Message.Russian;
      ASSERT_EQ(ColumnText(*rows.Function), expected->column) << text;
    }
    if (expected) {
      ++checked;
      ASSERT_TRUE(result.Function)
          << "run " << run << ": " << text << "\n"
          << result.Error.Message.Russian << " at " << result.Error.Position;
      // The size is compared before the column, so that a wrong number of variables is reported as
      // such.
      ASSERT_EQ(result.Function->VarCount(), expected->vars) << "run " << run << ": " << text;
      ASSERT_EQ(ColumnText(*result.Function), expected->column) << "run " << run << ": " << text;
    }
    // An ASSERT in a helper leaves just that helper, so the test itself has to stop here, at the
    // first bad input.
    if (HasFatalFailure()) return;
  }
  std::printf(
      "%ld inputs from seed %ld: %ld read (%ld checked against their column), %ld "
      "refused; slowest %.3f ms (%zu bytes)\n",
      runs, seed, read, checked, refused, slowest * 1e3, slowestText.size());
  // The limit of one second is for the slowest single text, not for the whole run.
  EXPECT_LT(slowest, 1.0) << slowestText.substr(0, 200);
}

}  // namespace
}  // namespace mincard
