#pragma once
// The command line's answer forms: `pusula form` prints a class's forms as a PDF (and their
// template), `pusula tara` reads the filled forms back from scans and photos.
#include "app/CommandLine.h"

#include <QString>
#include <QTextStream>
#include <span>

class QCommandLineParser;

namespace ScanCommands {

// The options and the help of "form" or "tara".
std::span<const CommandLine::SeçenekTanımı> seçenekler(const QString &komut);
QString yardım(const QString &komut);

// Runs "form" or "tara" with parsed options; throws CommandLine::Hata, having written nothing.
int run(const QString &komut, const QCommandLineParser &p, QTextStream &çıktı);

} // namespace ScanCommands
