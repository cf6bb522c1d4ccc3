#pragma once
// The question map's rules: where each question of booklet A stands in the other booklets,
// which booklets the map places, whether the booklets' keys agree on a question, what is
// wrong with a map, and an exam's learning outcomes. The map window, the files, the command
// line and the analysis all ask here, so they never disagree.
#include "model/Exam.h"

#include <QList>
#include <QString>
#include <array>

// A learning outcome's code: "F.9.1.2.1" at the start of "F.9.1.2.1. Fiziğin doğasını …"
// (letters and a dot, then numbers joined by dots); "" when the text starts with none.
QString KazanımKodu(const QString &kazanım);

// Whether the map places booklet `kitapçık` (0–3): A whenever there is a map, B–D when their
// column is filled.
bool KitapçıkHaritada(const SoruHaritası &h, int kitapçık);
// Where question `soru` of booklet A (1-based) stands in booklet `kitapçık`; 0 when the map
// does not place it.
int HaritadakiYeri(const SoruHaritası &h, int kitapçık, int soru);
// Whether every booklet the map places and that has a key gives question `soru` (A's order)
// the key A gives it. Where they differ the options may be shuffled too: only right and wrong
// are comparable across the booklets there.
bool AnahtarlarUyuşur(const Sınav &s, int soru);
// The key the whole class's table shows for question `soru` (A's order): A's, or the first
// other placed booklet's when A has none.
QString OrtakAnahtar(const Sınav &s, int soru);

// The map's cells as typed or read: per row the texts of booklets A–D ("" in A: the row's own
// number) and the learning outcome.
struct HaritaSatırı {
    std::array<QString, 4> yer;
    QString kazanım;
};
// One thing wrong with a map, on the cell where it is.
struct HaritaSorunu {
    int satır = -1;    // the map's row, 0-based (question satır + 1 of booklet A); -1: a column or the whole map
    int sütun = -1;    // 0–3 booklets A–D, 4 the outcome; -1: the whole map
    bool engel = true; // true: the map cannot be used; false: a warning only
    QString neden;     // Turkish, for the teacher
    bool operator==(const HaritaSorunu &) const = default;
};
constexpr int kHaritaKazanımSütunu = 4;

// The rows read into a map. A booklet's text that is not a question number is a problem at
// its cell, and is read as empty. Rows without anything beyond their own number in A make no
// map at all.
SoruHaritası HaritaOku(const QList<HaritaSatırı> &satırlar, QList<HaritaSorunu> *sorunlar);

// Everything wrong with the exam's map: a map of another length than the exam, a booklet's
// column partly empty, numbers beyond the exam, used twice or missing (each stops the map);
// and, as warnings, keys that differ under the map and students of a booklet it does not
// place. Nothing for an exam without a map.
QList<HaritaSorunu> HaritaDenetle(const Sınav &s);
// The map is in force: there is one and nothing stops it.
bool HaritaKullanılır(const Sınav &s);
// Whether the whole class is analysed as one: a test exam whose map is in force and places a
// booklet besides A.
bool TümKitapçıklarVar(const Sınav &s);
// A problem as one line: "B sütunu, 7. soru: …".
QString SorunMetni(const HaritaSorunu &s);
// The map's column names: "A" … "D", "KAZANIM".
QString HaritaSütunAdı(int sütun);

// One learning outcome of an exam and its questions.
struct Kazanım {
    QString kod;        // see KazanımKodu; "" when its text starts with none
    QString metin;      // as typed
    QList<int> sorular; // 1-based: booklet A's order (test), the questions (classic)
    bool operator==(const Kazanım &) const = default;
};
// An exam's learning outcomes in the order they first come: a test exam's from its map when it
// is in force, a classic exam's from its questions. Questions of one code share an outcome, and
// so do questions of the same text without a code; a question without an outcome is in none.
QList<Kazanım> SınavKazanımları(const Sınav &s);
