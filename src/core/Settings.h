#pragma once
#include <QString>

namespace Settings {
// The main menu's contact line; a school may set its own under [AnaFrm] ContactLine in the
// user's Pusula configuration.
QString contactLine();
} // namespace Settings
