/*
 * Reads the question map from the map table's text cells, checks it against the exam and groups
 * questions by learning outcome. HaritaOku turns cells into booklet positions; HaritaDenetle lists
 * problems, where engel marks the blocking ones and the rest are warnings. HaritaKullanılır
 * accepts a map only when there is no blocking problem, and TümKitapçıklarVar and the test branch
 * of SınavKazanımları both rely on that. Positions are 1-based, and 0 means the question has no
 * place in that booklet.
 */
#include "model/QuestionMap.h"

#include "core/NumberText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

// Examples: "F.9.1.2.1 text" gives "F.9.1.2.1", and "9.1.2. text" gives "9.1.2". "9 text" gives no
// code, since at least two numbers are needed, and "9.1a" gives none because of the letter that
// follows.
QString KazanımKodu(const QString &kazanım)
{
    // Letters and a dot are optional ("9.1.2.1" is a code too); a dot after the last number
    // ends the code, a letter or digit right after it does not belong to one.
    static const QRegularExpression kod(
        QStringLiteral(R"(^\s*((?:\p{L}{1,6}\.)?\d+(?:\.\d+)+)\.?(?![\p{L}\p{N}]))"));
    const QRegularExpressionMatch m = kod.match(kazanım);
    return m.hasMatch() ? m.captured(1) : QString();
}

// True when at least one row gives the booklet a place; an index outside 0–3 or an empty map gives
// false.
bool KitapçıkHaritada(const SoruHaritası &h, int kitapçık)
{
    if (kitapçık < 0 || kitapçık >= 4 || !h.var())
        return false;
    return std::any_of(h.sorular.begin(), h.sorular.end(),
                       [kitapçık](const SoruHaritası::Soru &s) { return s.yer[size_t(kitapçık)] > 0; });
}

// soru is a map row, in booklet A's order and 1-based; a row or booklet out of range gives 0.
int HaritadakiYeri(const SoruHaritası &h, int kitapçık, int soru)
{
    if (kitapçık < 0 || kitapçık >= 4 || soru < 1 || soru > h.sorular.size())
        return 0;
    return h.sorular[soru - 1].yer[size_t(kitapçık)];
}

namespace {
// A booklet whose key is all blank is not used in this exam: it agrees with anything.
bool anahtarıVar(const Sınav &s, int kitapçık)
{
    const QStringList &a = s.anahtarlar[size_t(kitapçık)];
    return std::any_of(a.begin(), a.end(), [](const QString &c) { return !c.isEmpty(); });
}
} // namespace

// Only booklets whose place for this question is not 0 and whose key has at least one entry are
// compared with A's key. Example: A's key "B" and booklet C's key "D" at its mapped place give
// false.
bool AnahtarlarUyuşur(const Sınav &s, int soru)
{
    const QString a = AnahtarCevabı(s, 0, HaritadakiYeri(s.harita, 0, soru));
    for (int k = 1; k < 4; ++k) {
        const int yer = HaritadakiYeri(s.harita, k, soru);
        if (yer > 0 && anahtarıVar(s, k) && AnahtarCevabı(s, k, yer) != a)
            return false;
    }
    return true;
}

// The first non-empty key in the order A, B, C, D, each read at the question's place in that
// booklet.
QString OrtakAnahtar(const Sınav &s, int soru)
{
    for (int k = 0; k < 4; ++k) {
        const int yer = HaritadakiYeri(s.harita, k, soru);
        const QString a = yer > 0 ? AnahtarCevabı(s, k, yer) : QString();
        if (!a.isEmpty())
            return a;
    }
    return QString();
}

QString HaritaSütunAdı(int sütun)
{
    return sütun == kHaritaKazanımSütunu ? QStringLiteral("KAZANIM") : KitapçıkHarfi(sütun);
}

QString SorunMetni(const HaritaSorunu &s)
{
    // A negative column means a message about the whole map, and a negative row a message about a
    // whole column; rows are shown 1-based.
    if (s.sütun < 0)
        return s.neden;
    if (s.satır < 0)
        return QStringLiteral("%1 sütunu: %2").arg(HaritaSütunAdı(s.sütun), s.neden);
    return QStringLiteral("%1 sütunu, %2. soru: %3").arg(HaritaSütunAdı(s.sütun)).arg(s.satır + 1).arg(s.neden);
}

// The first pass decides whether the table says anything beyond the defaults. An A cell equal to
// its own row number counts as empty, so rows holding only "1", "2", "3" in column A give an empty
// map.
SoruHaritası HaritaOku(const QList<HaritaSatırı> &satırlar, QList<HaritaSorunu> *sorunlar)
{
    SoruHaritası h;
    bool dolu = false;
    for (int i = 0; i < satırlar.size(); ++i) {
        const HaritaSatırı &m = satırlar[i];
        dolu = dolu || !m.kazanım.trimmed().isEmpty();
        for (int k = 0; k < 4; ++k) {
            const QString t = m.yer[size_t(k)].trimmed();
            dolu = dolu || (!t.isEmpty() && !(k == 0 && t == QString::number(i + 1)));
        }
    }
    if (!dolu)
        return h;
    for (int i = 0; i < satırlar.size(); ++i) {
        const HaritaSatırı &m = satırlar[i];
        SoruHaritası::Soru s;
        s.kazanım = m.kazanım.trimmed();
        for (int k = 0; k < 4; ++k) {
            const QString t = m.yer[size_t(k)].trimmed();
            // A blank A cell takes its row number and any other blank cell takes 0. A cell that
            // cannot be read keeps 0 even in column A and, when sorunlar is given, is reported as
            // a blocking problem.
            if (t.isEmpty()) {
                s.yer[size_t(k)] = k == 0 ? i + 1 : 0;
                continue;
            }
            // A workbook may give "7" as 7,0; anything but a whole number is no question.
            const double v = NumberText::isNumber(t) ? NumberText::value(t) : -1;
            // Whole numbers from 1 to kSınavEnFazlaSoru only: "7,0" gives 7, while "7,5" or "0" is
            // reported.
            if (v >= 1 && v <= kSınavEnFazlaSoru && v == std::floor(v)) {
                s.yer[size_t(k)] = int(v);
            } else if (sorunlar) {
                sorunlar->append({int(i), k, true,
                                  QStringLiteral("\"%1\" bir soru numarası değil.").arg(t)});
            }
        }
        h.sorular.append(s);
    }
    return h;
}

QList<HaritaSorunu> HaritaDenetle(const Sınav &s)
{
    QList<HaritaSorunu> out;
    const SoruHaritası &h = s.harita;
    if (!h.var())
        return out;
    const int n = SoruSayısı(s);
    const int satırlar = int(h.sorular.size());
    // A row count different from the exam's question count blocks the map; the per-column checks
    // below still run.
    if (satırlar != n)
        out.append({-1, -1, true,
                    QStringLiteral("Soru haritasında %1 soru var, sınavda %2 soru var. Haritanın "
                                   "her satırı sınavın bir sorusu olmalı.")
                        .arg(satırlar)
                        .arg(n)});
    for (int k = 0; k < 4; ++k) {
        if (!KitapçıkHaritada(h, k))
            continue;
        const QString harf = KitapçıkHarfi(k);
        // Where each number was first written, to name both cells of a number used twice.
        std::vector<int> ilk(size_t(std::max(n, satırlar)) + 1, -1);
        bool boşVar = false;
        for (int i = 0; i < satırlar; ++i) {
            const int yer = h.sorular[i].yer[size_t(k)];
            if (yer <= 0) {
                boşVar = true;
                out.append({i, k, true,
                             QStringLiteral("boş. %1 kitapçığının sütunu kullanıldığına göre her "
                                            "sorunun o kitapçıktaki numarası yazılmalı.")
                                 .arg(harf)});
            } else if (yer > n) {
                out.append({i, k, true,
                             QStringLiteral("%1 numaralı soru yok; sınavda %2 soru var.").arg(yer).arg(n)});
            } else if (ilk[size_t(yer)] >= 0) {
                out.append({i, k, true,
                             QStringLiteral("%1 numarası iki kez yazılmış (%2. soruda da var).")
                                 .arg(yer)
                                 .arg(ilk[size_t(yer)] + 1)});
            } else {
                ilk[size_t(yer)] = i;
            }
        }
        // A number written twice leaves another one out; say which, unless a cell is empty
        // (then that cell is the place to look).
        if (!boşVar && satırlar == n) {
            QStringList eksik;
            for (int q = 1; q <= n; ++q)
                if (ilk[size_t(q)] < 0)
                    eksik << QString::number(q);
            if (!eksik.isEmpty())
                out.append({-1, k, true,
                            QStringLiteral("%1 numaralı soru%2 bu sütunda hiç yok.")
                                .arg(eksik.join(QStringLiteral(", ")),
                                     eksik.size() > 1 ? QStringLiteral("lar") : QString())});
        }
    }
    // A classic exam stops after the blocking checks; key comparisons and booklet counts concern
    // test exams only.
    if (s.tür != SınavTürü::Test)
        return out;
    // Warnings: keys that differ under the map, students the map leaves out.
    if (satırlar == n) {
        for (int i = 0; i < satırlar; ++i) {
            const int q = i + 1;
            const QString a = AnahtarCevabı(s, 0, HaritadakiYeri(h, 0, q));
            for (int k = 1; k < 4; ++k) {
                const int yer = HaritadakiYeri(h, k, q);
                if (yer <= 0 || yer > n || !anahtarıVar(s, k))
                    continue;
                const QString b = AnahtarCevabı(s, k, yer);
                if (b == a)
                    continue;
                auto göster = [](const QString &c) {
                    return c.isEmpty() ? QStringLiteral("boş") : c;
                };
                out.append({i, k, false,
                            QStringLiteral("%1 kitapçığının %2. sorusunun anahtarı %3, A "
                                           "kitapçığınınki %4. Seçenekler de karıştırıldıysa "
                                           "doğru/yanlış birleştirilir, seçenek sayıları "
                                           "birleştirilmez.")
                                .arg(KitapçıkHarfi(k))
                                .arg(yer)
                                .arg(göster(b), göster(a))});
            }
        }
    }
    // Counted students are tallied by the key that scores them, so a booklet letter outside A–D is
    // tallied under A.
    std::array<int, 4> öğrenci{};
    for (const Öğrenci &ö : s.öğrenciler)
        if (Sayılır(s, ö))
            ++öğrenci[size_t(KitapçıkAnahtarı(ö.grup))];
    // A booklet with students but no column is a warning, not a block.
    for (int k = 1; k < 4; ++k)
        if (öğrenci[size_t(k)] > 0 && !KitapçıkHaritada(h, k))
            out.append({-1, k, false,
                        QStringLiteral("%1 kitapçığında %2 öğrenci var ama sütunu boş: bu "
                                       "öğrenciler tüm kitapçıkların analizine ve kazanımlara "
                                       "girmez.")
                            .arg(KitapçıkHarfi(k))
                            .arg(öğrenci[size_t(k)])});
    return out;
}

bool HaritaKullanılır(const Sınav &s)
{
    if (!s.harita.var())
        return false;
    const QList<HaritaSorunu> sorunlar = HaritaDenetle(s);
    return std::none_of(sorunlar.begin(), sorunlar.end(), [](const HaritaSorunu &x) { return x.engel; });
}

// True only for a test exam with a usable map in which at least one of B–D has a column.
bool TümKitapçıklarVar(const Sınav &s)
{
    if (s.tür != SınavTürü::Test || !HaritaKullanılır(s))
        return false;
    for (int k = 1; k < 4; ++k)
        if (KitapçıkHaritada(s.harita, k))
            return true;
    return false;
}

// A test exam takes its outcomes from the map and only when the map is usable; a classic exam
// takes one entry per question. Rows with the same code, or without a code but with the same text
// once whitespace is simplified, form one outcome.
QList<Kazanım> SınavKazanımları(const Sınav &s)
{
    QList<Kazanım> out;
    QStringList metinler;
    if (s.tür == SınavTürü::Test) {
        if (!HaritaKullanılır(s))
            return out;
        for (const SoruHaritası::Soru &q : s.harita.sorular)
            metinler << q.kazanım;
    } else {
        const int n = SoruSayısı(s);
        for (int q = 0; q < n; ++q)
            metinler << s.kazanımlar.value(q);
    }
    for (int i = 0; i < metinler.size(); ++i) {
        const QString metin = metinler[i].trimmed();
        if (metin.isEmpty())
            continue;
        const QString kod = KazanımKodu(metin);
        auto it = std::find_if(out.begin(), out.end(), [&](const Kazanım &k) {
            return kod.isEmpty() ? k.kod.isEmpty() && k.metin.simplified() == metin.simplified()
                                 : k.kod == kod;
        });
        if (it == out.end()) {
            out.append({kod, metin, {}});
            it = out.end() - 1;
        }
        // A row that gives only the code does not shorten the outcome's text.
        if (it->metin.size() <= it->kod.size() + 1 && metin.size() > it->metin.size())
            it->metin = metin;
        // Question numbers are the 1-based row numbers, in booklet A's order for a test exam.
        it->sorular.append(i + 1);
    }
    return out;
}
