#include "TestFiles.h"

#include "core/LineFile.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace
{

// Booklets A to D.
constexpr int kGrupSayısı = 4;

// A key cell's first character; a surrogate pair stays whole so that a refused write names
// the character the teacher typed.
QString ilkKarakter(const QString &cell)
{
    const QString text = LineFile::composed(cell);
    if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return text.left(2);
    return text.left(1);
}

} // namespace

QString SonuçSatırı(const Öğrenci &ö, int soruSayısı, const OptikDüzen &layout)
{
    // A number longer than its field keeps its first digits, as the optical reader's own files do.
    QString line = LineFile::rightField(ö.no, layout.NoUzunluk);
    line += LineFile::leftField(ö.sınıf, layout.SınıfUzunluk);
    line += LineFile::leftField(ö.ad, layout.AdUzunluk);
    // Cut like the others: a group longer than its field would push every answer along.
    line += LineFile::leftField(ö.grup, layout.GrupUzunluk);
    // An answer is written as it stands, even if a teacher typed more than one character; the
    // reader takes one character per question.
    for (int q = 0; q < soruSayısı; ++q) {
        const QString answer = LineFile::composed(ö.cevaplar.value(q));
        line += answer.isEmpty() ? QStringLiteral("X") : answer;
    }
    return line;
}

QStringList SonuçSatırları(const Sınav &s, const OptikDüzen &layout)
{
    // Every answer the table holds is kept, scored or not, and every line has as many.
    int n = SoruSayısı(s);
    for (const Öğrenci &ö : s.öğrenciler)
        n = std::max(n, int(ö.cevaplar.size()));
    QStringList lines;
    lines.reserve(s.öğrenciler.size());
    for (const Öğrenci &ö : s.öğrenciler)
        if (ÖğrenciSatırı(ö))
            lines.append(SonuçSatırı(ö, n, layout));
    return lines;
}

QStringList AnahtarSatırları(const Sınav &s)
{
    int n = SoruSayısı(s);
    for (const QStringList &anahtar : s.anahtarlar)
        n = std::max(n, int(anahtar.size()));
    QStringList lines;
    for (const QStringList &anahtar : s.anahtarlar) {
        QString line;
        line.reserve(n);
        for (int q = 0; q < n; ++q) {
            // One character per question keeps every later answer in its place: an empty
            // key is a blank, and a key of several characters gives only its first.
            const QString key = ilkKarakter(anahtar.value(q));
            line += key.isEmpty() ? QStringLiteral(" ") : key;
        }
        lines.append(line);
    }
    return lines;
}

std::optional<AnahtarDosyası> AnahtarOku(const QStringList &lines, int enFazlaSoru)
{
    AnahtarDosyası key;
    key.soruSayısı = lines.isEmpty() ? 0 : int(std::min<qsizetype>(lines.first().size(), INT_MAX));
    // A 50 MB line would otherwise become four lists of fifty million answers.
    if (key.soruSayısı > enFazlaSoru)
        return key;
    for (int g = 0; g < kGrupSayısı; ++g) {
        const QString line = g < lines.size() ? lines.at(g) : QString();
        // Extra characters would belong to questions the first line does not have.
        if (line.size() > key.soruSayısı) return std::nullopt;
        QStringList &group = key.gruplar[g];
        group.reserve(key.soruSayısı);
        for (qsizetype q = 0; q < key.soruSayısı; ++q) {
            const QChar c = q < line.size() ? line.at(q) : QChar(u' ');
            group.append(c == u' ' ? QString() : QString(c));
        }
    }
    return key;
}

std::optional<int> AnahtarDışıSatır(const QStringList &lines)
{
    for (int g = 0; g < std::min<int>(kGrupSayısı, int(lines.size())); ++g)
        for (const QChar c : lines.at(g))
            if (c != u' ' && !c.isLetter())
                return g + 1;
    return std::nullopt;
}

namespace {
PromptRecord uyarı(const QString &metin)
{
    return {Icon::Error, QStringLiteral("UYARI"), metin};
}

std::optional<QStringList> satırlar(const QString &yol, PromptRecord *red)
{
    LineFile::ReadResult file = LineFile::read(yol);
    if (!file.ok) {
        *red = uyarı(file.error);
        return std::nullopt;
    }
    return std::move(file.lines);
}
} // namespace

std::optional<AnahtarDosyası> AnahtarDosyasıOku(const QString &yol, PromptRecord *red)
{
    const std::optional<QStringList> lines = satırlar(yol, red);
    if (!lines)
        return std::nullopt;
    // A later line longer than the first cannot be placed: nothing changes.
    const std::optional<AnahtarDosyası> anahtar = AnahtarOku(*lines, kEnFazlaSoru);
    if (!anahtar) {
        *red = uyarı(QStringLiteral("Cevap anahtarı alınamadı: dosyada A grubunun satırından "
                                    "uzun bir satır var. Cevap anahtarı değiştirilmedi."));
        return std::nullopt;
    }
    if (anahtar->soruSayısı > kEnFazlaSoru) {
        *red = uyarı(QStringLiteral("Soru sayısı en fazla %1 olabilir.").arg(kEnFazlaSoru));
        return std::nullopt;
    }
    // An optical or results file picked by mistake would become a key of digits and names.
    if (const std::optional<int> satır = AnahtarDışıSatır(*lines)) {
        *red = uyarı(QStringLiteral("Bu dosya bir cevap anahtarı değil: %1. satırında harf ve "
                                    "boşluktan başka karakterler var. Cevap anahtarı "
                                    "değiştirilmedi.")
                         .arg(*satır));
        return std::nullopt;
    }
    return anahtar;
}

std::optional<OptikOkuma> OptikDosyasıOku(const QString &yol, const OptikDüzen &düzen,
                                         const QString &sınıf, PromptRecord *red)
{
    // A layout that cannot be read would leave the class erased and nothing imported.
    if (!düzen.isValid()) {
        *red = uyarı(QStringLiteral("Optik okuyucu ayarları geçersiz: başlangıç karakterleri en "
                                    "az 1, uzunluklar en az 0 olmalıdır. Ayarları düzeltip "
                                    "yeniden deneyiniz."));
        return std::nullopt;
    }
    // No key can score more questions; a sheet of thousands of answer columns per student
    // would only take the machine's memory.
    if (düzen.CevapSayısı > kEnFazlaSoru) {
        *red = uyarı(QStringLiteral("Optik okuyucu ayarlarındaki cevap sayısı en fazla %1 "
                                    "olabilir. Ayarları düzeltip yeniden deneyiniz.")
                         .arg(kEnFazlaSoru));
        return std::nullopt;
    }
    // A school's optical file is a few megabytes; anything far larger is not one.
    if (QFileInfo(yol).size() > LineFile::kEnBüyükDosya) {
        *red = uyarı(QStringLiteral("Dosya çok büyük (64 MB'tan büyük); bir optik okuyucu "
                                    "dosyası olamaz:\n%1")
                         .arg(yol));
        return std::nullopt;
    }
    // The whole file is read before anything changes, so a file that cannot be read leaves the
    // sheet as it was, and nothing is ever written into the file while it is being read.
    const std::optional<QStringList> lines = satırlar(yol, red);
    if (!lines)
        return std::nullopt;
    // A file of another kind, or one without the class asked for, changes nothing.
    if (const std::optional<PromptRecord> r = OptikDosyaReddi(*lines, düzen, sınıf)) {
        *red = *r;
        return std::nullopt;
    }
    OptikOkuma out;
    for (const QString &line : *lines) {
        std::optional<OptikSatır> öğrenci = OptikSatırOku(line, düzen);
        if (!öğrenci)
            break;
        if (!sınıf.isEmpty() && !SınıfUyar(öğrenci->sınıf, sınıf)) {
            out.atlanan = true;
            continue;
        }
        out.öğrenciler.append(std::move(*öğrenci));
    }
    return out;
}
