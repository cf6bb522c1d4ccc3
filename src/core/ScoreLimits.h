#pragma once
// The maximum score and pass mark an exam takes, wherever they come from: a window's fields,
// the command line's options or an exam file.
#include <QString>

namespace PuanSınırları {

// A new exam's values, taken where none are given.
constexpr double kEnFazlaPuan = 100;
constexpr double kBaşarıSınırı = 50;

// Why a maximum score and a pass mark cannot be used: a maximum that is not above 0, a pass
// mark below 0 or above the maximum. The message names them as the caller shows them
// (`enFazlaAdı`, `sınırAdı`: an option or a field's caption). Empty when they can be used.
QString Hata(double enFazla, double sınır, const QString &enFazlaAdı, const QString &sınırAdı);

} // namespace PuanSınırları
