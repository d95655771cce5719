/*
 * Makes the prompt for a function's number and reads the answer typed. The reader never throws
 * away the reason for a refusal: its result holds either a number or one line of text for the
 * user, in the language of the moment. The checks run from the most particular message to the most
 * general, with the range last.
 */
#include "app/window/function_number_entry.h"

#include <QCoreApplication>
#include <charconv>
#include <string>

#include "app/language/window_language.h"
#include "texts/message.h"

namespace mincard {

// The counted phrase brings its own Russian and English forms and is finished first, then set into
// the translated frame. The result does not follow a later change of language; the caller has to
// ask again.
QString FunctionNumberPrompt(unsigned varCount, std::uint64_t top) {
  // The Russian count stands right before its word, without a blank, as the prompt has
  // always had it.
  static constexpr CountedPhrase kVariables{"%1переменных", "%1переменных", "%1переменных",
                                            "%1 variable", "%1 variables"};
  const std::string variables = Counted(kVariables, varCount).In(UiLanguage());
  return QCoreApplication::translate("FunctionNumberEntry",
                                     "Введите номер булевой функции от %1\n"
                                     "Диапазон значений от 0 до %2")
      .arg(QString::fromStdString(variables))
      .arg(top);
}

FunctionNumberReading ReadFunctionNumber(const QString& text, std::uint64_t top) {
  const std::string digits = text.trimmed().toStdString();
  const char* first = digits.data();
  const char* const last = first + digits.size();
  if (first == last)
    return {std::nullopt,
            QCoreApplication::translate("FunctionNumberEntry", "Введите номер: число от 0 до %1")
                .arg(top)};
  // Tested before the digits so that -5 gets its own message and not the one about wrong
  // characters.
  if (*first == '-') {
    return {std::nullopt,
            QCoreApplication::translate("FunctionNumberEntry",
                                        "Номер не бывает отрицательным: нужно число от 0 до %1")
                .arg(top)};
  }
  if (*first == '+') ++first;

  // from_chars takes no sign of its own here: a second one is a wrong character.
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, 10);
  // Reading must have used up the whole text: 12a stops at the a and is refused, and so is a lone
  // plus, which leaves nothing to read. A number too long for 64 bits still passes here, as it is
  // all digits.
  const bool allDigits = first != last && error != std::errc::invalid_argument && end == last;
  if (!allDigits) {
    return {std::nullopt,
            QCoreApplication::translate("FunctionNumberEntry",
                                        "Номер пишется одними цифрами: нужно число от 0 до %1")
                .arg(top)};
  }
  // On overflow from_chars leaves value at 0, so comparing with top alone would let a huge number
  // through as 0. With top 255, 256 fails the comparison and +7 gives 7.
  if (error == std::errc::result_out_of_range || value > top) {
    return {std::nullopt,
            QCoreApplication::translate("FunctionNumberEntry",
                                        "Номер больше %1, наибольшего при этом числе переменных")
                .arg(top)};
  }
  return {value, {}};
}

}  // namespace mincard
