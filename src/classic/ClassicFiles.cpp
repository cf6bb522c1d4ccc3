/*
 * Turns exam data into the classic files' lines and back. The writers compose each text and swap
 * out characters that would break a field or cell, raising the caller's `replaced` flag when they
 * do. The readers take a line's field with AlanOku, then its cells with Hücreler. A point-values
 * file goes through PuanDeğerleriOku, PuanDeğerleriBaşlığı and SorularıYerleştir in that order,
 * because the last sizes its lists by the count the header sets.
 */
#include "classic/ClassicFiles.h"

#include "core/LineFile.h"
#include "core/NumberText.h"
#include "model/Scoring.h"

namespace Klasik {

// `replaced` is only ever set, never cleared, so one flag can gather the result of many calls. For
// example, `a"b` gives `"a”b"` and sets it.
QString AlanYaz(const QString &text, bool *replaced)
{
    // A header field is never split on "*", so only the quote would cut it.
    QString t = LineFile::composed(text);
    if (t.contains(u'"')) {
        t.replace(u'"', QChar(0x201D));
        if (replaced)
            *replaced = true;
    }
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// {"5", "x"} gives `"5*x*"`; an empty cell still leaves its "*", so the cell count survives.
QString SatırYaz(const QStringList &cells, bool *replaced)
{
    QString joined;
    for (const QString &c : cells) {
        QString t = LineFile::composed(c);
        if (t.contains(u'"') || t.contains(u'*')) {
            t.replace(u'"', QChar(0x201D)).replace(u'*', QChar(0x00D7));
            if (replaced)
                *replaced = true;
        }
        joined += t + QLatin1Char('*');
    }
    return QLatin1Char('"') + joined + QLatin1Char('"');
}

// `"ab c"rest` gives `ab c` with its blanks kept; `ab , c` gives `ab`; a quote that is never
// closed gives the rest of the line.
QString AlanOku(const QString &line)
{
    if (line.startsWith(u'"')) {
        const qsizetype end = line.indexOf(u'"', 1);
        return end < 0 ? line.mid(1) : line.mid(1, end - 1);
    }
    const qsizetype comma = line.indexOf(u',');
    return (comma < 0 ? line : line.left(comma)).trimmed();
}

// `5*x*` gives [5, x] and `5*x` gives [5]. With the default −1 the size never equals enÇok, so
// there is no limit.
QStringList Hücreler(const QString &field, qsizetype enÇok)
{
    QStringList cells;
    qsizetype start = 0;
    for (qsizetype i = 0; i < field.size() && cells.size() != enÇok; ++i) {
        if (field.at(i) == u'*') {
            cells << field.mid(start, i - start);
            start = i + 1;
        }
    }
    return cells;
}

QStringList PuanDeğerleriSatırları(const Sınav &s, bool *replaced)
{
    const SınavBilgisi &b = s.başlık;
    const int n = SoruSayısı(s);
    QStringList lines;
    for (const QString &h : {b.okul, b.öğretimYılı, b.dönem, b.sınavAdı, b.sınıf, b.ders,
                             b.öğretmen, QString::number(n), NumberText::plain(s.enFazlaPuan),
                             NumberText::plain(s.başarıSınırı)})
        lines << AlanYaz(h, replaced);
    for (int q = 0; q < n; ++q)
        lines << SatırYaz({s.puanDeğerleri.value(q), s.kazanımlar.value(q)}, replaced);
    return lines;
}

QStringList SınıfSatırları(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar,
                           bool *replaced)
{
    const int n = SoruSayısı(s);
    QStringList lines;
    for (int i = 0; i < s.öğrenciler.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[i];
        // A result list shorter than the students leaves those rows' total empty. The place
        // written is the row's position, not a stored order.
        const bool sayılır = size_t(i) < sonuçlar.size() && sonuçlar[size_t(i)].sayılır;
        QStringList cells{QString::number(i + 1),
                          sayılır ? PuanMetni(sonuçlar[size_t(i)].puan) : QString(),
                          ö.no, ö.sınıf, ö.ad, ö.grup};
        for (int q = 0; q < n; ++q)
            cells << ö.cevaplar.value(q);
        lines << SatırYaz(cells, replaced);
    }
    return lines;
}

PuanDeğerleriDosyası PuanDeğerleriOku(const QStringList &lines)
{
    constexpr qsizetype başlıkSatırı = 10;
    PuanDeğerleriDosyası dosya;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString alan = AlanOku(lines[i]);
        if (i < başlıkSatırı)
            dosya.başlık << alan;
        else
            dosya.sorular << Hücreler(alan, 3); // a third cell only ends the reading
    }
    return dosya;
}

void PuanDeğerleriBaşlığı(const QStringList &başlık, Sınav &s)
{
    auto alan = [&](int i) { return başlık.value(i); };
    s.başlık = {alan(0), alan(1), alan(2), alan(3), alan(4), alan(5), alan(6)};
    // The seven exam fields are always replaced, left empty where the file lacks them; only the
    // count, full marks and pass mark depend on the header's length.
    if (başlık.size() > 7)
        s.soruSayısı = std::max(0, soruSayısıDeğeri(alan(7)));
    if (başlık.size() > 8)
        s.enFazlaPuan = NumberText::value(alan(8));
    if (başlık.size() > 9)
        s.başarıSınırı = NumberText::value(alan(9));
}

void SorularıYerleştir(const QList<QStringList> &sorular, Sınav &s)
{
    const int n = SoruSayısı(s);
    // Both lists start as n empty strings, so a question with no line in the file keeps empty
    // values.
    s.puanDeğerleri = QStringList(n);
    s.kazanımlar = QStringList(n);
    int soru = 0;
    for (const QStringList &hücreler : sorular) {
        if (soru >= n)
            return;
        for (qsizetype c = 0; c < hücreler.size(); ++c) {
            // A line with a third cell ends the whole reading, not just that line. Cells [5, x, y]
            // for question 3 set its value and outcome and leave questions 4 onward empty.
            if (c >= 2)
                return;
            (c == 0 ? s.puanDeğerleri : s.kazanımlar)[soru] = hücreler[c];
        }
        ++soru;
    }
}

SınıfOkuması SınıfOku(const QStringList &lines, int enFazlaSoru)
{
    SınıfOkuması okuma;
    // Order, total, number, class, name and group before the questions.
    constexpr qsizetype sabit = 6;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype enÇokHücre = qsizetype(enFazlaSoru) + sabit;
        // Asking for one cell more than allowed is what exposes an over-long line. With 1000
        // questions the limit is 1006, and a 1007th cell stops the reading.
        const QStringList hücreler = Hücreler(AlanOku(lines[i]), enÇokHücre + 1);
        if (hücreler.size() > enÇokHücre) {
            okuma.fazlaSoruSatırı = i + 1;
            return okuma;
        }
        Öğrenci ö;
        ö.no = hücreler.value(2);
        ö.sınıf = hücreler.value(3);
        ö.ad = hücreler.value(4);
        ö.grup = hücreler.value(5);
        ö.cevaplar = hücreler.mid(sabit);
        okuma.öğrenciler.append(ö);
        // An empty line still adds a student with empty fields but leaves the count unchanged; a
        // line of four cells sets the count to −2.
        if (!hücreler.isEmpty())
            okuma.soruSayısı = int(hücreler.size() - sabit);
    }
    return okuma;
}

} // namespace Klasik
