#include "classic/ClassicFiles.h"

#include "core/LineFile.h"
#include "core/Sheet.h"

namespace Klasik {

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

QString AlanOku(const QString &line)
{
    if (line.startsWith(u'"')) {
        const qsizetype end = line.indexOf(u'"', 1);
        return end < 0 ? line.mid(1) : line.mid(1, end - 1);
    }
    const qsizetype comma = line.indexOf(u',');
    return (comma < 0 ? line : line.left(comma)).trimmed();
}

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

QStringList PuanDeğerleriSatırları(const QStringList &header, const Sheet &kazanımlar,
                                   bool *replaced)
{
    QStringList lines;
    for (const QString &h : header)
        lines << AlanYaz(h, replaced);
    for (int i = 1; i < kazanımlar.rows(); ++i)
        lines << SatırYaz({kazanımlar.text(i, 1), kazanımlar.text(i, 2)}, replaced);
    return lines;
}

QStringList SınıfSatırları(const Sheet &cevaplar, bool *replaced)
{
    QStringList lines;
    for (int r = 1; r < cevaplar.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < cevaplar.cols(); ++c)
            cells << cevaplar.text(r, c);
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

void SorularıYerleştir(const QList<QStringList> &sorular, Sheet &kazanımlar)
{
    int satır = 0;
    for (const QStringList &hücreler : sorular) {
        if (++satır >= kazanımlar.rows())
            return;
        for (qsizetype c = 0; c < hücreler.size(); ++c) {
            if (c >= 2)
                return;
            kazanımlar.setText(satır, int(c) + 1, hücreler[c]);
        }
    }
}

SınıfOkuması SınıfOku(const QStringList &lines, Sheet &cevaplar, int enFazlaSoru,
                      const std::function<void(std::optional<int>)> &herSatırda)
{
    SınıfOkuması okuma;
    cevaplar.setRows(1);
    cevaplar.setCols(6);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int row = cevaplar.rows();
        cevaplar.setRows(row + 1);
        // Five fixed columns and the student's number before the questions.
        const qsizetype enÇokHücre = qsizetype(enFazlaSoru) + 6;
        const QStringList hücreler = Hücreler(AlanOku(lines[i]), enÇokHücre + 1);
        if (hücreler.size() > enÇokHücre) {
            okuma.fazlaSoruSatırı = i + 1;
            return okuma;
        }
        for (qsizetype k = 0; k < hücreler.size(); ++k) {
            if (k >= cevaplar.cols()) {
                cevaplar.setCols(int(k) + 1);
                cevaplar.setText(0, int(k), QString::number(k - 5));
            }
            cevaplar.setText(row, int(k), hücreler[k]);
        }
        if (!hücreler.isEmpty())
            okuma.soruSayısı = int(hücreler.size()) - 6;
        if (herSatırda)
            herSatırda(okuma.soruSayısı);
    }
    return okuma;
}

} // namespace Klasik
