/*
 * Builds the Turkish interpretation paragraphs that follow an exam's statistics. There are two
 * fixed sentence sets: one in test wording, used by TestAçıklaması, and one in classic-exam
 * wording, used by KlasikAçıklaması. Both go through sonCümleler, which picks the difficulty,
 * range, deviation and reliability sentences by comparing the AçıklamaGirdisi values with fixed
 * thresholds. One reliability band table serves the reliability sentence, GüvenirlikOkuması and
 * GüvenirlikGözdenGeçirilmeli. SayıEki supplies the apostrophe suffix written after each
 * percentage.
 */
#include "stats/Interpretation.h"

#include "core/NumberText.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace {
// Every sentence and paragraph break below is built from this CR LF pair.
const QString crlf = QStringLiteral("\r\n");

// One exam kind's wording. zorluk is indexed by the same 0–3 classes as sınıfAdları and
// OrtalamaGüçlükDerecesi. dizi and sapma are indexed in the order their comparisons are tested in
// sonCümleler.
struct Cümleler {
    QString önek;            // "TEST" or "SINAV"
    QString sınavın, sınavı; // "Testin", "testi" or "Sınavın", "sınavı"
    QString çarpıklığaGöre;  // the skewness sentence's opening
    QString zorluk[4];       // KOLAY, HAFİF ZOR, ORTA ZOR, ÇOK ZOR: what the class says
    QString dizi[3];         // wide, narrow, expected
    QString sapma[3];        // below 4, above 6, between
};

// A function-local static, so it is built on the first call and the same object is returned by
// reference on every later call.
const Cümleler &testCümleleri()
{
    static const Cümleler c{
        QStringLiteral("TEST"),
        QStringLiteral("Testin"),
        QStringLiteral("testi"),
        QStringLiteral("Testin Çarpıklık Değerine (Zorluk Derecesine) göre; "),
        {QStringLiteral("Test Kolaydır. Öğrenci seviyesinin altındadır yada beklenen davranışlar "
                        "çok iyi kazanılmıştır."),
         QStringLiteral("Test Hafif Zordur. Öğrenci seviyesindedir yada beklenen davranışlar "
                        "kazanılmıştır."),
         QStringLiteral("Test Orta Zordur. Öğrenci seviyesinin biraz üzerindedir yada beklenen "
                        "davranışların bir kısmı kazanılmamıştır."),
         QStringLiteral("Test Çok Zordur. Öğrenci seviyesinin üzerindedir yada beklenen "
                        "davranışlar kazanılmamıştır.")},
        {QStringLiteral("Dizi genişliği büyük olduğundan öğrenciler arasında bir seviye farkı "
                        "vardır."),
         QStringLiteral("Dizi genişliği küçük olduğundan sorular öğrencilerin seviyelerinin "
                        "üzerindedir."),
         QStringLiteral("Dizi genişliği beklenen değerdedir ve öğrenciler arasında seviye farkı "
                        "yoktur.")},
        // The ratio speaks of the spread alone: the reliability has its own sentence.
        {QStringLiteral("Standart Sapma büyüktür."), QStringLiteral("Standart Sapma küçüktür."),
         QStringLiteral("Standart Sapma beklenen değerdedir.")}};
    return c;
}

// Laid out like testCümleleri but in classic-exam wording. The arrays are read by position, so
// their order must match the test set's order.
const Cümleler &klasikCümleleri()
{
    static const Cümleler c{
        QStringLiteral("SINAV"),
        QStringLiteral("Sınavın"),
        QStringLiteral("sınavı"),
        QStringLiteral("Sınavın Çarpıklık Değerine (Zorluk Derecesine) göre; "),
        {QStringLiteral("Sınav Kolaydır. Sınav öğrenci seviyesinin altındadır yada beklenen "
                        "davranışlar çok iyi kazanılmıştır."),
         QStringLiteral("Sınav Hafif Zordur. Sınav öğrenci seviyesindedir yada beklenen "
                        "davranışlar kazanılmıştır."),
         QStringLiteral("Sınav Orta Zordur. Sınav öğrenci seviyesinin biraz üzerindedir yada "
                        "beklenen davranışların bir kısmı kazanılmamıştır."),
         QStringLiteral("Sınav Çok Zordur. Sınav öğrenci seviyesinin üzerindedir yada beklenen "
                        "davranışlar kazanılmamıştır.")},
        {QStringLiteral("Dizi genişliği büyük olduğundan öğrenciler arasında belirgin bir seviye "
                        "farkı vardır."),
         QStringLiteral("Dizi genişliği küçük olduğundan öğrencilerin çoğunluğu aynı "
                        "seviyededir."),
         QStringLiteral("Dizi genişliği beklenen değerdedir ve öğrenciler arasında seviye farkı "
                        "yoktur.")},
        {QStringLiteral("Standart Sapma büyüktür."), QStringLiteral("Standart Sapma küçüktür."),
         QStringLiteral("Standart Sapma beklenen değerdedir.")}};
    return c;
}

// The reliability bands, from the highest down: the same words on the quality page and in
// the interpretation.
struct Bant {
    double enAz;
    const char16_t *ad;
    const char16_t *anlam;
    bool gözdenGeçir;
};
// Ordered from the highest floor down, because bant returns the first band whose floor the value
// reaches; reordering would put high coefficients into lower bands. The last floor is minus
// infinity, so every value except NaN stops at some row.
const Bant bantlar[] = {
    {0.80, u"yüksek", u"puanlar öğrencileri tutarlı biçimde sıralıyor", false},
    {0.70, u"yeterli", u"sınıf içi bir sınav için kabul edilebilir", false},
    {0.50, u"orta", u"puanlar tek başına karar vermek için belirsiz", true},
    {-std::numeric_limits<double>::infinity(), u"düşük", u"puanlar büyük ölçüde şansa bağlı", true},
};

// Example: 0.6999999999 lies within 1e-9 of 0.70 and reads yeterli, while 0.69 reads orta.
const Bant &bant(double değer)
{
    // A coefficient that is a band's edge in whole sums may come out a last bit below it.
    for (const Bant &b : bantlar)
        if (değer >= b.enAz - 1e-9)
            return b;
    // Reached only when the value fails every comparison, as NaN does; it then reads as the last
    // band, düşük.
    return bantlar[std::size(bantlar) - 1];
}

// The four classes as the difficulty label writes them after "TEST " or "SINAV ", and as a
// sentence says them.
const QString sınıfAdları[4] = {QStringLiteral("KOLAY"), QStringLiteral("HAFİF ZOR"),
                                QStringLiteral("ORTA ZOR"), QStringLiteral("ÇOK ZOR")};
// Indexed like sınıfAdları. These lower-case forms are used inside the sentence for when the mean
// and the skewness disagree.
const QString sınıfSözcükleri[4] = {QStringLiteral("kolay"), QStringLiteral("hafif zor"),
                                    QStringLiteral("orta zor"), QStringLiteral("çok zor")};

// The difficulty sentence: what the skewness class says, or what the mean difficulty says
// where the two are two or more classes apart, so the page never claims both.
QString zorlukCümlesi(const Cümleler &c, const AçıklamaGirdisi &g)
{
    // Holds the index of the class whose "PREFIX CLASS" text equals g.label16 exactly. An empty
    // label, or a label carrying the other exam kind's prefix, leaves it at -1, and then no
    // difficulty sentence is written.
    int çarpıklık = -1;
    for (int i = 0; i < 4; ++i)
        if (g.label16 == c.önek + QStringLiteral(" ") + sınıfAdları[i])
            çarpıklık = i;
    if (çarpıklık < 0)
        return QString();
    // The mean can override the skewness only when the mean is known and the maximum is positive;
    // otherwise the skewness class stands.
    if (g.ortalama && g.enFazlaPuan > 0) {
        const int ortalama = OrtalamaGüçlükDerecesi(*g.ortalama, g.enFazlaPuan);
        // Example: the skewness says KOLAY (0) and the mean is 30 of 100. The share is 0.30, which
        // is class 3, so the classes are 3 apart and the sentence follows the mean, using the
        // skewness word only as "kolay gösterse de". Classes only one apart keep the skewness
        // sentence.
        if (std::abs(ortalama - çarpıklık) >= 2) {
            // The percentage is rounded to two decimals and written in plain number text, the form
            // SayıEki reads.
            const QString yüzde =
                NumberText::plain(NumberText::roundHalfAway(100 * *g.ortalama / g.enFazlaPuan, 2));
            return QStringLiteral("Puanların ortalaması en fazla puanın %") + yüzde + SayıEki(yüzde) +
                   QStringLiteral(" olduğundan, Çarpıklık Değeri (Zorluk Derecesi) ") +
                   c.sınavı + QStringLiteral(" ") + sınıfSözcükleri[çarpıklık] +
                   QStringLiteral(" gösterse de ortalama güçlüğe göre; ") + c.zorluk[ortalama];
        }
    }
    return c.çarpıklığaGöre + c.zorluk[çarpıklık];
}

// The reliability sentence: the coefficient and its band, or why there is none.
QString güvenirlikCümlesi(const Cümleler &c, const Güvenirlik &g)
{
    // No sentence is written when the coefficient has no name, or when it has neither a value nor
    // a reason why none was computed.
    if (g.ad.isEmpty() || (!g.değer && g.neden.isEmpty()))
        return QString();
    // "alfa" is the name CronbachAlfa gives and is spelled out in full here; any other name passes
    // through unchanged.
    const QString ad = g.ad == QStringLiteral("alfa") ? QStringLiteral("Cronbach alfa") : g.ad;
    const QString baş = c.sınavın + QStringLiteral(" güvenirliği (") + ad + QStringLiteral(")");
    if (!g.değer)
        return baş + QStringLiteral(" hesaplanamadı: ") + g.neden;
    // The coefficient comes first, then its band reading from GüvenirlikOkuması, so the band words
    // match the quality page.
    return baş + QStringLiteral(": ") + NumberText::grouped2(*g.değer) + QStringLiteral(". ") +
           GüvenirlikOkuması(*g.değer);
}

// The skewness, range, deviation and reliability sentences shared by both windows.
QString sonCümleler(const Cümleler &c, const AçıklamaGirdisi &g)
{
    QString out;
    // The sentence order is fixed: difficulty, range, deviation, reliability. Only the difficulty
    // and reliability sentences can be left out.
    const QString zorluk = zorlukCümlesi(c, g);
    if (!zorluk.isEmpty())
        out += crlf + zorluk;
    // The range is judged against half the maximum, with 10 points either side. Example: with a
    // maximum of 100 the half is 50, so a range of 62 is wide, 38 is narrow and 45 is expected.
    const double yarı = g.enFazlaPuan / 2;
    out += crlf + crlf;
    if (g.ranj >= yarı + 10)
        out += c.dizi[0];
    else if (g.ranj <= yarı - 10)
        out += c.dizi[1];
    else
        out += c.dizi[2];
    // The ratio is formed only when the deviation is positive, which avoids dividing by zero; a
    // zero deviation drops this sentence. Example: range 40 with deviation 8 gives 5, which is
    // expected. With deviation 12 the ratio is 3.33, below 4, and reads as a large deviation.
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
    const QString güvenirlik = güvenirlikCümlesi(c, g.güvenirlik);
    if (!güvenirlik.isEmpty())
        out += crlf + crlf + güvenirlik;
    return out;
}
} // namespace

QString GüvenirlikOkuması(double katsayı)
{
    // The band comes from the same table as the quality page, so the two texts always name the
    // same band.
    const Bant &b = bant(katsayı);
    return QStringLiteral("Güvenirlik %1: %2.").arg(QString::fromUtf16(b.ad), QString::fromUtf16(b.anlam));
}

bool GüvenirlikGözdenGeçirilmeli(double katsayı)
{
    // True only for the orta and düşük rows of bantlar.
    return bant(katsayı).gözdenGeçir;
}

int OrtalamaGüçlükDerecesi(double ortalama, double enFazlaPuan)
{
    // A maximum that is not positive gives a share of 0, which yields class 3. Example: a mean of
    // 55 out of 100 gives 0.55, which passes the 0.50 bound and so yields 1. The 1e-9 tolerance
    // lets a share of exactly 0.65 yield 0.
    const double pay = enFazlaPuan > 0 ? ortalama / enFazlaPuan : 0;
    const double sınırlar[3] = {0.65, 0.50, 0.35};
    for (int i = 0; i < 3; ++i)
        if (pay >= sınırlar[i] - 1e-9)
            return i;
    return 3;
}

AçıklamaGirdisi AçıklamaGirdisiAl(const İstatistikler &i, double enFazlaPuan)
{
    // The range and deviation are rounded to two decimals as the table shows them, so the
    // thresholds in sonCümleler judge the numbers the reader sees. The mean is left unrounded and
    // is set only when there are students. label16 takes whatever label İstatistikHesapla wrote.
    AçıklamaGirdisi g;
    g.label16 = i.zorluk;
    g.ranj = NumberText::roundHalfAway(i.kayıt.Ranj, 2);
    g.sapma = NumberText::roundHalfAway(i.kayıt.StandartSapma, 2);
    g.enFazlaPuan = enFazlaPuan;
    if (i.kayıt.ÖğrenciSayısı > 0)
        g.ortalama = i.kayıt.Ortalama;
    return g;
}

QString SayıEki(const QString &sayı)
{
    // The last word read aloud: of the decimals when there are any ("33,5": beş), else of the
    // whole part; its last vowel and ending choose the suffix.
    QString rakamlar;
    // Every non-digit character (comma, percent sign, minus) becomes a space, so the split yields
    // runs of digits, and the last run is the decimals when the number has any.
    for (const QChar c : sayı)
        rakamlar += c.isDigit() ? c : QChar(u' ');
    QStringList parçalar = rakamlar.split(u' ', Qt::SkipEmptyParts);
    // Empty input is read as "0", that is sıfır, which yields "'ı".
    QString son = parçalar.isEmpty() ? QStringLiteral("0") : parçalar.last();
    // Leading zeros are dropped, so the decimals "05" are read as beş.
    while (son.size() > 1 && son.startsWith(u'0'))
        son.remove(0, 1);

    static const char16_t *const birler[10] = {u"sıfır", u"bir",  u"iki",  u"üç",    u"dört",
                                               u"beş",   u"altı", u"yedi", u"sekiz", u"dokuz"};
    static const char16_t *const onlar[10] = {u"",     u"on",     u"yirmi",  u"otuz",   u"kırk",
                                              u"elli", u"altmış", u"yetmiş", u"seksen", u"doksan"};
    QString kelime;
    const qsizetype n = son.size();
    // Returns the digit i places from the right, or 0 beyond the number's length.
    auto basamak = [&](qsizetype i) { return n > i ? son.at(n - 1 - i).digitValue() : 0; };
    // The units digit names the word if it is not zero, else the tens digit, else the hundreds.
    // Examples: "30" gives otuz, hence "'u"; "100" gives yüz, hence "'ü".
    if (basamak(0) != 0 || son == QStringLiteral("0"))
        kelime = QString::fromUtf16(birler[basamak(0)]);
    else if (basamak(1) != 0)
        kelime = QString::fromUtf16(onlar[basamak(1)]);
    else if (basamak(2) != 0)
        kelime = QStringLiteral("yüz");
    else {
        // Thousands, millions, billions…: the last group that is not zero names the word.
        static const char16_t *const büyük[] = {u"bin", u"milyon", u"milyar", u"trilyon"};
        // When every three-digit group up to trilyon is zero, the number can only be read with a
        // larger word. Example: "5000" has a non-zero first group, so it is read as bin and yields
        // "'i"; "2000000" is read as milyon and yields "'u".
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

    // The last vowel of the word decides the suffix vowel. i is the fallback when the word has no
    // vowel.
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
    // A word that ends in a vowel takes the buffer s: "yirmi" gives "'si", "altı" gives "'sı", and
    // "beş" gives "'i".
    const bool ünlüyleBiter = QStringLiteral("aıoueiöü").contains(kelime.back());
    return QStringLiteral("'") + (ünlüyleBiter ? QStringLiteral("s") : QString()) + ek;
}

QString TestAçıklaması(const QStringList &maddeSınıfları, const AçıklamaGirdisi &g)
{
    struct Sınıf {
        const char16_t *metin;
        const char16_t *ifade;
    };
    // metin must match the item table's class text exactly, because count() compares whole
    // strings. The array order is the order in which the shares are listed.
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
        // Skipping when q is 0 avoids dividing by zero; classes that no question has are left out
        // of the list.
        if (q == 0 || sayı == 0)
            continue;
        // Example: 2 of 8 questions in KOLAY gives 25, written as "%25'i KOLAY, ".
        const QString yüzde = NumberText::plain(100.0 * double(sayı) / double(q));
        yüzdeler += QStringLiteral("%") + yüzde + SayıEki(yüzde) + QString::fromUtf16(s.ifade);
    }
    // Each listed share ends with ", ", so the sentence reads "... soruların %25'i KOLAY, %75'i
    // NORMAL, gelmiştir."
    QString out = crlf + QStringLiteral("Madde Analizine göre; ");
    // Classes exist only where the group has students; without any there is nothing to share.
    if (yüzdeler.isEmpty())
        out += QStringLiteral("Henüz cevapları değerlendirilen öğrenci olmadığından soruların "
                              "güçlük dağılımı çıkarılamadı.");
    else
        out += QStringLiteral("Öğrencilere, Testteki soruların ") + yüzdeler +
               QStringLiteral(" gelmiştir.");
    // An optional note goes on the same line as the item sentence, before the paragraph break.
    if (!g.maddeNotu.isEmpty())
        out += QStringLiteral(" ") + g.maddeNotu;
    out += crlf;
    return out + sonCümleler(testCümleleri(), g);
}

QString KlasikAçıklaması(const AçıklamaGirdisi &g)
{
    // The classic text has no item sentence. It starts directly with sonCümleler, whose first
    // sentence already begins with a CR LF.
    return sonCümleler(klasikCümleleri(), g);
}
