#pragma once
// The exam file (.pusula): one UTF-8 JSON document that holds a whole exam window, so that an
// exam is reopened in one step. The format is described in docs/sinav-dosyasi.md; a file of a
// newer version is refused whole rather than half read. The results, key and class files stay
// as they are, for other programs; this file only adds what they cannot hold.
#include "testexam/OptikDuzen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

struct SınavDosyası {
    enum class Tür { Test, Klasik };
    // Version 2 adds the question map and the outcome threshold; a file without them is still
    // written as version 1, so an older program opens it.
    static constexpr int kSürüm = 2;
    static constexpr const char *kUzantı = "pusula";

    Tür tür = Tür::Test;
    // The exam header as typed.
    QString okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen;
    // The header's numeric fields exactly as typed; the file stores them as numbers when they
    // are numbers, so another program reads numbers.
    QString soruSayısı, enFazlaPuan, başarıSınırı;
    QString grafik;            // the chart style's name as the style list shows it
    bool otomatikKayıt = false;

    // Test: one key per group A to D, one entry per question ("" for a blank).
    std::array<QStringList, 4> anahtarlar;
    OptikDüzen düzen;
    // Classic: per question its point value and learning outcome.
    QStringList puanDeğerleri, kazanımlar;
    // Test: the question map, one row per question of booklet A: its number in booklets A–D
    // (0: not placed) and its learning outcome. Empty: no map.
    struct HaritaSatırı {
        std::array<int, 4> yer{};
        QString kazanım;
        bool operator==(const HaritaSatırı &) const = default;
    };
    QList<HaritaSatırı> harita;
    // The share (%) of an outcome a student must get to reach it.
    double kazanımEşiği = 70;

    // One table row each, in table order; a row without a number is an empty row of the table.
    struct Öğrenci {
        QString no, sınıf, ad, grup;
        QStringList cevaplar; // test: the answers; classic: the points; "" for an empty cell
        bool girmedi = false;
        bool operator==(const Öğrenci &) const = default;
    };
    QList<Öğrenci> öğrenciler;

    bool operator==(const SınavDosyası &) const = default;
};

// The document as written: indented UTF-8 JSON. Text fields (the header's texts, a student's
// number, class, name and group) are written without blanks at their ends: an optical
// reader's fields come padded ("9A "), and other programs read the file.
QByteArray SınavDosyasıMetni(const SınavDosyası &);
// Reads a document; nothing (and `hata` says why in Turkish) for anything that is not a whole,
// valid exam file of this version or an older one, or that holds more students or questions
// than an exam file may (the message names the limit). Text fields come back without blanks at
// their ends (files written before they were trimmed have them). A maximum score or pass mark
// left empty comes back as a new exam's (100, 50); one that is not a number is refused, naming
// the field.
std::optional<SınavDosyası> SınavDosyasıÇöz(const QByteArray &, QString *hata);

// The most students and questions an exam file holds: far more than a whole school, and few
// enough that opening a file never takes minutes or gigabytes.
constexpr int kSınavDosyasıEnFazlaÖğrenci = 200000;
constexpr int kSınavDosyasıEnFazlaSoru = 1000;

// Writes atomically (a failed save leaves the old file whole); false with `hata` on failure.
bool SınavDosyasıYaz(const QString &yol, const SınavDosyası &, QString *hata);
// Reads a file from disk, refusing one too large to be an exam.
std::optional<SınavDosyası> SınavDosyasıOku(const QString &yol, QString *hata);

// The exam windows' dialogs for the exam file, shared by both (an ASCII name: moc reads this
// header through the windows).
namespace ExamFileDialogs {
// Asks for the file's name (a .pusula beside what is proposed) and writes it with `yaz`; a
// written file is confirmed. false: cancelled or not written.
bool Kaydet(const QString &önerilen, const std::function<bool(const QString &)> &yaz);
// Asks for an exam file to open; nothing when cancelled.
std::optional<QString> AçılacakDosya();
// Reads an exam file for the window of `tür`: one that cannot be read, or one of the other
// kind of exam, is told and gives nothing.
std::optional<SınavDosyası> PencereİçinOku(const QString &yol, SınavDosyası::Tür tür);
} // namespace ExamFileDialogs
