#include "app/CommandLine.h"

#include "classic/ClassicExam.h"
#include "core/NumberText.h"
#include "export/Json.h"
#include "model/Scoring.h"
#include "reports/PdfQueue.h"
#include "reports/Reports.h"
#include "school/School.h"
#include "testexam/TestExam.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cmath>
#include <optional>

namespace CommandLine {

namespace {

// A failure of the command: one Turkish line, and nothing written.
struct Hata {
    QString metin;
};

struct SeçenekTanımı {
    const char *ad;
    const char *değer; // nullptr: a switch
    const char *açıklama;
};

const SeçenekTanımı analizSeçenekleri[] = {
    {"sinav-dosyasi", "DOSYA.pusula", "Pusula'nın sınav dosyası; sonuç, anahtar ve sınav bilgileri yerine."},
    {"sonuc", "DOSYA", "Pusula'nın kaydettiği sonuç dosyası (.txt)."},
    {"optik", "DOSYA", "Optik okuyucunun dosyası (.txt)."},
    {"duzen", "TAy.ayr", "Optik okuyucu ayarları; verilmezse programın varsayılan düzeni."},
    {"sinif", "SINIF", "Yalnızca bu sınıfın öğrencileri (ör. 9A); verilmezse dosyadaki herkes."},
    {"anahtar", "DOSYA", "Cevap anahtarı dosyası (A–D gruplarının dört satırı). Zorunlu."},
    {"en-fazla-puan", "SAYI", "Sınavın en fazla puanı (varsayılan 100)."},
    {"basari-siniri", "SAYI", "Başarı sınırı (varsayılan 50)."},
    {"okul-adi", "METİN", "Raporlarda okulun adı."},
    {"yil", "METİN", "Öğretim yılı (ör. 2026-2027)."},
    {"donem", "METİN", "Dönem (ör. 1. Dönem)."},
    {"sinav", "METİN", "Sınavın adı (ör. 1. Yazılı)."},
    {"ders", "METİN", "Dersin adı."},
    {"ogretmen", "METİN", "Öğretmenin adı."},
    {"pdf", "KLASÖR", "Sınavın raporlarını bu klasöre PDF olarak yazar."},
    {"belgeler", nullptr, "--pdf ile birlikte her öğrencinin sonuç belgesini de yazar."},
    {"json", "DOSYA|-", "Sonuçları JSON olarak bu dosyaya (- ise ekrana) yazar."},
};

const SeçenekTanımı klasikSeçenekleri[] = {
    {"sinav-dosyasi", "DOSYA.pusula", "Pusula'nın sınav dosyası; iki dosyanın yerine."},
    {"puan-degerleri", "DOSYA.kls1", "Soru puan değerleri ve kazanımlar dosyası. Zorunlu."},
    {"sinif-dosyasi", "DOSYA.kls2", "Sınıf puanları dosyası. Zorunlu."},
    {"basari-siniri", "SAYI", "Başarı sınırı; verilmezse puan değerleri dosyasındaki."},
    {"pdf", "KLASÖR", "Sınavın raporlarını bu klasöre PDF olarak yazar."},
    {"belgeler", nullptr, "--pdf ile birlikte her öğrencinin sonuç belgesini de yazar."},
    {"json", "DOSYA|-", "Sonuçları JSON olarak bu dosyaya (- ise ekrana) yazar."},
};

const SeçenekTanımı okulSeçenekleri[] = {
    {"optik", "DOSYA", "Okulun bütün sınıflarını tutan optik okuyucu dosyası."},
    {"sonuc", "DOSYA", "Bir sınıfın sonuç dosyası; birkaç kez verilebilir (--optik yerine)."},
    {"duzen", "TAy.ayr", "Optik okuyucu ayarları; verilmezse programın varsayılan düzeni."},
    {"anahtar", "DOSYA", "Cevap anahtarı dosyası. Zorunlu."},
    {"cikti", "KLASÖR", "Her sınıfın klasörü (sonuç dosyası ve raporlar) ile okul özeti buraya yazılır."},
    {"en-fazla-puan", "SAYI", "Sınavın en fazla puanı (varsayılan 100)."},
    {"basari-siniri", "SAYI", "Başarı sınırı (varsayılan 50)."},
    {"okul-adi", "METİN", "Raporlarda okulun adı."},
    {"yil", "METİN", "Öğretim yılı."},
    {"donem", "METİN", "Dönem."},
    {"sinav", "METİN", "Sınavın adı."},
    {"ders", "METİN", "Dersin adı."},
    {"ogretmen", "METİN", "Öğretmenin adı."},
    {"json", "DOSYA|-", "Sınıfların ve okulun sonuçlarını JSON olarak yazar (- ise ekrana)."},
    {"json-girintili", nullptr, "JSON'u satırlara bölüp girintili yazar; verilmezse sıkışık yazılır."},
};

template <size_t N> QString seçenekListesi(const SeçenekTanımı (&liste)[N])
{
    QString out;
    for (const SeçenekTanımı &s : liste) {
        QString sol = QStringLiteral("  --") + QString::fromUtf8(s.ad);
        if (s.değer)
            sol += QStringLiteral(" ") + QString::fromUtf8(s.değer);
        out += sol.leftJustified(30) + QString::fromUtf8(s.açıklama) + QStringLiteral("\n");
    }
    return out + QStringLiteral("  --help                      Bu yardımı gösterir.\n");
}

QString genelYardım()
{
    return QStringLiteral(
        "Kullanım:\n"
        "  pusula                 Programı pencereleriyle başlatır.\n"
        "  pusula DOSYA           Dosyayı kendi penceresinde açar (.kls2, .kls1, .txt, .pusula).\n"
        "  pusula analiz …        Bir test sınavını dosyalarından analiz eder.\n"
        "  pusula klasik …        Bir klasik (yazılı) sınavı dosyalarından analiz eder.\n"
        "  pusula okul …          Okulun bütün sınıflarının ortak sınavını tek seferde analiz eder.\n"
        "  pusula KOMUT --help    Komutun bütün seçeneklerini açıklar.\n\n"
        "Komutlar pencere açmadan çalışır; ekran gerekmez. Başarıda 0 ile, bir hatada o hatayı "
        "anlatan tek bir satırla ve 0'dan farklı bir kodla biter; hata olursa hiçbir dosya "
        "yazılmaz.\n");
}

QString analizYardımı()
{
    return QStringLiteral(
               "Kullanım: pusula analiz (--sonuc DOSYA | --optik DOSYA [--duzen TAy.ayr] "
               "[--sinif SINIF]) --anahtar DOSYA [seçenekler]\n"
               "         pusula analiz --sinav-dosyasi DOSYA.pusula [seçenekler]\n\n"
               "Test sınavını puanlar; sınıf istatistiklerini, puan dağılımını, her kitapçık "
               "grubunun madde analizini ve güvenirliğini hesaplar. Raporları PDF, sonuçları "
               "JSON olarak yazar; ikisi de verilmezse özeti ekrana yazar.\n\nSeçenekler:\n") +
           seçenekListesi(analizSeçenekleri) +
           QStringLiteral("\nSayılarda ondalık ayırıcı olarak virgül ya da nokta kullanılabilir "
                          "(72,5 ya da 72.5).\n");
}

QString klasikYardımı()
{
    return QStringLiteral("Kullanım: pusula klasik --puan-degerleri DOSYA.kls1 --sinif-dosyasi "
                          "DOSYA.kls2 [seçenekler]\n"
                          "         pusula klasik --sinav-dosyasi DOSYA.pusula [seçenekler]\n\n"
                          "Klasik sınavı puanlar; sınıf istatistiklerini, puan dağılımını ve "
                          "yorumunu hesaplar. Raporları PDF, sonuçları JSON olarak yazar.\n\n"
                          "Seçenekler:\n") +
           seçenekListesi(klasikSeçenekleri);
}

QString okulYardımı()
{
    return QStringLiteral("Kullanım: pusula okul (--optik DOSYA | --sonuc DOSYA …) --anahtar DOSYA "
                          "[--cikti KLASÖR] [seçenekler]\n\n"
                          "Okulun ortak sınavını tek seferde analiz eder: dosyadaki her sınıf "
                          "(doğal sırayla: 9-A, 9-B, …, 10-A) ayrı ayrı puanlanır; her sınıfın "
                          "klasörüne sonuç dosyası ve raporları, çıktı klasörüne de sınıfları "
                          "yan yana koyan \"Okul Özeti\" (PDF ve .xlsx) yazılır.\n\nSeçenekler:\n") +
           seçenekListesi(okulSeçenekleri);
}

template <size_t N> void seçenekleriEkle(QCommandLineParser &p, const SeçenekTanımı (&liste)[N])
{
    for (const SeçenekTanımı &s : liste)
        p.addOption(s.değer ? QCommandLineOption(QString::fromUtf8(s.ad), QString(),
                                                 QString::fromUtf8(s.değer))
                            : QCommandLineOption(QString::fromUtf8(s.ad)));
    p.addOption(QCommandLineOption(QStringLiteral("help")));
}

// A number as a teacher writes it: "72,5" or "72.5"; nothing else in the text.
std::optional<double> sayı(const QString &metin)
{
    // Grouping is refused, so "72,5" is never read as 725.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    QString noktalı = metin.trimmed();
    noktalı.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = c.toDouble(noktalı, &ok);
    if (ok && std::isfinite(d))
        return d;
    return std::nullopt;
}

double sayıSeçeneği(const QCommandLineParser &p, const char *ad, double varsayılan)
{
    const QString adı = QString::fromUtf8(ad);
    if (!p.isSet(adı))
        return varsayılan;
    const std::optional<double> v = sayı(p.value(adı));
    if (!v)
        throw Hata{QStringLiteral("--%1 bir sayı olmalı: \"%2\".").arg(adı, p.value(adı))};
    return *v;
}

struct Hedefler {
    QString pdfKlasörü; // empty: no PDFs
    QString json;       // empty: no JSON; "-": standard output
    bool belgeler = false; // the result slips among the PDFs
};

// A folder the outputs can go to: it exists or can be made in a folder that does, and a file
// can be created in it (a trial file, removed at once).
void yazılabilirMi(const QString &klasör)
{
    QString var = QFileInfo(klasör).absoluteFilePath();
    while (!QFileInfo::exists(var) && !QFileInfo(var).dir().isRoot())
        var = QFileInfo(var).absolutePath();
    QTemporaryFile deneme(QDir(var).filePath(QStringLiteral(".pusula-XXXXXX")));
    if (!QFileInfo(var).isDir() || !deneme.open())
        throw Hata{QStringLiteral("Bu klasöre yazılamıyor: %1").arg(klasör)};
}

void hedefleriDenetle(const Hedefler &h)
{
    if (!h.pdfKlasörü.isEmpty()) {
        if (QFileInfo(h.pdfKlasörü).exists() && !QFileInfo(h.pdfKlasörü).isDir())
            throw Hata{QStringLiteral("--pdf ile bir klasör verilmeli; bu bir dosya: %1").arg(h.pdfKlasörü)};
        yazılabilirMi(h.pdfKlasörü);
    }
    if (!h.json.isEmpty() && h.json != QStringLiteral("-")) {
        if (QFileInfo(h.json).isDir())
            throw Hata{QStringLiteral("--json ile bir dosya verilmeli; bu bir klasör: %1").arg(h.json)};
        yazılabilirMi(QFileInfo(h.json).absolutePath());
    }
}

// A report's file name as the save dialog proposes it, without characters a file name cannot
// hold.
QString dosyaAdı(const QString &ad)
{
    return OkulSınavı::DosyaAdı(ad) + QStringLiteral(".pdf");
}

// Hands each report to the given function as soon as it is built.
using BelgeÜretici =
    std::function<void(const std::function<void(const QString &, ReportDocument)> &)>;

void yaz(const Hedefler &h, const BelgeÜretici &belgeler,
         const QJsonObject &json, QTextStream &çıktı)
{
    if (!h.pdfKlasörü.isEmpty()) {
        if (!QDir().mkpath(h.pdfKlasörü))
            throw Hata{QStringLiteral("PDF klasörü oluşturulamadı: %1").arg(h.pdfKlasörü)};
        // Drawn on every core while the next report is built.
        PdfQueue pdfler;
        if (belgeler)
            belgeler([&](const QString &ad, ReportDocument belge) {
                pdfler.add(std::move(belge), QDir(h.pdfKlasörü).filePath(dosyaAdı(ad)));
            });
        QString hata;
        if (!pdfler.finish(&hata))
            throw Hata{hata};
    }
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Indented);
    if (h.json == QStringLiteral("-")) {
        çıktı << QString::fromUtf8(bytes);
    } else if (!h.json.isEmpty()) {
        QSaveFile f(h.json);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            throw Hata{QStringLiteral("JSON dosyası yazılamadı: %1").arg(h.json)};
    }
}

QString dosyaYok(const QString &yol)
{
    return QStringLiteral("Dosya bulunamadı: %1").arg(yol);
}

// ---- pusula analiz -----------------------------------------------------------------------

bool sınavDosyasıVerildi(const QCommandLineParser &p, std::initializer_list<const char *> yerine)
{
    if (!p.isSet(QStringLiteral("sinav-dosyasi")))
        return false;
    for (const char *ad : yerine)
        if (p.isSet(QString::fromUtf8(ad)))
            throw Hata{QStringLiteral("--sinav-dosyasi ile --%1 birlikte verilemez.")
                           .arg(QString::fromUtf8(ad))};
    if (!QFileInfo(p.value(QStringLiteral("sinav-dosyasi"))).isFile())
        throw Hata{dosyaYok(p.value(QStringLiteral("sinav-dosyasi")))};
    return true;
}

int analizSınavDosyası(QCommandLineParser &p, QTextStream &çıktı);
int testSonuçları(TestSınavı &e, const Hedefler &hedef, const QString &kaynak, QTextStream &çıktı);

int analiz(QCommandLineParser &p, QTextStream &çıktı)
{
    if (sınavDosyasıVerildi(p, {"sonuc", "optik", "anahtar", "duzen"}))
        return analizSınavDosyası(p, çıktı);
    const bool sonuç = p.isSet(QStringLiteral("sonuc")), optik = p.isSet(QStringLiteral("optik"));
    if (sonuç == optik)
        throw Hata{QStringLiteral("Öğrencilerin cevapları için --sonuc ya da --optik "
                                  "seçeneklerinden biri verilmeli.")};
    if (!p.isSet(QStringLiteral("anahtar")))
        throw Hata{QStringLiteral("Cevap anahtarı için --anahtar DOSYA verilmeli.")};
    const QString cevapYolu = p.value(sonuç ? QStringLiteral("sonuc") : QStringLiteral("optik"));
    const QString anahtarYolu = p.value(QStringLiteral("anahtar"));

    TestSınavı e;
    e.sınav.enFazlaPuan = sayıSeçeneği(p, "en-fazla-puan", 100);
    e.sınav.başarıSınırı = sayıSeçeneği(p, "basari-siniri", 50);
    e.sınav.başlık = {p.value(QStringLiteral("okul-adi")), p.value(QStringLiteral("yil")),
                p.value(QStringLiteral("donem")),    p.value(QStringLiteral("sinav")),
                p.value(QStringLiteral("sinif")),    p.value(QStringLiteral("ders")),
                p.value(QStringLiteral("ogretmen"))};
    const Hedefler hedef{p.value(QStringLiteral("pdf")), p.value(QStringLiteral("json")),
                         p.isSet(QStringLiteral("belgeler"))};

    OptikDüzen düzen; // the default layout
    if (p.isSet(QStringLiteral("duzen"))) {
        const QString yol = p.value(QStringLiteral("duzen"));
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
        TAyOku(yol, düzen);
    }
    for (const QString &yol : {anahtarYolu, cevapYolu})
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
    QString hata;
    if (!e.AnahtarıOku(anahtarYolu, &hata))
        throw Hata{hata};
    if (e.soruSayısı() <= 0)
        throw Hata{QStringLiteral("Cevap anahtarında soru yok: %1").arg(anahtarYolu)};
    if (!e.CevaplarıOku(cevapYolu, düzen, e.sınav.başlık.sınıf, &hata))
        throw Hata{hata};
    return testSonuçları(e, hedef, cevapYolu, çıktı);
}

int analizSınavDosyası(QCommandLineParser &p, QTextStream &çıktı)
{
    const QString yol = p.value(QStringLiteral("sinav-dosyasi"));
    TestSınavı e;
    QString hata;
    if (!e.SınavDosyasınıOku(yol, &hata))
        throw Hata{hata};
    // The numbers given on the command line win over the file's.
    e.sınav.enFazlaPuan = sayıSeçeneği(p, "en-fazla-puan", e.sınav.enFazlaPuan);
    e.sınav.başarıSınırı = sayıSeçeneği(p, "basari-siniri", e.sınav.başarıSınırı);
    if (e.soruSayısı() <= 0)
        throw Hata{QStringLiteral("Sınav dosyasında cevap anahtarı yok: %1").arg(yol)};
    return testSonuçları(e, {p.value(QStringLiteral("pdf")), p.value(QStringLiteral("json")),
                             p.isSet(QStringLiteral("belgeler"))},
                         yol,
                         çıktı);
}

int testSonuçları(TestSınavı &e, const Hedefler &hedef, const QString &kaynak, QTextStream &çıktı)
{
    e.Hesapla();
    if (e.öğrenciSayısı() == 0)
        throw Hata{QStringLiteral("Dosyada puanlanacak öğrenci yok: %1").arg(kaynak)};

    hedefleriDenetle(hedef);
    yaz(hedef, [&e, &hedef](const auto &her) { e.raporlarıÜret(her, hedef.belgeler); },
        SınavJson(e.sınav, e.sonuç()), çıktı);
    if (hedef.pdfKlasörü.isEmpty() && hedef.json.isEmpty())
        çıktı << QStringLiteral("%1 öğrenci, %2 soru. Ortalama %3, başarılı %4, başarısız %5.\n")
                     .arg(e.öğrenciSayısı())
                     .arg(e.soruSayısı())
                     .arg(NumberText::grouped2(e.sonuç().istatistik.kayıt.Ortalama))
                     .arg(e.sonuç().istatistik.kayıt.BaşarılıSayısı)
                     .arg(e.sonuç().istatistik.kayıt.BaşarısızSayısı);
    return 0;
}

// ---- pusula klasik -----------------------------------------------------------------------

int klasik(QCommandLineParser &p, QTextStream &çıktı)
{
    KlasikSınavı k;
    QString kaynak;
    if (sınavDosyasıVerildi(p, {"puan-degerleri", "sinif-dosyasi"})) {
        kaynak = p.value(QStringLiteral("sinav-dosyasi"));
        if (!k.SınavDosyasınıOku(kaynak))
            throw Hata{k.hata()};
    } else {
        for (const char *gerekli : {"puan-degerleri", "sinif-dosyasi"})
            if (!p.isSet(QString::fromUtf8(gerekli)))
                throw Hata{QStringLiteral("--%1 DOSYA verilmeli.").arg(QString::fromUtf8(gerekli))};
        const QString kls1 = p.value(QStringLiteral("puan-degerleri"));
        const QString kls2 = p.value(QStringLiteral("sinif-dosyasi"));
        for (const QString &yol : {kls1, kls2})
            if (!QFileInfo(yol).isFile())
                throw Hata{dosyaYok(yol)};
        if (!k.PuanDeğerleriniOku(kls1) || !k.SınıfıOku(kls2))
            throw Hata{k.hata()};
        kaynak = kls2;
    }
    std::optional<double> sınır;
    if (p.isSet(QStringLiteral("basari-siniri")))
        sınır = sayıSeçeneği(p, "basari-siniri", 50);
    const Hedefler hedef{p.value(QStringLiteral("pdf")), p.value(QStringLiteral("json")),
                         p.isSet(QStringLiteral("belgeler"))};
    if (sınır)
        k.BaşarıSınırıBelirle(*sınır);
    // Points over a question's value would be counted into a total no teacher gave: the
    // students are named and nothing is written.
    if (const QStringList aşanlar = PuanAşımıListesi(k.sınav); !aşanlar.isEmpty())
        throw Hata{QStringLiteral("Puan değerini aşan puanlar var; önce düzeltiniz: ") +
                   aşanlar.join(QStringLiteral("; ")) + QStringLiteral(".")};
    if (!k.Hesapla())
        throw Hata{k.hata()};
    const Sınıfİstatistikleri &ist = k.sonuç().istatistik.kayıt;
    if (ist.ÖğrenciSayısı == 0)
        throw Hata{QStringLiteral("Dosyada puanlanacak öğrenci yok: %1").arg(kaynak)};

    hedefleriDenetle(hedef);
    const QString önek = k.sınav.başlık.sınıf + QStringLiteral("-") + k.sınav.başlık.ders;
    const BelgeÜretici belgeler = [&](const auto &her) {
        her(önek + QStringLiteral(" Sınav Analizi"), k.raporBelgesi(RaporTürü::KlasikAnaliz));
        her(önek + QStringLiteral(" Puanlar"), k.raporBelgesi(RaporTürü::KlasikPuanlar));
        her(önek + QStringLiteral(" Konu Analizi"), k.raporBelgesi(RaporTürü::KlasikKonuAnaliz));
        if (hedef.belgeler)
            her(önek + QStringLiteral(" Öğrenci Sonuç Belgeleri"),
                k.raporBelgesi(RaporTürü::KlasikÖğrenciBelgesi));
    };
    yaz(hedef, belgeler, SınavJson(k.sınav, k.sonuç()), çıktı);
    if (hedef.pdfKlasörü.isEmpty() && hedef.json.isEmpty())
        çıktı << QStringLiteral("%1 öğrenci, %2 soru. Ortalama %3, başarılı %4, başarısız %5.\n")
                     .arg(ist.ÖğrenciSayısı)
                     .arg(k.soruSayısı())
                     .arg(NumberText::grouped2(ist.Ortalama))
                     .arg(ist.BaşarılıSayısı)
                     .arg(ist.BaşarısızSayısı);
    return 0;
}

// ---- pusula okul -------------------------------------------------------------------------

int okul(QCommandLineParser &p, QTextStream &çıktı)
{
    const bool optik = p.isSet(QStringLiteral("optik")), sonuç = p.isSet(QStringLiteral("sonuc"));
    if (optik == sonuç)
        throw Hata{QStringLiteral("Okulun cevapları için --optik DOSYA ya da bir veya birkaç "
                                  "--sonuc DOSYA verilmeli.")};
    if (!p.isSet(QStringLiteral("anahtar")))
        throw Hata{QStringLiteral("Cevap anahtarı için --anahtar DOSYA verilmeli.")};
    const QStringList cevapYolları =
        optik ? QStringList{p.value(QStringLiteral("optik"))} : p.values(QStringLiteral("sonuc"));
    const QString anahtarYolu = p.value(QStringLiteral("anahtar"));
    OkulSınavı o;
    o.enFazlaPuan = sayıSeçeneği(p, "en-fazla-puan", 100);
    o.başarıSınırı = sayıSeçeneği(p, "basari-siniri", 50);
    o.başlık = {p.value(QStringLiteral("okul-adi")), p.value(QStringLiteral("yil")),
                p.value(QStringLiteral("donem")),    p.value(QStringLiteral("sinav")),
                QString(),                           p.value(QStringLiteral("ders")),
                p.value(QStringLiteral("ogretmen"))};
    const QString çıktıKlasörü = p.value(QStringLiteral("cikti"));
    const Hedefler hedef{çıktıKlasörü, p.value(QStringLiteral("json"))};
    OptikDüzen düzen;
    if (p.isSet(QStringLiteral("duzen"))) {
        const QString yol = p.value(QStringLiteral("duzen"));
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
        TAyOku(yol, düzen);
    }
    for (const QString &yol : QStringList{anahtarYolu} + cevapYolları)
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
    QString hata;
    if (!o.AnahtarıOku(anahtarYolu, &hata) || !o.SonuçlarıOku(cevapYolları, düzen, &hata))
        throw Hata{hata};
    o.Hesapla();
    hedefleriDenetle(hedef);

    if (!çıktıKlasörü.isEmpty()) {
        QStringList yazılanlar;
        if (!o.Yaz(çıktıKlasörü, &yazılanlar, &hata))
            throw Hata{hata};
    }
    // A school's JSON is written class by class as it is made, never whole in memory.
    const bool girintili = p.isSet(QStringLiteral("json-girintili"));
    if (hedef.json == QStringLiteral("-")) {
        o.JsonYaz([&](const QByteArray &parça) {
            çıktı << QString::fromUtf8(parça);
            return true;
        }, girintili);
    } else if (!hedef.json.isEmpty()) {
        QSaveFile f(hedef.json);
        if (!f.open(QIODevice::WriteOnly) ||
            !o.JsonYaz([&](const QByteArray &parça) { return f.write(parça) == parça.size(); },
                       girintili) ||
            !f.commit())
            throw Hata{QStringLiteral("JSON dosyası yazılamadı: %1").arg(hedef.json)};
    }
    if (hedef.pdfKlasörü.isEmpty() && hedef.json.isEmpty())
        çıktı << QStringLiteral("%1 sınıf, %2 öğrenci. Okul ortalaması %3.\n")
                     .arg(o.sınıflar().size())
                     .arg(o.okul().öğrenciSayısı())
                     .arg(NumberText::grouped2(o.okul().sonuç().istatistik.kayıt.Ortalama));
    return 0;
}

} // namespace

bool isCommand(const QStringList &argümanlar)
{
    if (argümanlar.size() < 2)
        return false;
    const QString &ilk = argümanlar.at(1);
    return ilk == QStringLiteral("analiz") || ilk == QStringLiteral("klasik") ||
           ilk == QStringLiteral("okul") ||
           ilk == QStringLiteral("--help") || ilk == QStringLiteral("-h") ||
           ilk == QStringLiteral("yardim") || ilk == QStringLiteral("yardım");
}

int run(const QStringList &argümanlar, QTextStream &çıktı, QTextStream &hata)
{
    const QString komut = argümanlar.value(1);
    if (komut != QStringLiteral("analiz") && komut != QStringLiteral("klasik") &&
        komut != QStringLiteral("okul")) {
        çıktı << genelYardım();
        return isCommand(argümanlar) ? 0 : 2;
    }
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (komut == QStringLiteral("analiz"))
        seçenekleriEkle(p, analizSeçenekleri);
    else if (komut == QStringLiteral("klasik"))
        seçenekleriEkle(p, klasikSeçenekleri);
    else
        seçenekleriEkle(p, okulSeçenekleri);
    QStringList args = argümanlar;
    args.removeAt(1); // the command is no positional argument of its own
    const QString yardımİpucu = QStringLiteral(" Seçenekler için: pusula %1 --help").arg(komut);
    if (!p.parse(args)) {
        QString neden = p.errorText();
        if (neden.startsWith(QStringLiteral("Unknown option")))
            neden = QStringLiteral("Bilinmeyen seçenek: --") + neden.section(QLatin1Char('\''), 1, 1) + QStringLiteral(".");
        else if (neden.startsWith(QStringLiteral("Missing value")) ||
                 neden.startsWith(QStringLiteral("Unexpected value")))
            neden = QStringLiteral("Değeri eksik ya da fazla seçenek: --") + neden.section(QLatin1Char('\''), 1, 1) + QStringLiteral(".");
        hata << neden << yardımİpucu << Qt::endl;
        return 2;
    }
    if (p.isSet(QStringLiteral("help"))) {
        çıktı << (komut == QStringLiteral("analiz")   ? analizYardımı()
                  : komut == QStringLiteral("klasik") ? klasikYardımı()
                                                      : okulYardımı());
        return 0;
    }
    if (!p.positionalArguments().isEmpty()) {
        hata << QStringLiteral("Beklenmeyen değer: %1.").arg(p.positionalArguments().first())
             << yardımİpucu << Qt::endl;
        return 2;
    }
    try {
        if (komut == QStringLiteral("analiz"))
            return analiz(p, çıktı);
        return komut == QStringLiteral("klasik") ? klasik(p, çıktı) : okul(p, çıktı);
    } catch (const Hata &h) {
        hata << h.metin << Qt::endl;
        return 1;
    }
}

} // namespace CommandLine
