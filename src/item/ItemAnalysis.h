#pragma once
// Item analysis of one booklet group: the item table with the answer counts per option, item
// difficulty and discrimination, computed from the exam model's scored rows; and the item
// analysis window's sheet, filled from it.
#include "model/Results.h"

#include <QColor>
#include <QString>
#include <vector>

namespace Madde {

// "A" 0 … "E" 4; anything else −1.
int SeçenekNumarası(const QString &cevap);

// One group's answers as codes, read once from the exam: its counted students, in the order
// the discrimination ranks them (best score first, equal scores in table order).
struct GrupCevapları {
    QString grup;
    int soruSayısı = 0;
    std::vector<QString> anahtar;      // per question, "" for none
    std::vector<unsigned char> cevap;  // student × question: 0–4 A–E, 5 blank, 6 anything else
    std::vector<unsigned char> doğru;  // student × question: 1 when the answer is the key
    std::vector<double> puan;          // per student, the score
    // The whole class: per question, whether the booklets' keys differ there (see
    // MaddeSatırı::seçeneklerAyrı); empty for one booklet.
    std::vector<bool> seçeneklerAyrı;
    int öğrenciSayısı() const { return int(puan.size()); }
};

// The counted students whose booklet is scored with key `kitapçık` (0–3): a booklet outside
// A–D is scored with A's key and counted in A's group.
GrupCevapları GrupCevaplarıAl(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar,
                              int kitapçık);

// The item table of a group: counts, difficulty p = right / N and discrimination
// D = (U − L) / n over the 27 % groups, with their classes. A question without a key is no
// item: no value, and AnahtarsızMetni() for its classes.
MaddeTablosu MaddeTablosuHesapla(const GrupCevapları &g);

// Both analyses of a booklet group; nothing for a booklet without students.
std::optional<GrupAnalizi> GrupAnaliziHesapla(const Sınav &s,
                                               const std::vector<ÖğrenciSonucu> &sonuçlar,
                                               int kitapçık);

// The whole class's answers in booklet A's order, put there by the exam's question map: every
// counted student of a booklet the map places, each answer scored against his own booklet's
// key, ranked as a booklet's group is. Where the booklets' keys differ, a right answer reads as
// the common key and a wrong one as no option. No students when the map is not in force.
GrupCevapları TümKitapçıklarCevaplarıAl(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar);

// Both analyses of a group's answers, by MaddeTablosuHesapla and KaliteHesapla; a question
// whose options are apart keeps no flag about its distractors, whose counts are no one's.
GrupAnalizi CevaplardanAnaliz(const GrupCevapları &g);

// The whole class's analysis; nothing without a map that places a booklet besides A, or
// without students.
std::optional<GrupAnalizi> TümKitapçıklarAnaliziHesapla(const Sınav &s,
                                                          const std::vector<ÖğrenciSonucu> &sonuçlar);

// What the group column of a table shows for a group: its letter, or "Tümü" for the whole
// class, whose name does not fit there.
QString GrupSütunMetni(const QString &grup);

// Difficulty and discrimination classes, decided on the value as the table shows it (two
// decimals), so a class always belongs to the printed number.
QString GüçlükSınıfı(double p);
QString AyırtEdicilikSınıfı(double d);

// The size of each extreme group: 27 % of N, halves to the even neighbour.
int ÜstGrupSayısı(int n);

// How much each student of a group ranked best first counts in the upper and in the lower
// 27 % group: 1 inside, 0 outside; students tied on the score at a group's edge share the
// places left there, each with the places ÷ the tied students, so the file's order never
// decides. `puanlar` are the ranked scores; both lists have one weight per student.
struct UçGrupAğırlıkları {
    int boy = 0;                 // the places of each group: ÜstGrupSayısı(N)
    std::vector<double> üst, alt;
};
UçGrupAğırlıkları UçGruplar(const std::vector<double> &puanlar);

// Below this many students a group's item statistics are too coarse to read (a 27 % group of
// two gives D only in steps of 0,5): they are shown with a warning and raise no flag.
constexpr int güvenilirGrupEnAz = 10;
// The warning's one line for a group of `n` students; "" for a group large enough or empty.
QString KüçükGrupUyarısı(int n);
// What a question without a key shows in place of its values and classes.
QString AnahtarsızMetni();

// An option's share of the group as the table shows it: a whole percentage, "" for none.
QString YüzdeMetni(int adet, int n);
// The texts of question row `i` of an item table, as its sheet shows them and the report
// prints them: question, group, N, key, count and percentage of A–E and the blank, p and its
// class, D and its class ("—" for the values of a question without a key).
QStringList SatırMetinleri(const MaddeTablosu &t, int i);

// The legends of the two value columns, as the window shows them and the report prints them
// (lines ended by CR LF).
QString GüçlükLejantBaşlığı();
QString AyırtLejantBaşlığı();
QString GüçlükLejantı();
QString AyırtLejantı();

// The row colour of a difficulty class, invalid for any other text.
QColor SınıfRengi(const QString &güçlükSınıfı);

} // namespace Madde
