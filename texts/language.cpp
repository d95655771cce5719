/*
 * Chooses the message language by a prefix test on a locale name, the name coming from an argument
 * or the environment.
 */
#include "texts/language.h"

#include <cstdlib>

namespace mincard {

Language LanguageOfLocale(std::string_view name) {
  return name.starts_with("ru") ? Language::Russian : Language::English;
}

Language LanguageOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty value counts as unset, so the next variable is tried.
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return Language::English;
}

}  // namespace mincard
