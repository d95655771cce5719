// The entry "Пределы поиска…" of the menu "Параметры": the limits of the search for the
// shortest forms as the user sets them in its dialog, kept for the next start and given
// to the session, which searches within them from its next search on. Limits that the
// settings do not keep, or keep out of their bounds, are the session's own: a minute and
// 200,000 answers.
#pragma once

#include "app/files/program_settings.h"
#include "engine/answer_outcome.h"

class QAction;
class QMainWindow;
class QMenu;

namespace mincard {

class WindowSession;

// The limits that the settings give, which the window gives the session as it starts.
SearchLimits SearchLimitsOf(const ProgramSettings& settings);

// Adds the entry to the menu after `after`.
void AddSearchLimitsCommand(QMainWindow& window, QMenu& menu, QAction& after,
                            WindowSession& session);

}  // namespace mincard
