#pragma once
// The optical reader's layout (where each field of a line lies), its settings file TAy.ayr,
// and reading one line of an optical reader's file.
#include "core/Prompts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct OptikDüzen {
    int NoBaşlangıç = 1;
    int NoUzunluk = 5;
    int SınıfBaşlangıç = 6;
    int SınıfUzunluk = 3;
    int AdBaşlangıç = 9;
    int AdUzunluk = 20;
    int GrupBaşlangıç = 29;
    int GrupUzunluk = 1;
    int CevapBaşlangıç = 30;
    int CevapSayısı = 20; // a 16-bit whole number in the settings file

    // The largest CevapSayısı the settings file can hold.
    static constexpr int kEnÇokCevap = 32767;

    // The ten values in file order.
    std::array<int, 10> values() const;
    void setValue(int index, int value); // an index outside 0..9 changes nothing
    // Whether lines can be read with this layout: every start 1 or more, every length 0 or
    // more, and CevapSayısı at most kEnÇokCevap. A settings file can hold anything, so
    // callers check this before sizing a sheet from CevapSayısı.
    bool isValid() const;
    // Whether a results file written with this layout is read back by it, field for field.
    // The results file puts the fields one after another from the first character (number,
    // class, name, group, answers), so only a layout that places them so can read it again:
    // any other one would find the fields at the wrong places.
    bool sonuçDosyasınıOkur() const;
    bool operator==(const OptikDüzen &) const = default;
};

// Where TAy.ayr lives: beside the program when that folder can be written, otherwise in the
// user's configuration folder (an installed program), in the same format. The folder is not
// created here; TAyYaz creates it.
QString ayarYolu();
// The same choice for a program in `programFolder`.
QString ayarYolu(const QString &programFolder);
// Tests point ayarYolu() at a file of their own; an empty path goes back to the normal place.
void setAyarYoluForTests(const QString &path);

// Loads the layout from TAy.ayr: line k sets field k to the line's leading number, rounded
// half to even and held within int; missing lines keep the field's value in `layout`, extra
// lines are ignored. A missing file gives the defaults. Returns false (layout untouched) only
// when the file exists but cannot be read; `error` (when given) then says why, in Turkish.
bool TAyOku(const QString &path, OptikDüzen &layout, QString *error = nullptr);

// The layout a run with a known key reads its optical or results files with (the command
// line, the school): the settings file at `path` or, with no file given, the default
// positions reading as many answers as the key has questions. Nothing (and a Turkish `error`)
// when the file is missing, cannot be read or holds no usable layout, or when it reads fewer
// answers than the key has questions: those would be blank for every student.
std::optional<OptikDüzen> AnahtarİçinDüzen(const QString &path, int soruSayısı, QString *error);

// The ten lines of TAy.ayr, read for the settings window: each line's leading number, or
// nothing for a missing line. Empty when the file does not exist or cannot be read.
QList<std::optional<double>> TAySatırları(const QString &path);

// The settings window's captions: the five rows ("ÖĞRENCİ NO :" …) and the two value columns
// ("Başlangıç Karakteri", "Veri Uzunluğu"). Messages name a cell by them.
const QStringList &TAySatırBaşlıkları();
const QStringList &TAySütunBaşlıkları();

// The largest value a settings cell takes: CevapSayısı is kept in 16 bits, and no reader's
// line is longer.
constexpr int kTAyEnBüyükDeğer = OptikDüzen::kEnÇokCevap;

// Why the settings window's ten cells (row by row) cannot be saved: a cell that is not a whole
// number (blanks around it allowed), a start below 1, or a value above kTAyEnBüyükDeğer. The
// message names the cell by the window's captions. Empty when they can be saved.
QString TAyHücreHatası(const QStringList &cells);

// The settings window's cell texts, each left-padded with "0" to three characters
// ("5" → "005", "" → "000", "1234" stays).
QString TAyHücresi(const QString &cell);

// Writes TAy.ayr from the settings window's cells, each padded by TAyHücresi, creating the
// folder when it is missing. Cells that TAyHücreHatası refuses are not written. On failure
// `error` (when given) holds a message for the user.
bool TAyYaz(const QString &path, const QStringList &cells, QString *error = nullptr);

// One student as an optical-reader line gives it. Fields are copied exactly (blanks kept);
// answers other than "A" to "E" are blank (empty).
struct OptikSatır {
    QString no, sınıf, ad, grup;
    QStringList cevaplar; // CevapSayısı entries
};
// Fails (nullopt) for a layout that is not isValid(). A field that starts past the end of the
// line is empty; one that runs past it is cut.
std::optional<OptikSatır> OptikSatırOku(const QString &line, const OptikDüzen &layout);
// The class field alone, for the class filter.
std::optional<QString> OptikSınıf(const QString &line, const OptikDüzen &layout);

// Whether a line is a student's line under the layout (see the definition for the rule). A
// file none of whose lines fits is not an optical reader's file for this layout.
bool OptikSatırUyar(const QString &line, const OptikDüzen &layout);

// The class filter: the line's class field and the class the teacher gave are the same once
// the blanks at their ends are removed (a three-character field holds "9A "); blanks in front,
// inner characters and case still count.
QString SınıfKırp(const QString &sınıf);
bool SınıfUyar(const QString &alan, const QString &sınıfAdı);

// Natural order of class names: runs of digits are compared as numbers, so "9A" comes before
// "10A"; letters without regard to case first.
bool DoğalSıradaÖnce(const QString &a, const QString &b);

// The distinct classes of a file's lines, blanks removed, in natural order; blank ones left out.
QStringList OptikSınıflar(const QStringList &lines, const OptikDüzen &layout);

// What the import must say instead of importing, before anything changes: the file does not
// fit the layout (none of its lines fits), or no line belongs to the class asked for (empty
// `sınıfAdı`: every class). Nothing when the lines can be imported. An empty file is imported
// as no students. The layout is valid.
std::optional<PromptRecord> OptikDosyaReddi(const QStringList &lines, const OptikDüzen &layout,
                                            const QString &sınıfAdı);
