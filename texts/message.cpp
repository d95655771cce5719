/*
 * Builds messages by putting arguments into numbered places. Both Fill overloads end in FillSpan,
 * the scanner; the Phrase one goes through FillIn once for each language. Counted first picks a
 * word form by the number, then fills it with the digits.
 */
#include "texts/message.h"

#include <span>
#include <vector>

namespace mincard {

Message& Message::operator+=(const Message& more) {
  Russian += more.Russian;
  English += more.English;
  return *this;
}

namespace {

std::string FillSpan(std::string_view pattern, std::span<const std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // A character below '1' wraps to a huge index, so the test that uses it checks the digit's
    // range as well.
    const auto index = static_cast<std::size_t>(next - '1');
    if (c == '%' && next == '%') {
      out += '%';
      ++i;
    } else if (c == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out += args[index];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string FillIn(std::string_view pattern, std::initializer_list<Message> args,
                   Language language) {
  // Views of the messages' own strings: In returns a reference, and args outlives the call.
  std::vector<std::string_view> texts;
  texts.reserve(args.size());
  for (const Message& arg : args) texts.push_back(arg.In(language));
  return FillSpan(pattern, texts);
}

}  // namespace

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  return FillSpan(pattern, {args.begin(), args.size()});
}

Message Fill(const Phrase& phrase, std::initializer_list<Message> args) {
  return {FillIn(phrase.Russian, args, Language::Russian),
          FillIn(phrase.English, args, Language::English)};
}

Message Counted(const CountedPhrase& phrase, long long count) {
  // Two last digits are enough: 111 gives 11, a teen, so RussianMany; 121 gives 21, which ends in
  // 1, so RussianOne.
  const long long last = (count < 0 ? -count : count) % 100;
  const bool teen = last >= 11 && last <= 14;
  const std::string_view russian = !teen && last % 10 == 1                     ? phrase.RussianOne
                                   : !teen && last % 10 >= 2 && last % 10 <= 4 ? phrase.RussianFew
                                                                               : phrase.RussianMany;
  const std::string_view english = count == 1 ? phrase.EnglishOne : phrase.EnglishOther;
  const std::string number = std::to_string(count);
  return {Fill(russian, {number}), Fill(english, {number})};
}

}  // namespace mincard
