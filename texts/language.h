// The two languages the program speaks, and the one a locale asks for.
#pragma once

#include <string_view>

namespace mincard {

enum class Language { Russian, English };

// Russian for a locale name that starts with "ru" ("ru_RU.UTF-8", "ru"), English for
// any other, the empty name and "C" included.
Language LanguageOfLocale(std::string_view name);

// The language of messages that the environment asks for: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides, as it does for the C library.
Language LanguageOfEnvironment();

}  // namespace mincard
