#include "app/window/function_number_entry.h"

#include <charconv>
#include <string>

namespace mincard {

QString FunctionNumberPrompt(unsigned varCount, std::uint64_t top) {
  // The count stands right before the word, without a blank, in the prompt's fixed text.
  return QStringLiteral(
             "Введите номер булевой функции от %1переменных\nДиапазон значений от 1 до %2")
      .arg(varCount)
      .arg(top);
}

std::int64_t ReadFunctionNumber(const QString& text, std::uint64_t top) {
  const std::string digits = text.toStdString();
  const char* first = digits.data();
  const char* const last = first + digits.size();
  while (first != last && (*first == ' ' || *first == '\t')) ++first;
  // from_chars takes a minus sign but no plus sign.
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;

  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, 10);
  if (error != std::errc{} || end != last) return 1;
  if (value > 0 && static_cast<std::uint64_t>(value) > top) return 1;
  return value;
}

}  // namespace mincard
