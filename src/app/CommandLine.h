#pragma once
// The command line: `pusula analiz …` and `pusula klasik …` analyse an exam from its files
// with the same engine the windows use, and write its reports as PDF and its results as JSON.
// Needs no window and no display.
#include <QStringList>
#include <QTextStream>

namespace CommandLine {

// Whether the program's first argument asks for the command line rather than the windows.
bool isCommand(const QStringList &argümanlar);

// Runs the command in `argümanlar` (the program's arguments, its name first). Results and help
// go to `çıktı`; a failure is one Turkish line on `hata` and a non-zero exit code, and then
// nothing has been written.
int run(const QStringList &argümanlar, QTextStream &çıktı, QTextStream &hata);

} // namespace CommandLine
