/*
 * Builds search limits from the stored settings and adds a menu entry that edits them. Triggering
 * the entry hands the session's current limits to a modal dialog; accepted limits go first to the
 * settings and then to the session, and a cancelled dialog changes neither. The entry writes its
 * own texts again at a switch of language.
 */
#include "app/window/search_limits_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

#include "app/files/settings_store.h"
#include "app/language/window_language.h"
#include "app/session/window_session.h"
#include "app/window/search_limits_dialog.h"

namespace mincard {

namespace {

void ShowText(QAction& entry) {
  entry.setText(QCoreApplication::translate("SearchLimits", "Пределы по&иска…"));
  entry.setStatusTip(QCoreApplication::translate(
      "SearchLimits", "Сколько может длиться поиск ответов и сколько ответов он перечисляет"));
}

}  // namespace

SearchLimits SearchLimitsOf(const ProgramSettings& settings) {
  SearchLimits limits = kSessionSearchLimits;
  if (settings.TimeLimitSeconds) limits.Seconds = *settings.TimeLimitSeconds;
  if (settings.MaxAnswers) limits.MaxAnswers = static_cast<std::size_t>(*settings.MaxAnswers);
  return limits;
}

void AddSearchLimitsCommand(QMainWindow& window, QMenu& menu, QAction& after,
                            WindowSession& session) {
  auto* entry = new QAction(&menu);
  entry->setObjectName(QStringLiteral("searchLimitsAction"));
  const QList<QAction*> entries = menu.actions();
  const qsizetype place = entries.indexOf(&after);
  // A null action makes insertAction() append, so the entry comes last when `after` is last or is
  // not in this menu; in a menu of A and B, with `after` being A, it goes before B.
  menu.insertAction(place >= 0 && place + 1 < entries.size() ? entries[place + 1] : nullptr, entry);
  ShowText(*entry);
  QObject::connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, entry,
                   [entry] { ShowText(*entry); });

  // The dialog is made when first asked for, not as the window starts.
  QObject::connect(
      entry, &QAction::triggered, &window,
      [&window, &session, dialog = static_cast<SearchLimitsDialog*>(nullptr)]() mutable {
        // The mutable lambda keeps this pointer between calls, so one dialog, owned by the window,
        // serves later triggers too.
        if (!dialog) dialog = new SearchLimitsDialog(&window);
        const std::optional<SearchLimits> limits = dialog->Edit(session.Get().Limits());
        if (!limits) return;
        ChangeSettings([&limits](ProgramSettings& settings) {
          settings.TimeLimitSeconds = static_cast<int>(limits->Seconds);
          settings.MaxAnswers = static_cast<int>(limits->MaxAnswers);
        });
        session.SetSearchLimits(*limits);
      });
}

}  // namespace mincard
