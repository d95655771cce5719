// A text of the program in both languages as the page takes it: {ru, en}.
#pragma once

#include <emscripten/val.h>

#include "texts/message.h"

namespace mincard {

inline emscripten::val MessageValue(const Message& message) {
  emscripten::val value = emscripten::val::object();
  value.set("ru", message.Russian);
  value.set("en", message.English);
  return value;
}

}  // namespace mincard
