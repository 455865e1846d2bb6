// Pictures of every view of a level, as it is first found and as it is left, for its artist to look over; and the
// main views of the whole game on one sheet.
#pragma once

#include "tools/checks/Solver.h"

namespace checks {

/// Writes sheet1.png and on, each view's two pictures side by side, and each view at full size as
/// VIEW-before.png and VIEW-after.png.
void writeContactSheets(Session& session, int level, const platform::Path& folder);

/// Writes game.png: the main views of every level as it is first found, six to a row, so that rooms that look
/// alike stand out.
void writeGameSheet(Session& session, const platform::Path& folder);

}  // namespace checks
