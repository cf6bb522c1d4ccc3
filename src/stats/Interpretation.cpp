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

AçıklamaGirdisi AçıklamaGirdisiAl(const İstatistikler &i, double enFazlaPuan)
{
    AçıklamaGirdisi g;
    g.label16 = i.zorluk;
    g.ranj = NumberText::roundHalfAway(i.kayıt.Ranj, 2);
    g.sapma = NumberText::roundHalfAway(i.kayıt.StandartSapma, 2);
    g.enFazlaPuan = enFazlaPuan;
    return g;
}

QString SayıEki(const QString &sayı)
{
    // The last word read aloud: of the decimals when there are any ("33,5": beş), else of the
    // whole part; its last vowel and ending choose the suffix.
    QString rakamlar;
    for (const QChar c : sayı)
        rakamlar += c.isDigit() ? c : QChar(u' ');
    QStringList parçalar = rakamlar.split(u' ', Qt::SkipEmptyParts);
    QString son = parçalar.isEmpty() ? QStringLiteral("0") : parçalar.last();
    while (son.size() > 1 && son.startsWith(u'0'))
        son.remove(0, 1);

    static const char16_t *const birler[10] = {u"sıfır", u"bir",  u"iki",  u"üç",    u"dört",
                                               u"beş",   u"altı", u"yedi", u"sekiz", u"dokuz"};
    static const char16_t *const onlar[10] = {u"",     u"on",     u"yirmi",  u"otuz",   u"kırk",
                                              u"elli", u"altmış", u"yetmiş", u"seksen", u"doksan"};
    QString kelime;
    const qsizetype n = son.size();
    auto basamak = [&](qsizetype i) { return n > i ? son.at(n - 1 - i).digitValue() : 0; };
    if (basamak(0) != 0 || son == QStringLiteral("0"))
        kelime = QString::fromUtf16(birler[basamak(0)]);
    else if (basamak(1) != 0)
        kelime = QString::fromUtf16(onlar[basamak(1)]);
    else if (basamak(2) != 0)
        kelime = QStringLiteral("yüz");
    else {
        // Thousands, millions, billions…: the last group that is not zero names the word.
        static const char16_t *const büyük[] = {u"bin", u"milyon", u"milyar", u"trilyon"};
        kelime = QStringLiteral("katrilyon");
        for (qsizetype grup = 1; grup <= 4; ++grup) {
            bool sıfır = true;
            for (qsizetype i = 3 * grup; i < 3 * grup + 3; ++i)
                sıfır = sıfır && basamak(i) == 0;
            if (!sıfır) {
                kelime = QString::fromUtf16(büyük[grup - 1]);
                break;
            }
        }
    }

    QChar ünlü(u'i');
    for (qsizetype i = kelime.size() - 1; i >= 0; --i)
        if (QStringLiteral("aıoueiöü").contains(kelime.at(i))) {
            ünlü = kelime.at(i);
            break;
        }
    // Four-way vowel harmony: a ı → ı, e i → i, o u → u, ö ü → ü.
    QChar ek(u'i');
    if (ünlü == u'a' || ünlü == u'ı')
        ek = u'ı';
    else if (ünlü == u'o' || ünlü == u'u')
        ek = u'u';
    else if (ünlü == u'ö' || ünlü == u'ü')
        ek = u'ü';
    const bool ünlüyleBiter = QStringLiteral("aıoueiöü").contains(kelime.back());
    return QStringLiteral("'") + (ünlüyleBiter ? QStringLiteral("s") : QString()) + ek;
}

QString TestAçıklaması(const QStringList &maddeSınıfları, const AçıklamaGirdisi &g)
{
    struct Sınıf {
        const char16_t *metin;
        const char16_t *ifade;
    };
    static const Sınıf sınıflar[5] = {{u"ÇOK KOLAY MADDE", u" ÇOK KOLAY, "},
                                      {u"KOLAY MADDE", u" KOLAY, "},
                                      {u"NORMAL MADDE", u" NORMAL, "},
                                      {u"ZOR MADDE", u" ZOR, "},
                                      {u"ÇOK ZOR MADDE", u" ÇOK ZOR, "}};
    const qsizetype q = maddeSınıfları.size();
    QString yüzdeler;
    for (const Sınıf &s : sınıflar) {
        const QString metin = QString::fromUtf16(s.metin);
        const qsizetype sayı = maddeSınıfları.count(metin);
        if (q == 0 || sayı == 0)
            continue;
        const QString yüzde = NumberText::plain(100.0 * double(sayı) / double(q));
        yüzdeler += QStringLiteral("%") + yüzde + SayıEki(yüzde) + QString::fromUtf16(s.ifade);
    }
    QString out = crlf + QStringLiteral("Madde Analizine göre; ");
    // Classes exist only where the group has students; without any there is nothing to share.
    if (yüzdeler.isEmpty())
        out += QStringLiteral("Henüz cevapları değerlendirilen öğrenci olmadığından soruların "
                              "güçlük dağılımı çıkarılamadı.");
    else
        out += QStringLiteral("Öğrencilere, Testteki soruların ") + yüzdeler +
               QStringLiteral(" gelmiştir.");
    out += crlf;
    return out + sonCümleler(testCümleleri(), g);
}

QString KlasikAçıklaması(const AçıklamaGirdisi &g)
{
    return sonCümleler(klasikCümleleri(), g);
}
