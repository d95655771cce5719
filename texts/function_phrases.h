// The words of a function's rows in both languages: how many don't-care rows it has, in
// the form that the number takes (Counted), where its number would stand.
#pragma once

#include "texts/message.h"

namespace mincard {

inline constexpr CountedPhrase kDontCareRowsCount{"%1 безразличная строка",
                                                  "%1 безразличные строки", "%1 безразличных строк",
                                                  "%1 don't-care row", "%1 don't-care rows"};

// Where a function with don't-care rows would show its number: %1 the count of those rows.
inline constexpr Phrase kNoNumber{"номера нет: %1", "no number: %1"};
// Why a function of seven and more variables has no number: 2^128 functions.
inline constexpr CountedPhrase kTooManyVariablesCount{
    "%1 переменная", "%1 переменные", "%1 переменных", "%1 variable", "%1 variables"};

}  // namespace mincard
