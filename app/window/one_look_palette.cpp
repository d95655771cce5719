/*
 * Overwrites the inactive brush of each colour role with the active one; the disabled group stays
 * as given.
 */
#include "app/window/one_look_palette.h"

namespace mincard {

QPalette WithOneLook(QPalette palette) {
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
  }
  return palette;
}

}  // namespace mincard
