/*
 * Runs the two answer-form commands: form writes the students' answer sheets as a PDF, plus an
 * optional layout template, and tara reads filled sheets from scans into JSON or a results file.
 * Both check every option and input first and throw Hata before writing anything. Each output path
 * is checked against the inputs by çıktıDenetle and written to a place staged by an OutputSet, and
 * all outputs are committed together at the end. seçenekler, yardım and run pick the command by
 * name; any name other than "form" goes to tara.
 */
#include "core/OutputSet.h"
#include "core/SafeWrite.h"
#include "app/ScanCommands.h"

#include "core/LineFile.h"
#include "model/Exam.h"
#include "scan/FormPrinter.h"
#include "scan/ScanApply.h"
#include "scan/ScanRun.h"
#include "testexam/TestExam.h"
#include "testexam/TestFiles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace ScanCommands {

namespace {

using CommandLine::Hata;
using CommandLine::SeçenekTanımı;

// Returned by seçenekler and listed in the help through seçenekListesi.
const SeçenekTanımı formSeçenekleri[] = {
    {"sinav-dosyasi", "DOSYA.pusula", "Pusula'nın sınav dosyası: öğrenciler, soru sayısı ve sınav bilgileri."},
    {"sonuc", "DOSYA", "Pusula'nın kaydettiği sonuç dosyası (.txt): öğrenci listesi."},
    {"optik", "DOSYA", "Optik okuyucunun dosyası (.txt): öğrenci listesi."},
    {"duzen", "TAy.ayr", "Optik okuyucu ayarları; verilmezse programın varsayılan düzeni."},
    {"sinif", "SINIF", "Yalnızca bu sınıfın öğrencileri (ör. 9A); kâğıtlara da bu sınıf basılır."},
    {"anahtar", "DOSYA", "Cevap anahtarı dosyası; soru sayısı buradan alınır."},
    {"soru-sayisi", "N", "Soru sayısı (1–200); cevap anahtarı verilmezse gerekli."},
    {"bos", "N", "Listede olmayan öğrenciler için eklenecek boş form sayısı (varsayılan 0)."},
    {"pdf", "DOSYA.pdf", "Cevap kâğıtlarının yazılacağı PDF dosyası. Zorunlu."},
    {"sablon", "DOSYA.json", "Kâğıdın yerleşimini (yuvarlakların yerleri) JSON olarak yazar."},
    {"okul-adi", "METİN", "Kâğıtlarda okulun adı."},
    {"yil", "METİN", "Öğretim yılı (ör. 2026-2027)."},
    {"donem", "METİN", "Dönem (ör. 1. Dönem)."},
    {"sinav", "METİN", "Sınavın adı (ör. 1. Yazılı)."},
    {"ders", "METİN", "Dersin adı."},
    {"ogretmen", "METİN", "Öğretmenin adı."},
};

const SeçenekTanımı taraSeçenekleri[] = {
    {"tarama", "DOSYA|KLASÖR", "Taranmış kâğıtlar: PDF, PNG, JPEG, TIFF ya da bunların klasörü; birkaç kez verilebilir."},
    {"sinav-dosyasi", "DOSYA.pusula", "Sınavın dosyası: yalnız bu sınavın kâğıtları okunur, öğrenciler listeyle eşleşir."},
    {"anahtar", "DOSYA", "Cevap anahtarı dosyası: soru sayısı başka olan kâğıtlar okunmaz."},
    {"json", "DOSYA|-", "Okunanları JSON olarak bu dosyaya (- ise ekrana) yazar."},
    {"sonuc", "SONUÇ.txt", "Okunan cevapları varsayılan düzende bir sonuç dosyasına yazar."},
};

// The usage text is followed by the listed options.
QString formYardımı()
{
    return QStringLiteral(
               "Kullanım: pusula form (--sinav-dosyasi DOSYA.pusula | --sonuc DOSYA | --optik DOSYA "
               "[--duzen TAy.ayr] [--sinif SINIF]) [--anahtar DOSYA | --soru-sayisi N] [--bos N] "
               "--pdf FORMLAR.pdf [--sablon FORM.json] [seçenekler]\n"
               "         pusula form --soru-sayisi N --bos N --pdf FORMLAR.pdf [seçenekler]\n\n"
               "Sınıfın cevap kâğıtlarını A4 PDF olarak hazırlar: listedeki her öğrenciye, "
               "listedeki sırayla, numarası, adı ve sınıfı basılmış bir sayfa; ardından listede "
               "olmayan öğrenciler için istenen sayıda numara yuvarlaklı boş form. Her sayfada "
               "sınav bilgileri, A–D kitapçık yuvarlakları, soru sayısı kadar (en çok 200) A–E "
               "cevap yuvarlağı, sayfayı tanıtan bir kod ve dört köşe işareti bulunur. Doldurulan "
               "kâğıtlar taranır ya da fotoğraflanır ve \"pusula tara\" ile okunur.\n\n"
               "Seçenekler:\n") +
           CommandLine::seçenekListesi(formSeçenekleri);
}

QString taraYardımı()
{
    return QStringLiteral(
               "Kullanım: pusula tara --tarama DOSYA|KLASÖR … [--sinav-dosyasi DOSYA.pusula | "
               "--anahtar DOSYA] (--json DOSYA|- | --sonuc SONUÇ.txt)\n\n"
               "\"pusula form\" ile basılıp doldurulan cevap kâğıtlarını taramalardan ve "
               "fotoğraflardan okur. Her sayfa köşe işaretlerinden bulunur (eğik, ters, "
               "büyütülmüş ya da açıyla çekilmiş olsa da), kimin kâğıdı olduğu sayfanın kodundan "
               "(boş formlarda işaretlenen numaradan) anlaşılır, her yuvarlak sayfanın kendi kâğıt "
               "ve baskı tonuna göre ölçülür. Emin olunamayan cevap (iki işaret, silik ya da "
               "silinmiş işaret) okunmuş sayılmaz: boş bırakılır ve nedeniyle \"supheli\" altında "
               "listelenir (0. soru kitapçık türüdür). Başka sınavın sayfası, okunamayan sayfa ya "
               "da bir öğrencinin ikinci sayfası \"okunamayan\" altında nedeniyle yer alır.\n\n"
               "Seçenekler:\n") +
           CommandLine::seçenekListesi(taraSeçenekleri);
}

// Reads the trimmed value and accepts only whole numbers within the inclusive bounds. "--bos  3 "
// gives 3, while "--soru-sayisi 0" fails the lower bound of 1. The error quotes the raw, untrimmed
// value.
int tamSayı(const QCommandLineParser &p, const char *ad, int enAz, int enÇok)
{
    const QString adı = QString::fromUtf8(ad), değer = p.value(adı).trimmed();
    bool ok = false;
    const int v = değer.toInt(&ok);
    if (!ok || v < enAz || v > enÇok)
        throw Hata{QStringLiteral("--%1 %2 ile %3 arasında bir tam sayı olmalı: \"%4\".")
                       .arg(adı)
                       .arg(enAz)
                       .arg(enÇok)
                       .arg(p.value(adı))};
    return v;
}

// An output file: not a folder, in a folder that can be written, and none of the inputs.
void çıktıDenetle(const QString &seçenek, const QString &yol, const QStringList &girdiler)
{
    // A folder is refused before the writability check.
    if (QFileInfo(yol).isDir())
        throw Hata{QStringLiteral("--%1 ile bir dosya verilmeli; bu bir klasör: %2").arg(seçenek, yol)};
    const QString mutlak = QFileInfo(yol).absoluteFilePath();
    // Either test refuses the output: an equal absolute path, or OutputSet::sameFile for the same
    // file under another path.
    for (const QString &g : girdiler)
        if (QFileInfo(g).absoluteFilePath() == mutlak || OutputSet::sameFile(g, yol))
            throw Hata{QStringLiteral("--%1 ile verilen dosya girdilerden biri; üzerine yazılmaz: %2")
                           .arg(seçenek, yol)};
    // The output's folder is checked with CommandLine::yazılabilirMi.
    CommandLine::yazılabilirMi(QFileInfo(yol).absolutePath());
}

// Only options that are set contribute, in the order given; unset ones are skipped.
QStringList girdiYolları(const QCommandLineParser &p, std::initializer_list<const char *> adlar)
{
    QStringList out;
    for (const char *ad : adlar)
        if (p.isSet(QString::fromUtf8(ad)))
            out << p.value(QString::fromUtf8(ad));
    return out;
}

// ---- pusula form --------------------------------------------------------------------------

int form(const QCommandLineParser &p, QTextStream &çıktı)
{
    // The two ways of giving the question count exclude each other.
    if (p.isSet(QStringLiteral("anahtar")) && p.isSet(QStringLiteral("soru-sayisi")))
        throw Hata{QStringLiteral("--anahtar ile --soru-sayisi birlikte verilemez.")};
    // Defaults to 0; a given value must lie between 0 and Form::kEnFazlaBoşSayfa.
    const int boş = p.isSet(QStringLiteral("bos")) ? tamSayı(p, "bos", 0, Form::kEnFazlaBoşSayfa) : 0;
    const bool liste = p.isSet(QStringLiteral("sinav-dosyasi")) || p.isSet(QStringLiteral("sonuc")) ||
                       p.isSet(QStringLiteral("optik"));
    // At least a student list or some blank forms is required, such as "--soru-sayisi 20 --bos 5
    // --pdf f.pdf" with no list.
    if (!liste && boş == 0)
        throw Hata{QStringLiteral("Öğrenci listesi için --sinav-dosyasi, --sonuc ya da --optik; "
                                  "ya da boş formlar için --bos N verilmeli.")};
    if (!p.isSet(QStringLiteral("pdf")))
        throw Hata{QStringLiteral("Cevap kâğıtları için --pdf DOSYA.pdf verilmeli.")};

    TestSınavı e;
    OptikDüzen düzen;
    if (liste) {
        // With a list, the exam and layout come from testSınavınıOku; without one, only the layout
        // from --duzen is read, and otherwise düzen keeps its default.
        CommandLine::testSınavınıOku(p, e, düzen, false);
    } else if (p.isSet(QStringLiteral("duzen"))) {
        const QString yol = p.value(QStringLiteral("duzen"));
        if (!QFileInfo(yol).isFile())
            throw Hata{QStringLiteral("Dosya bulunamadı: %1").arg(yol)};
        TAyOku(yol, düzen);
    }

    Form::Bilgi b;
    // Header text comes from the exam file only when one is given; with --sonuc or --optik it
    // comes from the options.
    if (p.isSet(QStringLiteral("sinav-dosyasi"))) {
        const SınavBilgisi &başlık = e.sınav.başlık;
        b.okul = başlık.okul;
        b.öğretimYılı = başlık.öğretimYılı;
        b.dönem = başlık.dönem;
        b.sınavAdı = başlık.sınavAdı;
        b.sınıf = başlık.sınıf;
        b.ders = başlık.ders;
        b.öğretmen = başlık.öğretmen;
    } else {
        b.okul = p.value(QStringLiteral("okul-adi"));
        b.öğretimYılı = p.value(QStringLiteral("yil"));
        b.dönem = p.value(QStringLiteral("donem"));
        b.sınavAdı = p.value(QStringLiteral("sinav"));
        b.sınıf = p.value(QStringLiteral("sinif"));
        b.ders = p.value(QStringLiteral("ders"));
        b.öğretmen = p.value(QStringLiteral("ogretmen"));
    }
    QSet<QString> sınıflar;
    for (const Öğrenci &ö : e.sınav.öğrenciler) {
        // Rows that fail ÖğrenciSatırı get no page.
        if (!ÖğrenciSatırı(ö))
            continue; // a row without a number is no student
        b.öğrenciler.append({ö.no, ö.ad, ö.sınıf});
        // Classes are trimmed, so "9A" and "9A " count as one.
        sınıflar.insert(ö.sınıf.trimmed());
    }
    // A list of one class names it when --sinif did not.
    if (b.sınıf.trimmed().isEmpty() && sınıflar.size() == 1)
        b.sınıf = *sınıflar.begin();
    // The --soru-sayisi value wins; otherwise the count comes from the exam read above.
    b.soruSayısı = p.isSet(QStringLiteral("soru-sayisi"))
                       ? tamSayı(p, "soru-sayisi", 1, Form::kEnFazlaSoru)
                       : e.soruSayısı();
    if (b.soruSayısı <= 0)
        throw Hata{QStringLiteral("Soru sayısı için --anahtar DOSYA ya da --soru-sayisi N verilmeli.")};
    // The number's digit count from the layout, clamped; a layout value of 0 gives 1 digit.
    b.haneSayısı = std::clamp(düzen.NoUzunluk, 1, Form::kEnFazlaHane);
    b.boşSayfa = boş;
    // A final check of the whole form description; any non-empty reason stops before any output is
    // checked or staged.
    if (const QString neden = Form::FormHatası(b); !neden.isEmpty())
        throw Hata{neden};

    const QString pdf = p.value(QStringLiteral("pdf"));
    const QString şablon = p.value(QStringLiteral("sablon"));
    // Only the inputs that were given are collected; they are used for the overwrite checks and
    // the OutputSet.
    const QStringList girdiler = girdiYolları(p, {"sinav-dosyasi", "sonuc", "optik", "duzen", "anahtar"});
    çıktıDenetle(QStringLiteral("pdf"), pdf, girdiler);
    if (p.isSet(QStringLiteral("sablon"))) {
        // The template must not be the PDF either.
        çıktıDenetle(QStringLiteral("sablon"), şablon, girdiler + QStringList{pdf});
    }
    // The forms and their template appear together or not at all.
    QString hata;
    // Outputs are written to staged places and only moved into their final paths by commit.
    OutputSet çıktılar(girdiler);
    const std::optional<QString> pdfYeri = çıktılar.stage(pdf, &hata);
    // When stage or writing fails, hata holds the reason that is thrown.
    if (!pdfYeri || !Form::FormPdfYaz(b, *pdfYeri, &hata))
        throw Hata{hata};
    if (p.isSet(QStringLiteral("sablon"))) {
        const std::optional<QString> şablonYeri = çıktılar.stage(şablon, &hata);
        if (!şablonYeri || !Form::ŞablonYaz(b, *şablonYeri, &hata))
            throw Hata{hata};
    }
    // Only here do the outputs take their final paths.
    if (!çıktılar.commit(&hata))
        throw Hata{hata};
    // The page count comes from Form::Bilgi::sayfaSayısı.
    çıktı << QStringLiteral("%1 öğrenci ve %2 boş form, %3 soru: %4 sayfa yazıldı.\n")
                 .arg(b.öğrenciler.size())
                 .arg(b.boşSayfa)
                 .arg(b.soruSayısı)
                 .arg(b.sayfaSayısı());
    return 0;
}

// ---- pusula tara --------------------------------------------------------------------------

int tara(const QCommandLineParser &p, QTextStream &çıktı)
{
    // --tarama can be repeated, so all of its values are taken.
    const QStringList taramalar = p.values(QStringLiteral("tarama"));
    if (taramalar.isEmpty())
        throw Hata{QStringLiteral("Okunacak kâğıtlar için --tarama DOSYA|KLASÖR verilmeli.")};
    const QString json = p.value(QStringLiteral("json")), sonuçYolu = p.value(QStringLiteral("sonuc"));
    // At least one of the two outputs is required; both may be given.
    if (json.isEmpty() && sonuçYolu.isEmpty())
        throw Hata{QStringLiteral("Okunanlar için --json DOSYA|- ya da --sonuc DOSYA verilmeli.")};
    // The exam file already sets the question count, so a separate key is refused.
    if (p.isSet(QStringLiteral("sinav-dosyasi")) && p.isSet(QStringLiteral("anahtar")))
        throw Hata{QStringLiteral("--sinav-dosyasi ile --anahtar birlikte verilemez.")};

    Tarama::Beklenti beklenti;
    QList<Öğrenci> öğrenciler;
    QString sınıf;
    QString hata;
    // The exam file gives the expected exam identity, the question count, the students and the
    // class.
    if (p.isSet(QStringLiteral("sinav-dosyasi"))) {
        const QString yol = p.value(QStringLiteral("sinav-dosyasi"));
        if (!QFileInfo(yol).isFile())
            throw Hata{QStringLiteral("Dosya bulunamadı: %1").arg(yol)};
        TestSınavı e;
        if (!e.SınavDosyasınıOku(yol, &hata)) // refuses a classic exam, in its own words
            throw Hata{hata};
        const SınavBilgisi &b = e.sınav.başlık;
        // The identity is built from the same header fields that form prints.
        beklenti.sınav = Form::SınavKimliği(b.okul, b.öğretimYılı, b.dönem, b.sınavAdı, b.sınıf, b.ders);
        beklenti.soruSayısı = e.soruSayısı();
        öğrenciler = e.sınav.öğrenciler;
        sınıf = b.sınıf;
    } else if (p.isSet(QStringLiteral("anahtar"))) {
        const QString yol = p.value(QStringLiteral("anahtar"));
        if (!QFileInfo(yol).isFile())
            throw Hata{QStringLiteral("Dosya bulunamadı: %1").arg(yol)};
        TestSınavı e;
        if (!e.AnahtarıOku(yol, &hata))
            throw Hata{hata};
        // A key without questions could not check any page, so it is refused.
        if (e.soruSayısı() <= 0)
            throw Hata{QStringLiteral("Cevap anahtarında soru yok: %1").arg(yol)};
        beklenti.soruSayısı = e.soruSayısı();
    }

    // The inputs are the exam or key path followed by every --tarama path as given.
    const QStringList girdiler = girdiYolları(p, {"sinav-dosyasi", "anahtar"}) + taramalar;
    // "-" means the screen, so there is no file to check.
    if (!json.isEmpty() && json != QStringLiteral("-"))
        çıktıDenetle(QStringLiteral("json"), json, girdiler);
    if (!sonuçYolu.isEmpty())
        çıktıDenetle(QStringLiteral("sonuc"), sonuçYolu, girdiler + QStringList{json});
    // Expands the given files and folders into pages. The loop below checks the outputs again
    // against each expanded file, because files found in a folder did not take part in the checks
    // above.
    const std::optional<QList<Tarama::Girdi>> sayfalar = Tarama::Girdiler(taramalar, &hata);
    if (!sayfalar)
        throw Hata{hata};
    // A scan found in a folder is an input too.
    for (const Tarama::Girdi &g : *sayfalar)
        for (const auto &[seçenek, çıkan] : {std::pair{"json", json}, std::pair{"sonuc", sonuçYolu}})
            if (!çıkan.isEmpty() && (QFileInfo(çıkan).absoluteFilePath() ==
                                         QFileInfo(g.dosya).absoluteFilePath() ||
                                     OutputSet::sameFile(çıkan, g.dosya)))
                throw Hata{QStringLiteral("--%1 ile verilen dosya girdilerden biri; üzerine yazılmaz: %2")
                               .arg(QString::fromUtf8(seçenek), çıkan)};

    // All pages are read first, then sorted against the expectation into read and unreadable
    // pages.
    const Tarama::TaramaSonucu sonuç = Tarama::Ayıkla(Tarama::SayfalarıOku(*sayfalar), beklenti);
    if (sonuç.sayfalar.isEmpty()) {
        // The error names the first unreadable page as an example of why nothing was read.
        const Tarama::Okunamayan &ilk = sonuç.okunamayan.first();
        throw Hata{QStringLiteral("Hiçbir sayfa okunamadı (%1, sayfa %2: %3).")
                       .arg(QFileInfo(ilk.girdi.dosya).fileName())
                       .arg(ilk.girdi.sayfa)
                       .arg(ilk.neden)};
    }

    // The results file and the JSON appear together or not at all.
    OutputSet çıktılar(girdiler);
    if (!sonuçYolu.isEmpty()) {
        // The largest of the expected count and each page's own count. With no key and pages of 20
        // and 25 questions, 25 is used.
        int soru = beklenti.soruSayısı;
        for (const Tarama::OkunanSayfa &s : sonuç.sayfalar)
            soru = std::max(soru, s.okuma.kod.soruSayısı);
        // The class as a results file writes it, in the default layout.
        Sınav çıkan;
        // Uygula puts the read answers onto the listed students, or onto the read pages alone when
        // there is no list.
        çıkan.öğrenciler = Tarama::Uygula(öğrenciler, sonuç, soru, sınıf).öğrenciler;
        çıkan.soruSayısı = soru;
        const std::optional<QString> yer = çıktılar.stage(sonuçYolu, &hata);
        if (!yer)
            throw Hata{hata};
        // The default layout is used, not one from --duzen.
        const LineFile::WriteResult w = LineFile::write(*yer, SonuçSatırları(çıkan, OptikDüzen()));
        if (!w.ok)
            throw Hata{w.error};
    }
    const QByteArray metin = Tarama::TaramaJson(sonuç);
    if (json == QStringLiteral("-")) {
        // Goes straight to the output stream before commit; an error in commit can still follow.
        çıktı << QString::fromUtf8(metin);
    } else if (!json.isEmpty()) {
        const std::optional<QString> yer = çıktılar.stage(json, &hata);
        if (!yer)
            throw Hata{hata};
        // The JSON is written to the staged place, not to its final path.
        const SafeWrite::Result w = SafeWrite::replace(*yer, metin);
        if (!w.ok)
            throw Hata{QStringLiteral("JSON dosyası yazılamadı: %1 (%2)").arg(json, w.reason)};
    }
    if (!çıktılar.commit(&hata))
        throw Hata{hata};
    // Skipped for "-" so that the output stream holds only the JSON.
    if (json != QStringLiteral("-")) {
        int şüpheli = 0;
        for (const Tarama::OkunanSayfa &s : sonuç.sayfalar)
            for (const Tarama::Cevap &c : s.okuma.cevaplar)
                şüpheli += c.durum == Tarama::Durum::Şüpheli;
        çıktı << QStringLiteral("%1 sayfa okundu, %2 cevap şüpheli, %3 sayfa okunamadı.\n")
                     .arg(sonuç.sayfalar.size())
                     .arg(şüpheli)
                     .arg(sonuç.okunamayan.size());
    }
    return 0;
}

} // namespace

std::span<const SeçenekTanımı> seçenekler(const QString &komut)
{
    // Only "form" selects the form table; any other name gets tara's.
    if (komut == QStringLiteral("form"))
        return formSeçenekleri;
    return taraSeçenekleri;
}

QString yardım(const QString &komut)
{
    return komut == QStringLiteral("form") ? formYardımı() : taraYardımı();
}

int run(const QString &komut, const QCommandLineParser &p, QTextStream &çıktı)
{
    return komut == QStringLiteral("form") ? form(p, çıktı) : tara(p, çıktı);
}

} // namespace ScanCommands
