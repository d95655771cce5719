// The last check of a student's answer in values for the page: its verdict as
// mincard-cli --check prints it, a first line for programs and the notes for the student,
// or why the answer could not be read.
#pragma once

#include <emscripten/val.h>

#include "session/session.h"

namespace mincard {

// Null when nothing was judged; else {line, notes: {ru, en}, differing: [rows]} for a
// verdict, or {error: {ru, en}, position} for a text that could not be read, its
// position in code points from 0.
emscripten::val CheckValue(const Session& session);

}  // namespace mincard
