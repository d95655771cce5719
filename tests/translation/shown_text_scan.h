// Finds the Russian string literals of C++ code that no translation reaches: each must
// be the argument of tr(), translate() or a QT_TR*_NOOP marker, or stand in a brace list
// of strings beside its English (a phrase table's {"русский", "English"}).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mincard {

struct UntranslatedText {
  int Line = 0;
  std::string Literal;  // as written, quotes included
};

std::vector<UntranslatedText> FindUntranslatedLiterals(std::string_view code);

// The lines of a Qt Designer form whose Russian text is marked not to be translated.
std::vector<int> FindUntranslatedFormTexts(std::string_view form);

// True when the text holds a Cyrillic letter, written as UTF-8 or as a \u04xx escape.
bool HasCyrillic(std::string_view text);

}  // namespace mincard
