// The main window's language: the menu "Язык / Language", whose two exclusive entries
// switch every open window and dialog at once and keep the choice for the next start,
// their keys working in the dialogs too, and the texts that the window sets again when
// the language changes.
#include "app/language/window_language.h"
#include "app/texts/form_title.h"
#include "app/window/main_window.h"
#include "ui_main_window.h"

namespace mincard {

namespace {

void Choose(Language language) {
  if (language != UiLanguage()) SetUiLanguage(language);
  RememberLanguage(language);
}

}  // namespace

void MainWindow::ChooseRussian() {
  Choose(Language::Russian);
}

void MainWindow::ChooseEnglish() {
  Choose(Language::English);
}

void MainWindow::ShowLanguageChecked() {
  (UiLanguage() == Language::Russian ? ui_->russianAction : ui_->englishAction)->setChecked(true);
}

// The form's texts, then those that the window's state decides.
void MainWindow::ShowTexts() {
  ui_->retranslateUi(this);
  setWindowTitle(FormTitle(session_->Get().Form()));
  ShowPauseLength();
  ShowFunctionNumber();
  ShowZoomTexts();
  NameControls();
}

// The names that a screen reader says of the controls that show no caption of their own.
void MainWindow::NameControls() {
  ui_->grid->setAccessibleName(tr("Таблица истинности или карта"));
  const struct {
    const char* view;
    const char* name;
  } parts[] = {{"topRowsView", QT_TR_NOOP("Заголовок: конъюнкции столбцов")},
               {"leftColumnsView", QT_TR_NOOP("Строки: наборы значений переменных")},
               {"cornerView", QT_TR_NOOP("Угол таблицы")}};
  for (const auto& part : parts) {
    if (auto* view = ui_->grid->findChild<QWidget*>(QString::fromLatin1(part.view))) {
      view->setAccessibleName(tr(part.name));
    }
  }
  ui_->stepText->setAccessibleName(tr("Пояснение шага"));
  ui_->varCountBox->setAccessibleName(tr("Число переменных"));
  ui_->pauseBox->setAccessibleName(tr("Пауза, секунд"));
  if (auto* answers = ui_->answerPanel->findChild<QWidget*>(QStringLiteral("answerList"))) {
    answers->setAccessibleName(tr("Список ответов"));
  }
}

void MainWindow::ShowPauseLength() {
  ui_->pauseAction->setText(tr("&Пауза %1 сек").arg(ui_->pauseBox->value()));
}

}  // namespace mincard
