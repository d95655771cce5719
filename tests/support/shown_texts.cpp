/*
 * Gathers the texts of a widget tree into labelled strings and picks out those with Cyrillic
 * letters, so that a test can tell whether a window is wholly in one language. ShownTexts feeds
 * the root, its descendant widgets and its actions to one Collector, which drops empty texts as
 * they come and repeated ones at the end. NoneCyrillic filters such a list and logs what it finds.
 * SwitchLanguage has to finish before the texts are gathered, because the windows change theirs
 * while handling events.
 */
#include "shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "app/language/window_language.h"

namespace {

class Collector {
 public:
  void Add(const QObject& object, const char* kind, const QString& text) {
    if (text.isEmpty()) return;
    const QString name = object.objectName().isEmpty()
                             ? QString::fromLatin1(object.metaObject()->className())
                             : object.objectName();
    // All three values go in with one call, so a "%1" inside a shown text is left as it is instead
    // of being filled in.
    texts_ << QStringLiteral("%1: %2: %3").arg(name, QLatin1String(kind), text);
  }

  // Reads the top-level rows and columns, not the children of a tree's items. A role without data
  // gives an empty string, which Add drops.
  void AddModel(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model) return;
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole)}) {
      for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          Add(view, "item", model->index(row, column).data(role).toString());
        }
      }
      for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section) {
          Add(view, "header", model->headerData(section, orientation, role).toString());
        }
      }
    }
  }

  void AddWidget(const QWidget& widget) {
    if (widget.isWindow()) Add(widget, "title", widget.windowTitle());
    Add(widget, "tooltip", widget.toolTip());
    Add(widget, "status tip", widget.statusTip());
    Add(widget, "what's this", widget.whatsThis());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
      Add(widget, "text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
      Add(widget, "text", button->text());
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
      Add(widget, "text", line->text());
      Add(widget, "placeholder", line->placeholderText());
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
      Add(widget, "text", plain->toPlainText());
    if (const auto* rich = qobject_cast<const QTextEdit*>(&widget))
      Add(widget, "text", rich->toPlainText());
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
      for (int i = 0; i < box->count(); ++i) Add(widget, "item", box->itemText(i));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
      Add(widget, "title", group->title());
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) Add(widget, "title", menu->title());
    // A header view shows the model of its table, which the table's own texts hold.
    const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
    if (view && !qobject_cast<const QHeaderView*>(view)) AddModel(*view);
    // These actions may be owned by an object outside the tree, where the search for child actions
    // in ShownTexts would not find them.
    for (const QAction* action : widget.actions()) AddAction(*action);
  }

  void AddAction(const QAction& action) {
    Add(action, "text", action.text());
    // Unless one is set, Qt makes an action's tooltip from its text without the mnemonic mark, so
    // a tooltip equal to that tells nothing new. The text is copied first because remove changes
    // the string it is called on.
    if (action.toolTip() != QString(action.text()).remove(QLatin1Char('&')))
      Add(action, "tooltip", action.toolTip());
    Add(action, "status tip", action.statusTip());
  }

  QStringList Texts() {
    // One action can be reached through several widgets and again as a child of the root; its
    // first entry stays in place.
    texts_.removeDuplicates();
    return texts_;
  }

 private:
  QStringList texts_;
};

}  // namespace

QStringList ShownTexts(const QWidget& root) {
  Collector collector;
  collector.AddWidget(root);
  // The search goes down through all levels but leaves out the root itself, which is why the root
  // is added separately.
  for (const QWidget* widget : root.findChildren<QWidget*>()) collector.AddWidget(*widget);
  for (const QAction* action : root.findChildren<QAction*>()) collector.AddAction(*action);
  return collector.Texts();
}

QStringList CyrillicTexts(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts) {
    // One Cyrillic character is enough, so a text of mixed scripts is found too.
    const bool cyrillic = std::any_of(text.begin(), text.end(),
                                      [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
    if (cyrillic) found << text;
  }
  return found;
}

bool NoneCyrillic(const QStringList& texts) {
  const QStringList found = CyrillicTexts(texts);
  for (const QString& text : found) qInfo("Cyrillic in English: %s", qPrintable(text));
  return found.isEmpty();
}

void SwitchLanguage(mincard::Language language) {
  mincard::SetUiLanguage(language);
  // The change reaches the windows as posted events.
  QCoreApplication::sendPostedEvents();
  // Handling the change can raise further events, such as layout and paint requests; this pass
  // handles those.
  QCoreApplication::processEvents();
}
