/*
 * Ties a checkable entry to the legend's visibility and to the stored setting.
 */
#include "app/window/legend_choice.h"

#include <QAction>
#include <QWidget>

#include "app/files/settings_store.h"

namespace mincard {

void ShowLegendByChoice(QAction& action, QWidget& legend, bool shown) {
  action.setChecked(shown);
  legend.setVisible(shown);
  // Connected after the first setChecked, so the starting state is not stored again.
  QObject::connect(&action, &QAction::toggled, &legend, [&legend](bool on) {
    legend.setVisible(on);
    ChangeSettings([on](ProgramSettings& settings) { settings.LegendShown = on; });
  });
}

}  // namespace mincard
