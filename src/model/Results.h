#pragma once
// The results of an exam as values: every student's counts and score, the class statistics,
// the distribution, the item tables and item quality of each booklet group, the learning
// outcomes and the interpretation. They are computed from the exam model alone (no window, no
// cursor, no cache), so a window, the command line, a report, an export and the JSON that read
// them can never disagree.
#include "model/Exam.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// One row of the table, scored.
struct ÖğrenciSonucu {
    bool sayılır = false;       // see Sayılır(); all below is 0 when false
    int doğru = 0, yanlış = 0, boş = 0; // test
    double puan = 0;            // test: the score; classic: the points added
    int anahtar = 0;            // test: the key that scored it, 0 (A) … 3 (D)
    // Test: a booklet letter outside A–D ("E", "a"), scored with A's key. A row without a
    // booklet is scored with A's key too, but is no mistake: many classes have one booklet.
    bool kitapçıkDışı = false;
    QList<int> aşanSorular;     // classic: questions given more points than they are worth
    bool operator==(const ÖğrenciSonucu &) const = default;
};

// The class statistics record.
struct Sınıfİstatistikleri {
    int ÖğrenciSayısı = 0;
    int BaşarılıSayısı = 0;
    int BaşarısızSayısı = 0;
    double BaşarıSınırı = 0;
    double BaşarıOranı = 0;
    double PuanToplamı = 0;
    double Ortalama = 0;
    double Medyan = 0;
    double EnYüksekPuan = 0;
    double EnDüşükPuan = 0;
    double Ranj = 0;
    double StandartSapma = 0;
    double Çarpıklık = 0;
    bool operator==(const Sınıfİstatistikleri &) const = default;
};

// The statistics block of a window and of the reports.
struct İstatistikler {
    Sınıfİstatistikleri kayıt;
    int girmeyen = 0;           // numbered rows marked "Girmedi"
    // Whether the skewness and the difficulty class have a value: a class with students (and,
    // in a classic exam, a spread of scores).
    bool etiketler = false;
    QString çarpıklık;          // "0,36" (Label13)
    QString zorluk;             // "TEST ORTA ZOR" (Label16)
    bool operator==(const İstatistikler &) const = default;
};

// One bin of the distribution: the score as shown and how many students have it.
struct DağılımSütunu {
    QString puan;
    int adet = 0;
    bool operator==(const DağılımSütunu &) const = default;
};

namespace Madde {

// Options A–E and the blank, in that order.
constexpr int seçenekSayısı = 6;
constexpr int boşSeçenek = 5;
// An answer that is none of A–E and not blank ("X", "b"): wrong, and no option's.
constexpr unsigned char başkaCevap = 6;
// The distractor plot splits the group into this many score groups.
constexpr int puanGrubuSayısı = 5;

// One question of an item table.
struct MaddeSatırı {
    int soru = 0;               // the question's number in the group's booklet (A's order for the whole class)
    QString anahtar;            // the key as typed
    std::array<int, seçenekSayısı> adet{}; // students choosing A–E, blank
    std::optional<double> p, d; // difficulty and discrimination; none when undefined
    QString güçlükSınıfı, ayırtSınıfı;
    // The whole class: the booklets' keys differ on this question, so only its right, wrong and
    // blank answers are counted together; the other options' counts are no one's.
    bool seçeneklerAyrı = false;
    bool operator==(const MaddeSatırı &) const = default;
};

// The item table of one booklet group (or the whole class in booklet A's order).
struct MaddeTablosu {
    QString grup;               // "A" … "D", or "Tüm Kitapçıklar"
    int n = 0;                  // the group's students
    std::vector<MaddeSatırı> maddeler;
    bool operator==(const MaddeTablosu &) const = default;
};

// The flags a question can carry; each has one short reason in the rules table. ASCII names:
// moc reads this header through the tests.
enum class Bayrak { YanlisAnahtar, TersCalisiyor, GuvenirligiDusuruyor, CalismayanCeldirici,
                    AnahtarHarfDisi };

struct MaddeKalitesi {
    int soru = 0;                      // 1-based
    QString anahtar;
    bool anahtarlı = false;            // counted in k
    std::optional<double> p, r, kr20Çıkarılırsa;
    std::array<int, seçenekSayısı> adet{};
    // The 27 % groups' choices; a student tied at a group's edge counts with his share of it.
    std::array<double, seçenekSayısı> üstAdet{}, altAdet{};
    std::array<std::optional<double>, seçenekSayısı> seçenekR{};
    // Share of each score group (lowest first) choosing each option.
    std::array<std::array<double, seçenekSayısı>, puanGrubuSayısı> grupOranı{};
    std::array<int, puanGrubuSayısı> grupBoyu{};
    QList<Bayrak> bayraklar;
    QStringList nedenler;              // one sentence per flag, in the same order
    bool seçeneklerAyrı = false;       // as in MaddeSatırı
    // A plain note that is no flag: a question without a key, or one everybody (or nobody)
    // answered right, which tells nothing about the students.
    QString not_;
    bool operator==(const MaddeKalitesi &) const = default;
};

struct TestGüvenirliği {
    int n = 0, k = 0;
    std::optional<double> ortalama, sapma, kr20, kr21, sem;
    QString yorum;                     // one sentence reading KR-20, or why it is missing
    bool operator==(const TestGüvenirliği &) const = default;
};

struct KaliteSonucu {
    QString grup;
    TestGüvenirliği test;
    std::vector<MaddeKalitesi> maddeler;
    int üstGrup = 0;                   // the size of each 27 % group
    std::array<bool, seçenekSayısı> kullanılanSeçenek{}; // options anyone chose, or a key
    bool operator==(const KaliteSonucu &) const = default;
};

} // namespace Madde

// The item analysis of one group of students: its item table and its item quality.
struct GrupAnalizi {
    Madde::MaddeTablosu tablo;
    Madde::KaliteSonucu kalite;
    bool operator==(const GrupAnalizi &) const = default;
};

// The whole class's item analysis, in booklet A's order, under this name among the groups.
QString TümKitapçıklarAdı();

// One learning outcome of the exam, reached by how many: from the right answers of its
// questions (test, through the question map) or from their points (classic).
struct KazanımSonucu {
    QString kod;                 // "F.9.1.2.1", "" when its text starts with no code
    QString metin;               // as typed
    QList<int> sorular;          // 1-based: booklet A's order (test), the questions (classic)
    double olası = 0;            // what a student can get of it: its questions, or their points
    // Per row of the exam's table: the right answers (test) or points (classic) the student got
    // of it; none for a row that is not counted in it.
    std::vector<std::optional<double>> alınan;
    std::vector<bool> ulaştı;    // per row: got at least the threshold's share of `olası`
    std::optional<double> başarıOranı; // percent of `olası` over the students, unrounded
    int ulaşan = 0, öğrenciSayısı = 0;
    bool operator==(const KazanımSonucu &) const = default;
};

// The classic topic analysis of one question: how many counted students fall in each band of
// points.
struct PuanBantları {
    int boş = 0, p04 = 0, p58 = 0, p910 = 0, p1114 = 0, p1518 = 0, p1920 = 0;
    int toplam() const { return boş + p04 + p58 + p910 + p1114 + p1518 + p1920; }
    bool operator==(const PuanBantları &) const = default;
};

// The exam's reliability as the interpretation reads it: KR-20 of a test exam's booklet
// groups, Cronbach's alpha of a classic exam's points per question; no value, with the
// reason, where it cannot be computed or is not read.
struct Güvenirlik {
    QString ad;                            // "KR-20" or "alfa"
    std::optional<double> değer;
    int n = 0;                             // the students behind it
    QString neden;                         // why there is no value
    bool operator==(const Güvenirlik &) const = default;
};

struct SınavSonucu {
    SınavTürü tür = SınavTürü::Test;
    int soruSayısı = 0;
    std::vector<ÖğrenciSonucu> öğrenciler; // one per row of the exam's table, in its order
    İstatistikler istatistik;
    QList<DağılımSütunu> dağılım;          // ascending scores
    // Test: the booklets A–D that have students.
    std::array<std::optional<GrupAnalizi>, 4> gruplar;
    // Test with a question map in force: the whole class as one group in booklet A's order.
    std::optional<GrupAnalizi> tümKitapçıklar;
    // The learning outcomes in the order they first come (test: the map's; classic: the
    // questions'), and the share of an outcome a student must get to reach it (%).
    std::vector<KazanımSonucu> kazanımlar;
    double kazanımEşiği = 70;
    // Classic: per question.
    std::vector<PuanBantları> bantlar;
    Güvenirlik güvenirlik;
    QString açıklama;                      // the interpretation, lines ended by CR LF

    // The booklets with students, as letters in order.
    QStringList grupHarfleri() const;
    // The groups an item analysis can show: the whole class first when there is its analysis,
    // then the booklets with students.
    QStringList analizGrupları() const;
    // A booklet's analysis by its letter (or the whole class's by TümKitapçıklarAdı()),
    // nullptr when it has no students.
    const GrupAnalizi *grup(const QString &harf) const;
    bool operator==(const SınavSonucu &) const = default;
};
