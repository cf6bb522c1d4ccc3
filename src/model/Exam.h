#pragma once
// The exam as data: what the teacher typed or the files held, nothing computed. The windows
// show it in their sheets, the files read into it and write from it, and every result is
// computed from it alone. Who counts, which key scores a booklet and how many questions the
// exam has are each decided here, once; nothing else decides them.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The exam header, as the windows' header fields hold it.
struct SınavBilgisi {
    QString okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen;
    bool operator==(const SınavBilgisi &) const = default;
};

enum class SınavTürü { Test, Klasik };

// The chart styles the style list offers; the values are the chart type codes the windows
// have always used.
enum class GrafikStili { Bar = 1, Line = 3, Pie = 14 };
// The style list's items in their order: "Çubuk", "Daire", "Çizgi".
QStringList GrafikStiliAdları();
// The style an item of the list names; any other text names none.
std::optional<GrafikStili> GrafikStiliAdından(const QString &ad);
QString GrafikStiliAdı(GrafikStili stil);

// One row of the students' table. A row without a number is an empty row of the table: kept
// (the teacher may fill it later) but nobody's.
struct Öğrenci {
    QString no, sınıf, ad, grup;
    // Test: the answer to each question ("" blank); classic: the points of each question as
    // typed ("" none). Shorter than the exam's questions means the rest are empty.
    QStringList cevaplar;
    bool girmedi = false; // did not sit the exam: keeps the row, counts nowhere
    bool operator==(const Öğrenci &) const = default;
};

// Where each question of booklet A stands in the booklets B, C and D, and its learning
// outcome. Empty: no map (each booklet is analysed apart, a test exam has no outcomes).
struct SoruHaritası {
    struct Soru {
        std::array<int, 4> yer{}; // the question's number (1-based) in booklets A–D
        QString kazanım;          // free text; a code such as "F.9.1.2.1" at its start
        bool operator==(const Soru &) const = default;
    };
    QList<Soru> sorular;          // in booklet A's order
    bool var() const { return !sorular.isEmpty(); }
    bool operator==(const SoruHaritası &) const = default;
};

struct Sınav {
    SınavTürü tür = SınavTürü::Test;
    SınavBilgisi başlık;
    // The question count as the header gives it; 0 takes it from the keys (test) or the point
    // values (classic). See SoruSayısı().
    int soruSayısı = 0;
    double enFazlaPuan = 100;
    double başarıSınırı = 50;
    GrafikStili grafik = GrafikStili::Bar;

    // Test: one key per booklet A–D, one entry per question ("" none).
    std::array<QStringList, 4> anahtarlar;
    SoruHaritası harita;
    // Classic: per question its point value as typed and its learning outcome.
    QStringList puanDeğerleri, kazanımlar;
    // A student reaches a learning outcome with at least this share (%) of its questions right
    // (test) or of its points (classic).
    double kazanımEşiği = 70;

    QList<Öğrenci> öğrenciler; // in table order

    bool operator==(const Sınav &) const = default;
};

// More questions than this are refused everywhere: no exam has more, and the tables would be
// too large to work with.
constexpr int kSınavEnFazlaSoru = 1000;

// How many questions the exam has: the header's count when it gives one, else the longest key
// (test) or the number of point values (classic); never above kSınavEnFazlaSoru.
int SoruSayısı(const Sınav &s);

// Whether a row is a student at all: it has a number (a student who did not sit the exam is
// one too).
bool ÖğrenciSatırı(const Öğrenci &ö);
// Who counts: a student row without the "Girmedi" mark; in a classic exam the row needs a name
// too, as its total is shown only then. Scores, statistics, item analysis, outcomes, reports,
// slips, exports and the JSON all ask here.
bool Sayılır(const Sınav &s, const Öğrenci &ö);

// The booklet a group letter names: "A" 0 … "D" 3; anything else none.
std::optional<int> Kitapçık(const QString &grup);
// Which key scores a student of this booklet: the booklet's own, and A's for a booklet outside
// A–D (the student is then counted in A's group in the item analysis too).
int KitapçıkAnahtarı(const QString &grup);
// "A" … "D".
QString KitapçıkHarfi(int kitapçık);

// The key of booklet `kitapçık` (0–3) for question `soru` (1-based), "" when it has none.
QString AnahtarCevabı(const Sınav &s, int kitapçık, int soru);
// A student's answer or points for question `soru` (1-based), "" when there is none.
QString Cevap(const Öğrenci &ö, int soru);
