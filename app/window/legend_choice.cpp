#include "app/window/legend_choice.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

namespace mincard {

namespace {

constexpr char kLegendShownKey[] = "view/legendShown";

// The program's settings are named after the application alone, for organisation and
// application both: an organisation name of the application would also move the folders
// where the program looks for messages.txt.
bool StoredLegendShown() {
  const QString name = QCoreApplication::applicationName();
  return QSettings(name, name).value(QLatin1String(kLegendShownKey), true).toBool();
}

void StoreLegendShown(bool shown) {
  const QString name = QCoreApplication::applicationName();
  QSettings(name, name).setValue(QLatin1String(kLegendShownKey), shown);
}

}  // namespace

void ShowLegendByChoice(QAction& action, QWidget& legend) {
  const bool shown = StoredLegendShown();
  action.setChecked(shown);
  legend.setVisible(shown);
  QObject::connect(&action, &QAction::toggled, &legend, [&legend](bool on) {
    legend.setVisible(on);
    StoreLegendShown(on);
  });
}

}  // namespace mincard
