// A text a user reads, made in both of the program's languages where it arises; the
// window or mincard-cli shows the one its user speaks. The texts of the engine, the
// readers and mincard-cli live in tables of phrases, a Russian text beside its English
// one, since these layers are built without Qt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace mincard {

// A text with places %1 … %9 for its arguments, in both languages.
struct Phrase {
  std::string_view Russian;
  std::string_view English;
};

struct Message {
  std::string Russian;
  std::string English;

  Message() = default;
  // A text that reads the same in both languages: a number, a row list, a formula.
  Message(std::string same) : Russian(same), English(std::move(same)) {}
  Message(const char* same) : Message(std::string(same)) {}
  Message(const Phrase& phrase) : Russian(phrase.Russian), English(phrase.English) {}
  Message(std::string russian, std::string english)
      : Russian(std::move(russian)), English(std::move(english)) {}

  const std::string& In(Language language) const {
    return language == Language::Russian ? Russian : English;
  }
  bool Empty() const { return Russian.empty() && English.empty(); }

  Message& operator+=(const Message& more);
  friend Message operator+(Message left, const Message& right) { return left += right; }
  friend bool operator==(const Message&, const Message&) = default;
};

// The pattern with %1 … %9 replaced by the arguments, in one pass, so that an argument
// holding "%2" keeps it. A place without its argument stays as it is; "%%" is one "%".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// The phrase in both languages with the arguments in their places, each argument in the
// language of its place.
Message Fill(const Phrase& phrase, std::initializer_list<Message> args);

// Words that follow a count, %1 in each: Russian has three forms ("1 строка",
// "3 строки", "5 строк"), English two ("1 row", "5 rows").
struct CountedPhrase {
  std::string_view RussianOne;
  std::string_view RussianFew;
  std::string_view RussianMany;
  std::string_view EnglishOne;
  std::string_view EnglishOther;
};

// The count in its words in both languages.
Message Counted(const CountedPhrase& phrase, long long count);

}  // namespace mincard
