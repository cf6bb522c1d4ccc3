#include "stats/Interpretation.h"

#include "core/NumberText.h"

namespace {
const QString crlf = QStringLiteral("\r\n");

struct Cümleler {
    QString önek;            // "TEST" or "SINAV"
    QString zorluk[4];       // KOLAY, HAFİF ZOR, ORTA ZOR, ÇOK ZOR
    QString dizi[3];         // wide, narrow, expected
    QString sapma[3];        // below 4, above 6, between
};

const Cümleler &testCümleleri()
{
    static const Cümleler c{
        QStringLiteral("TEST"),
        {QStringLiteral("Testin Çarpıklık Değerine (Zorluk Derecesine) göre; Test Kolaydır. "
                        "Öğrenci seviyesinin altındadır yada beklenen davranışlar çok iyi "
                        "kazanılmıştır."),
         QStringLiteral("Testin Çarpıklık Değerine (Zorluk Derecesine) göre; Test Hafif Zordur. "
                        "Öğrenci seviyesindedir yada beklenen davranışlar kazanılmıştır."),
         QStringLiteral("Testin Çarpıklık Değerine (Zorluk Derecesine) göre; Test Orta Zordur. "
                        "Öğrenci seviyesinin biraz üzerindedir yada beklenen davranışların bir "
                        "kısmı kazanılmamıştır."),
         QStringLiteral("Testin Çarpıklık Değerine (Zorluk Derecesine) göre; Test Çok Zordur. "
                        "Öğrenci seviyesinin üzerindedir yada beklenen davranışlar "
                        "kazanılmamıştır.")},
        {QStringLiteral("Dizi genişliği büyük olduğundan öğrenciler arasında bir seviye farkı "
                        "vardır."),
         QStringLiteral("Dizi genişliği küçük olduğundan sorular öğrencilerin seviyelerinin "
                        "üzerindedir."),
         QStringLiteral("Dizi genişliği beklenen değerdedir ve öğrenciler arasında seviye farkı "
                        "yoktur.")},
        {QStringLiteral("Standart Sapma büyüktür ve Testin güvenilirliği yüksektir."),
         QStringLiteral("Standart Sapma küçüktür ve Testin güvenilirliği düşüktür."),
         QStringLiteral("Standart Sapma beklenen değerdedir ve Testin güvenilirliği iyidir.")}};
    return c;
}

const Cümleler &klasikCümleleri()
{
    static const Cümleler c{
        QStringLiteral("SINAV"),
        {QStringLiteral("Sınavın Çarpıklık Değerine (Zorluk Derecesine) göre; Sınav Kolaydır. "
                        "Sınav öğrenci seviyesinin altındadır yada beklenen davranışlar çok iyi "
                        "kazanılmıştır."),
         QStringLiteral("Sınavın Çarpıklık Değerine (Zorluk Derecesine) göre; Sınav Hafif "
                        "Zordur. Sınav öğrenci seviyesindedir yada beklenen davranışlar "
                        "kazanılmıştır."),
         QStringLiteral("Sınavın Çarpıklık Değerine (Zorluk Derecesine) göre; Sınav Orta Zordur. "
                        "Sınav öğrenci seviyesinin biraz üzerindedir yada beklenen davranışların "
                        "bir kısmı kazanılmamıştır."),
         QStringLiteral("Sınavın Çarpıklık Değerine (Zorluk Derecesine) göre; Sınav Çok Zordur. "
                        "Sınav öğrenci seviyesinin üzerindedir yada beklenen davranışlar "
                        "kazanılmamıştır.")},
        {QStringLiteral("Dizi genişliği büyük olduğundan öğrenciler arasında belirgin bir seviye "
                        "farkı vardır."),
         QStringLiteral("Dizi genişliği küçük olduğundan öğrencilerin çoğunluğu aynı "
                        "seviyededir."),
         QStringLiteral("Dizi genişliği beklenen değerdedir ve öğrenciler arasında seviye farkı "
                        "yoktur.")},
        {QStringLiteral("Standart Sapma büyüktür ve Sınavın güvenilirliği yüksektir."),
         QStringLiteral("Standart Sapma küçüktür ve Sınavın güvenilirliği düşüktür."),
         QStringLiteral("Standart Sapma beklenen değerdedir ve Sınavın güvenilirliği iyidir.")}};
    return c;
}

// The skewness, range and deviation sentences shared by both windows.
QString sonCümleler(const Cümleler &c, const AçıklamaGirdisi &g)
{
    QString out;
    const QString sınıflar[4] = {c.önek + QStringLiteral(" KOLAY"), c.önek + QStringLiteral(" HAFİF ZOR"),
                                 c.önek + QStringLiteral(" ORTA ZOR"), c.önek + QStringLiteral(" ÇOK ZOR")};
    for (int i = 0; i < 4; ++i)
        if (g.label16 == sınıflar[i])
            out += crlf + c.zorluk[i];
    const double yarı = g.enFazlaPuan / 2;
    out += crlf + crlf;
    if (g.ranj >= yarı + 10)
        out += c.dizi[0];
    else if (g.ranj <= yarı - 10)
        out += c.dizi[1];
    else
        out += c.dizi[2];
    if (g.sapma > 0) {
        const double oran = g.ranj / g.sapma;
        out += crlf + crlf;
        if (oran < 4)
            out += c.sapma[0];
        else if (oran > 6)
            out += c.sapma[1];
        else
            out += c.sapma[2];
    }
    return out;
}
} // namespace

QString TestAçıklaması(const QStringList &maddeSınıfları, const AçıklamaGirdisi &g)
{
    struct Sınıf {
        const char16_t *metin;
        const char16_t *ifade;
    };
    static const Sınıf sınıflar[5] = {{u"ÇOK KOLAY MADDE", u" i ÇOK KOLAY, "},
                                      {u"KOLAY MADDE", u" i KOLAY, "},
                                      {u"NORMAL MADDE", u" i NORMAL, "},
                                      {u"ZOR MADDE", u" i ZOR, "},
                                      {u"ÇOK ZOR MADDE", u" i ÇOK ZOR, "}};
    const qsizetype q = maddeSınıfları.size();
    QString out = crlf + QStringLiteral("Madde Analizine göre; ") +
                  QStringLiteral("Öğrencilere, Testteki soruların ");
    for (const Sınıf &s : sınıflar) {
        const QString metin = QString::fromUtf16(s.metin);
        const qsizetype sayı = maddeSınıfları.count(metin);
        if (q == 0 || sayı == 0)
            continue;
        out += QStringLiteral("%") + NumberText::plain(100.0 * double(sayı) / double(q)) +
               QString::fromUtf16(s.ifade);
    }
    out += QStringLiteral(" gelmiştir.") + crlf;
    return out + sonCümleler(testCümleleri(), g);
}

QString KlasikAçıklaması(const AçıklamaGirdisi &g)
{
    return sonCümleler(klasikCümleleri(), g);
}
