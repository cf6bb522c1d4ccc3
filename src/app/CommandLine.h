#pragma once
// The command line: `pusula analiz …` and `pusula klasik …` analyse an exam from its files
// with the same engine the windows use, and write its reports as PDF and its results as JSON.
// Needs no window and no display.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <span>

class QCommandLineParser;
class TestSınavı;
struct OptikDüzen;

namespace CommandLine {

// Whether the program's first argument asks for the command line rather than the windows.
bool isCommand(const QStringList &argümanlar);

// Runs the command in `argümanlar` (the program's arguments, its name first). Results and help
// go to `çıktı`; a failure is one Turkish line on `hata` and a non-zero exit code, and then
// nothing has been written.
int run(const QStringList &argümanlar, QTextStream &çıktı, QTextStream &hata);

// What the commands kept in other files (the answer forms) share with these.

// A failure of the command: one Turkish line, and nothing written.
struct Hata {
    QString metin;
};

// One option of a command: its name, the placeholder of its value (nullptr: a switch) and
// its Turkish help text.
struct SeçenekTanımı {
    const char *ad;
    const char *değer;
    const char *açıklama;
};
// The options as the help lists them, one a line, the texts in a column of their own.
QString seçenekListesi(std::span<const SeçenekTanımı> liste);
void seçenekleriEkle(QCommandLineParser &p, std::span<const SeçenekTanımı> liste);

// The test exam `analiz` reads from --sinav-dosyasi, or from --sonuc or --optik (with --duzen
// and --sinif) and --anahtar; `düzen` gets the layout the students were read with. Without
// `anahtarGerekli` the key is read only when given. Throws Hata.
void testSınavınıOku(const QCommandLineParser &p, TestSınavı &e, OptikDüzen &düzen,
                     bool anahtarGerekli);

// Throws Hata when nothing can be written in the folder (or the folder it would be made in).
void yazılabilirMi(const QString &klasör);

} // namespace CommandLine
