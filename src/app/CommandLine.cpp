/*
 * Runs the commands that need no window: analiz, klasik and okul here, while form and tara go to
 * ScanCommands. run parses each command's options from its own table and prints help when asked.
 * It turns a thrown Hata into one error line with exit code 1, and uses 2 for usage errors. Each
 * command first checks its numbers and reads every input. Then hedefleriDenetle checks where
 * outputs go, and only after that Çıktılar stages every PDF and the JSON beside its target.
 * Nothing is moved into place until all are complete. The files read are listed in Hedefler and
 * handed to OutputSet, so no output may replace one of them.
 */
#include "app/CommandLine.h"

#include "app/ScanCommands.h"
#include "classic/ClassicExam.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/OutputSet.h"
#include "core/SafeWrite.h"
#include "core/ScoreLimits.h"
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
#include <QTemporaryFile>
#include <cmath>
#include <optional>

namespace CommandLine {

// Builds the left column of each help line: two blanks, the option, and its value name if it has
// one.
QString seçenekListesi(std::span<const SeçenekTanımı> liste)
{
    auto solu = [](const SeçenekTanımı &s) {
        QString sol = QStringLiteral("  --") + QString::fromUtf8(s.ad);
        if (s.değer)
            sol += QStringLiteral(" ") + QString::fromUtf8(s.değer);
        return sol;
    };
    // The texts start in one column, at least two blanks after the longest option.
    qsizetype sütun = 30;
    // The column is at least 30. In the analiz table, "  --sinav-dosyasi DOSYA.pusula" is 30
    // characters, so the texts start at column 32.
    for (const SeçenekTanımı &s : liste)
        sütun = std::max(sütun, solu(s).size() + 2);
    QString out;
    for (const SeçenekTanımı &s : liste)
        out += solu(s).leftJustified(sütun) + QString::fromUtf8(s.açıklama) + QStringLiteral("\n");
    // --help is in none of the tables, so it is added after them, in the same column.
    return out + QStringLiteral("  --help").leftJustified(sütun) + QStringLiteral("Bu yardımı gösterir.\n");
}

void seçenekleriEkle(QCommandLineParser &p, std::span<const SeçenekTanımı> liste)
{
    // The same table feeds the parser and the help text. An option whose value name is null is a
    // flag; the others take a value under that name.
    for (const SeçenekTanımı &s : liste)
        p.addOption(s.değer ? QCommandLineOption(QString::fromUtf8(s.ad), QString(),
                                                 QString::fromUtf8(s.değer))
                            : QCommandLineOption(QString::fromUtf8(s.ad)));
    p.addOption(QCommandLineOption(QStringLiteral("help")));
}

namespace {

// Each entry holds the option's name, its value name (null for a flag) and its help text.
const SeçenekTanımı analizSeçenekleri[] = {
    {"sinav-dosyasi", "DOSYA.pusula", "Pusula'nın sınav dosyası; sonuç, anahtar ve sınav bilgileri yerine."},
    {"sonuc", "DOSYA", "Pusula'nın kaydettiği sonuç dosyası (.txt)."},
    {"optik", "DOSYA", "Optik okuyucunun dosyası (.txt)."},
    {"duzen", "TAy.ayr", "Optik okuyucu ayarları; verilmezse programın varsayılan düzeni."},
    {"sinif", "SINIF", "Yalnızca bu sınıfın öğrencileri (ör. 9A); verilmezse dosyadaki herkes."},
    {"anahtar", "DOSYA", "Cevap anahtarı dosyası (A–D gruplarının dört satırı). Zorunlu."},
    {"soru-haritasi", "DOSYA", "Soru haritası (.csv, .xlsx, .ods): sorunun B, C, D kitapçıklarındaki numarası ve kazanımı."},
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
    {"soru-haritasi", "DOSYA", "Soru haritası (.csv, .xlsx, .ods): her sınıfta ve okulda kitapçıkları birleştirir, kazanımları verir."},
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

QString genelYardım()
{
    return QStringLiteral(
        "Kullanım:\n"
        "  pusula                 Programı pencereleriyle başlatır.\n"
        "  pusula DOSYA           Dosyayı kendi penceresinde açar (.kls2, .kls1, .txt, .pusula).\n"
        "  pusula analiz …        Bir test sınavını dosyalarından analiz eder.\n"
        "  pusula klasik …        Bir klasik (yazılı) sınavı dosyalarından analiz eder.\n"
        "  pusula okul …          Okulun bütün sınıflarının ortak sınavını tek seferde analiz eder.\n"
        "  pusula form …          Sınıfın cevap kâğıtlarını basılacak PDF olarak hazırlar.\n"
        "  pusula tara …          Taranmış ya da fotoğraflanmış cevap kâğıtlarını okur.\n"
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
           QStringLiteral("\n--sinav-dosyasi ile verilen --okul-adi, --yil, --donem, --sinav, --ders, "
                          "--ogretmen, --en-fazla-puan ve --basari-siniri, raporlarda ve sonuçlarda "
                          "dosyadaki sınav bilgilerinin yerine geçer; dosya değişmez.\n"
                          "Sayılarda ondalık ayırıcı olarak virgül ya da nokta kullanılabilir "
                          "(72,5 ya da 72.5). En fazla puan 0'dan büyük, başarı sınırı 0 ile en "
                          "fazla puan arasında olmalı.\n");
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

// A number as a teacher writes it: "72,5" or "72.5"; nothing else in the text.
std::optional<double> sayı(const QString &metin)
{
    // Grouping is refused, so "72,5" is never read as 725.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    // After trimming and replacing commas, "72,5" becomes "72.5". A text such as "1.000,5" becomes
    // "1.000.5" and is refused.
    QString noktalı = metin.trimmed();
    noktalı.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = c.toDouble(noktalı, &ok);
    // NaN and infinity are refused like any text that is not a number.
    if (ok && std::isfinite(d))
        return d;
    return std::nullopt;
}

// An option that is not given returns the default. One that is given but not a number throws,
// quoting the option and the text it was given.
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

// The maximum score and pass mark as the windows' fields take them; refused naming the options.
void puanlarıDenetle(double enFazla, double sınır)
{
    // PuanSınırları::Hata returns an empty text when both values are acceptable, and otherwise
    // names the offending option.
    const QString hata = PuanSınırları::Hata(enFazla, sınır, QStringLiteral("--en-fazla-puan"),
                                             QStringLiteral("--basari-siniri"));
    if (!hata.isEmpty())
        throw Hata{hata};
}

// Where the files go. Checked before anything is written, so a bad folder writes nothing.
struct Hedefler {
    QString pdfKlasörü; // empty: no PDFs
    QString json;       // empty: no JSON; "-": standard output
    bool belgeler = false; // the result slips among the PDFs
    QStringList girdiler;  // the files read: no output may replace one of them
};

} // namespace

// A folder the outputs can go to: it exists or can be made in a folder that does, and a file
// can be created in it (a trial file, removed at once).
void yazılabilirMi(const QString &klasör)
{
    // Climbs to the nearest folder that exists, and stops at a child of the root. For example,
    // /tmp/a/b with only /tmp present tests /tmp.
    QString var = QFileInfo(klasör).absoluteFilePath();
    while (!QFileInfo::exists(var) && !QFileInfo(var).dir().isRoot())
        var = QFileInfo(var).absolutePath();
    // A QTemporaryFile removes its file when it goes out of scope, so the trial leaves nothing
    // behind.
    QTemporaryFile deneme(QDir(var).filePath(QStringLiteral(".pusula-XXXXXX")));
    // If the nearest existing path is a file rather than a folder, the folder is refused the same
    // way.
    if (!QFileInfo(var).isDir() || !deneme.open())
        throw Hata{QStringLiteral("Bu klasöre yazılamıyor: %1").arg(klasör)};
}

namespace {

// True only for a real JSON path; "-" means standard output and needs no folder.
bool jsonDosyası(const Hedefler &h)
{
    return !h.json.isEmpty() && h.json != QStringLiteral("-");
}

void hedefleriDenetle(const Hedefler &h)
{
    if (!h.pdfKlasörü.isEmpty()) {
        // A missing PDF folder is allowed as long as yazılabilirMi finds it can be created.
        if (QFileInfo(h.pdfKlasörü).exists() && !QFileInfo(h.pdfKlasörü).isDir())
            throw Hata{QStringLiteral("--pdf ile bir klasör verilmeli; bu bir dosya: %1").arg(h.pdfKlasörü)};
        yazılabilirMi(h.pdfKlasörü);
    }
    if (jsonDosyası(h)) {
        if (QFileInfo(h.json).isDir())
            throw Hata{QStringLiteral("--json ile bir dosya verilmeli; bu bir klasör: %1").arg(h.json)};
        // For the JSON, the file's own folder is the one that must be writable.
        yazılabilirMi(QFileInfo(h.json).absolutePath());
    }
}

// A report's file name as the save dialog proposes it, without characters a file name cannot
// hold.
QString dosyaAdı(const QString &ad)
{
    // FileNames::safe strips the characters a file name cannot hold before ".pdf" is added.
    return FileNames::safe(ad) + QStringLiteral(".pdf");
}

// Hands each report to the given function as soon as it is built.
using BelgeÜretici =
    std::function<void(const std::function<void(const QString &, ReportDocument)> &)>;

// The outputs of one command, all or nothing: each file is written beside its target first and
// they are moved into place together once every one is whole. On a failure nothing has changed.
class Çıktılar
{
public:
    // The JSON's place is taken first: an output that is one of the inputs is refused before a
    // single report is drawn.
    explicit Çıktılar(const Hedefler &h) : m_h(h), m_set(h.girdiler)
    {
        if (jsonDosyası(h))
            m_jsonYeri = yer(h.json);
    }

    // Where `hedef` is written now.
    QString yer(const QString &hedef)
    {
        QString hata;
        // stage returns the path to write now, or the reason it refuses the target.
        const std::optional<QString> yer = m_set.stage(hedef, &hata);
        if (!yer)
            throw Hata{hata};
        return *yer;
    }
    OutputSet &set() { return m_set; }

    // The PDFs of `belgeler` into the PDF folder, drawn on every core while the next report is
    // built.
    void pdfler(const BelgeÜretici &belgeler)
    {
        // Without a PDF folder or a report producer, no PDF is built.
        if (m_h.pdfKlasörü.isEmpty() || !belgeler)
            return;
        PdfQueue kuyruk;
        QString hata;
        // After the first staging error, the producer still calls back, but no further report is
        // staged or queued; the error is thrown once the producer returns.
        belgeler([&](const QString &ad, ReportDocument belge) {
            const QString hedef = QDir(m_h.pdfKlasörü).filePath(dosyaAdı(ad));
            const std::optional<QString> yer = hata.isEmpty() ? m_set.stage(hedef, &hata) : std::nullopt;
            if (yer)
                kuyruk.add(std::move(belge), *yer, hedef);
        });
        // The queue is finished, which waits for every PDF to be drawn, only when staging did not
        // fail.
        if (hata.isEmpty())
            kuyruk.finish(&hata);
        if (!hata.isEmpty())
            throw Hata{hata};
    }

    // The JSON, then every file moved into place; the JSON on standard output comes last, so a
    // failure prints nothing.
    void bitir(const QJsonObject &json, QTextStream &çıktı)
    {
        // The single-object JSON of analiz and klasik is always indented.
        const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Indented);
        bitir([&](const SafeWrite::Sink &yaz) { return yaz(bytes); }, çıktı);
    }
    // The same for a JSON made piece by piece into the sink it is given.
    void bitir(const std::function<bool(const SafeWrite::Sink &)> &üret, QTextStream &çıktı)
    {
        // The JSON goes to the place staged in the constructor, so commit moves it together with
        // the PDFs.
        if (jsonDosyası(m_h)) {
            const SafeWrite::Result w = SafeWrite::replace(m_jsonYeri, üret);
            if (!w.ok)
                throw Hata{QStringLiteral("JSON dosyası yazılamadı: %1 (%2)").arg(m_h.json, w.reason)};
        }
        QString hata;
        if (!m_set.commit(&hata))
            throw Hata{hata};
        // Standard output is written only after commit succeeded, by running the producer a second
        // time into the stream.
        if (m_h.json == QStringLiteral("-")) {
            üret([&](const QByteArray &parça) {
                çıktı << QString::fromUtf8(parça);
                return true;
            });
            çıktı.flush();
        }
    }

private:
    // A reference: the Hedefler passed to the constructor must outlive this object.
    const Hedefler &m_h;
    OutputSet m_set;
    QString m_jsonYeri;
};

void yaz(const Hedefler &h, const BelgeÜretici &belgeler, const QJsonObject &json,
         QTextStream &çıktı)
{
    // The constructor stages the JSON first, the PDFs follow, and bitir writes the JSON and
    // commits everything.
    Çıktılar ç(h);
    ç.pdfler(belgeler);
    ç.bitir(json, çıktı);
}

QString dosyaYok(const QString &yol)
{
    return QStringLiteral("Dosya bulunamadı: %1").arg(yol);
}

// ---- pusula analiz -----------------------------------------------------------------------

// Reads an exam file given with --sinav-dosyasi in place of the command's own files; the
// other files' options would contradict it.
bool sınavDosyasıVerildi(const QCommandLineParser &p, std::initializer_list<const char *> yerine)
{
    // False when no exam file is given. When one is given, any of the options it replaces, or a
    // path that is not a file, is refused with the option's name.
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

// The question map given on the command line, in place of the exam file's.
void haritayıOku(const QCommandLineParser &p, TestSınavı &e)
{
    // With no --soru-haritasi option, the exam keeps the question map it already has.
    if (!p.isSet(QStringLiteral("soru-haritasi")))
        return;
    const QString yol = p.value(QStringLiteral("soru-haritasi"));
    if (!QFileInfo(yol).isFile())
        throw Hata{dosyaYok(yol)};
    QString hata;
    if (!e.HaritayıOku(yol, &hata))
        throw Hata{hata};
}
int testSonuçları(TestSınavı &e, const Hedefler &hedef, const QString &kaynak, QTextStream &çıktı);

// The exam header options given on the command line; with an exam file they replace its own.
void başlığıAl(const QCommandLineParser &p, SınavBilgisi &b)
{
    // Only options that are given overwrite a field, so an exam file's own header survives where
    // no option is given.
    const std::pair<const char *, QString *> alanlar[] = {
        {"okul-adi", &b.okul}, {"yil", &b.öğretimYılı}, {"donem", &b.dönem},
        {"sinav", &b.sınavAdı}, {"ders", &b.ders},      {"ogretmen", &b.öğretmen}};
    for (const auto &[ad, alan] : alanlar)
        if (p.isSet(QString::fromUtf8(ad)))
            *alan = p.value(QString::fromUtf8(ad));
}

// The optical layout: the file of --duzen, or the default positions reading every question of
// the key.
OptikDüzen düzenAl(const QCommandLineParser &p, int soruSayısı)
{
    QString hata;
    // An unset --duzen gives an empty path to AnahtarİçinDüzen.
    const std::optional<OptikDüzen> düzen =
        AnahtarİçinDüzen(p.value(QStringLiteral("duzen")), soruSayısı, &hata);
    if (!düzen)
        throw Hata{hata};
    return *düzen;
}

int analiz(QCommandLineParser &p, QTextStream &çıktı)
{
    // The exam file path is checked first, because its options exclude all the answer and key
    // options.
    if (sınavDosyasıVerildi(p, {"sonuc", "optik", "anahtar", "duzen", "sinif"}))
        return analizSınavDosyası(p, çıktı);
    TestSınavı e;
    // The numbers first: a bad option is told before any file is read.
    e.sınav.enFazlaPuan = sayıSeçeneği(p, "en-fazla-puan", PuanSınırları::kEnFazlaPuan);
    e.sınav.başarıSınırı = sayıSeçeneği(p, "basari-siniri", PuanSınırları::kBaşarıSınırı);
    puanlarıDenetle(e.sınav.enFazlaPuan, e.sınav.başarıSınırı);
    OptikDüzen düzen;
    // Passing true means a missing --anahtar is refused inside testSınavınıOku.
    testSınavınıOku(p, e, düzen, true);
    // Empty when --sinif is not given.
    e.sınav.başlık.sınıf = p.value(QStringLiteral("sinif"));
    başlığıAl(p, e.sınav.başlık);
    const QString cevapYolu =
        p.value(p.isSet(QStringLiteral("sonuc")) ? QStringLiteral("sonuc") : QStringLiteral("optik"));
    // The key and the answer file are inputs that no output may replace; the layout and the map
    // are added below when they are given.
    Hedefler hedef{p.value(QStringLiteral("pdf")), p.value(QStringLiteral("json")),
                   p.isSet(QStringLiteral("belgeler")), {p.value(QStringLiteral("anahtar")), cevapYolu}};
    if (p.isSet(QStringLiteral("duzen")))
        hedef.girdiler << p.value(QStringLiteral("duzen"));
    haritayıOku(p, e);
    if (p.isSet(QStringLiteral("soru-haritasi")))
        hedef.girdiler << p.value(QStringLiteral("soru-haritasi"));
    return testSonuçları(e, hedef, cevapYolu, çıktı);
}

int analizSınavDosyası(QCommandLineParser &p, QTextStream &çıktı)
{
    const QString yol = p.value(QStringLiteral("sinav-dosyasi"));
    TestSınavı e;
    QString hata;
    if (!e.SınavDosyasınıOku(yol, &hata))
        throw Hata{hata};
    // What is given on the command line wins over the file's header, in the outputs only.
    e.sınav.enFazlaPuan = sayıSeçeneği(p, "en-fazla-puan", e.sınav.enFazlaPuan);
    e.sınav.başarıSınırı = sayıSeçeneği(p, "basari-siniri", e.sınav.başarıSınırı);
    puanlarıDenetle(e.sınav.enFazlaPuan, e.sınav.başarıSınırı);
    başlığıAl(p, e.sınav.başlık);
    // An exam file without a key has nothing to score against.
    if (e.soruSayısı() <= 0)
        throw Hata{QStringLiteral("Sınav dosyasında cevap anahtarı yok: %1").arg(yol)};
    haritayıOku(p, e);
    return testSonuçları(e, {p.value(QStringLiteral("pdf")), p.value(QStringLiteral("json")),
                             p.isSet(QStringLiteral("belgeler")), {yol}},
                         yol,
                         çıktı);
}

int testSonuçları(TestSınavı &e, const Hedefler &hedef, const QString &kaynak, QTextStream &çıktı)
{
    // The exam is scored before the outputs are checked, so an empty class is reported even when
    // an output path is also wrong.
    e.Hesapla();
    if (e.öğrenciSayısı() == 0)
        throw Hata{QStringLiteral("Dosyada puanlanacak öğrenci yok: %1").arg(kaynak)};

    hedefleriDenetle(hedef);
    yaz(hedef, [&e, &hedef](const auto &her) { e.raporlarıÜret(her, hedef.belgeler); },
        SınavJson(e.sınav, e.sonuç()), çıktı);
    // The one-line summary is printed only when neither PDFs nor JSON were asked for.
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
    QStringList girdiler;
    // Either the exam file or both the .kls1 and the .kls2 files; kaynak names the file quoted
    // when no student is scored.
    if (sınavDosyasıVerildi(p, {"puan-degerleri", "sinif-dosyasi"})) {
        kaynak = p.value(QStringLiteral("sinav-dosyasi"));
        girdiler << kaynak;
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
        // The point values are read before the class, because the class is read against those
        // values; k.hata() gives the reason for either failure.
        if (!k.PuanDeğerleriniOku(kls1) || !k.SınıfıOku(kls2))
            throw Hata{k.hata()};
        kaynak = kls2;
        girdiler << kls1 << kls2;
    }
    const Hedefler hedef{p.value(QStringLiteral("pdf")), p.value(QStringLiteral("json")),
                         p.isSet(QStringLiteral("belgeler")), girdiler};
    // A pass mark given on the command line is checked against the maximum score from the file,
    // which has no option of its own here.
    if (p.isSet(QStringLiteral("basari-siniri"))) {
        const double sınır = sayıSeçeneği(p, "basari-siniri", PuanSınırları::kBaşarıSınırı);
        const QString hata = PuanSınırları::Hata(k.sınav.enFazlaPuan, sınır, QStringLiteral("En fazla puan"),
                                                 QStringLiteral("--basari-siniri"));
        if (!hata.isEmpty())
            throw Hata{hata};
        k.BaşarıSınırıBelirle(sınır);
    }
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
    // For example, class "9A" and lesson "Matematik" give file names such as "9A-Matematik
    // Puanlar.pdf".
    const QString önek = k.sınav.başlık.sınıf + QStringLiteral("-") + k.sınav.başlık.ders;
    const BelgeÜretici belgeler = [&](const auto &her) {
        her(önek + QStringLiteral(" Sınav Analizi"), k.raporBelgesi(RaporTürü::KlasikAnaliz));
        her(önek + QStringLiteral(" Puanlar"), k.raporBelgesi(RaporTürü::KlasikPuanlar));
        her(önek + QStringLiteral(" Konu Analizi"), k.raporBelgesi(RaporTürü::KlasikKonuAnaliz));
        // The outcome report is drawn only when the exam has outcomes.
        if (!k.sonuç().kazanımlar.empty())
            her(önek + QStringLiteral(" Kazanım Analizi"),
                k.raporBelgesi(RaporTürü::KlasikKazanımAnalizi));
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
    // Exactly one of --optik and --sonuc must be given; --sonuc may repeat, one file per class.
    if (optik == sonuç)
        throw Hata{QStringLiteral("Okulun cevapları için --optik DOSYA ya da bir veya birkaç "
                                  "--sonuc DOSYA verilmeli.")};
    if (!p.isSet(QStringLiteral("anahtar")))
        throw Hata{QStringLiteral("Cevap anahtarı için --anahtar DOSYA verilmeli.")};
    const QStringList cevapYolları =
        optik ? QStringList{p.value(QStringLiteral("optik"))} : p.values(QStringLiteral("sonuc"));
    const QString anahtarYolu = p.value(QStringLiteral("anahtar"));
    OkulSınavı o;
    o.enFazlaPuan = sayıSeçeneği(p, "en-fazla-puan", PuanSınırları::kEnFazlaPuan);
    o.başarıSınırı = sayıSeçeneği(p, "basari-siniri", PuanSınırları::kBaşarıSınırı);
    puanlarıDenetle(o.enFazlaPuan, o.başarıSınırı);
    başlığıAl(p, o.başlık);
    const QString çıktıKlasörü = p.value(QStringLiteral("cikti"));
    // The output folder doubles as the PDF target. The school command writes no student slips, and
    // all the answer files are inputs.
    Hedefler hedef{çıktıKlasörü, p.value(QStringLiteral("json")), false,
                   QStringList{anahtarYolu} + cevapYolları};
    if (p.isSet(QStringLiteral("duzen")))
        hedef.girdiler << p.value(QStringLiteral("duzen"));
    for (const QString &yol : QStringList{anahtarYolu} + cevapYolları)
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
    QString hata;
    if (!o.AnahtarıOku(anahtarYolu, &hata))
        throw Hata{hata};
    // The layout depends on the key's question count, so the key must be read first.
    const OptikDüzen düzen = düzenAl(p, o.soruSayısı());
    if (!o.SonuçlarıOku(cevapYolları, düzen, &hata))
        throw Hata{hata};
    if (p.isSet(QStringLiteral("soru-haritasi"))) {
        const QString yol = p.value(QStringLiteral("soru-haritasi"));
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
        if (!o.HaritayıOku(yol, &hata))
            throw Hata{hata};
    }
    o.Hesapla();
    hedefleriDenetle(hedef);

    Çıktılar ç(hedef);
    // The class folders are staged in the same OutputSet as the JSON, so everything is committed
    // together in bitir.
    if (!çıktıKlasörü.isEmpty() && !o.Yaz(ç.set(), çıktıKlasörü, &hata))
        throw Hata{hata};
    // A school's JSON is written class by class as it is made, never whole in memory.
    const bool girintili = p.isSet(QStringLiteral("json-girintili"));
    // JsonYaz streams the school's JSON into the sink; its last argument says whether an output
    // folder was given.
    ç.bitir([&](const SafeWrite::Sink &yaz) { return o.JsonYaz(yaz, girintili, !çıktıKlasörü.isEmpty()); },
            çıktı);
    if (hedef.pdfKlasörü.isEmpty() && hedef.json.isEmpty())
        çıktı << QStringLiteral("%1 sınıf, %2 öğrenci. Okul ortalaması %3.\n")
                     .arg(o.sınıflar().size())
                     .arg(o.okul().öğrenciSayısı())
                     .arg(NumberText::grouped2(o.okul().sonuç().istatistik.kayıt.Ortalama));
    return 0;
}

} // namespace

void testSınavınıOku(const QCommandLineParser &p, TestSınavı &e, OptikDüzen &düzen,
                     bool anahtarGerekli)
{
    QString hata;
    // When an exam file is given, the students, key and header come from it, and the layout is
    // taken from a second read of the same file. If that second read fails, düzen keeps the value
    // it came with.
    if (sınavDosyasıVerildi(p, {"sonuc", "optik", "anahtar", "duzen", "sinif"})) {
        const QString yol = p.value(QStringLiteral("sinav-dosyasi"));
        if (!e.SınavDosyasınıOku(yol, &hata))
            throw Hata{hata};
        // The layout the exam's students were kept with (the number's width).
        if (const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, &hata))
            düzen = d->düzen;
        return;
    }
    const bool sonuç = p.isSet(QStringLiteral("sonuc")), optik = p.isSet(QStringLiteral("optik"));
    // Exactly one source of answers is allowed.
    if (sonuç == optik)
        throw Hata{QStringLiteral("Öğrencilerin cevapları için --sonuc ya da --optik "
                                  "seçeneklerinden biri verilmeli.")};
    if (anahtarGerekli && !p.isSet(QStringLiteral("anahtar")))
        throw Hata{QStringLiteral("Cevap anahtarı için --anahtar DOSYA verilmeli.")};
    const QString cevapYolu = p.value(sonuç ? QStringLiteral("sonuc") : QStringLiteral("optik"));
    const QString anahtarYolu = p.value(QStringLiteral("anahtar"));

    // The key is put first, so a missing key is reported before a missing answer file.
    QStringList yollar{cevapYolu};
    if (p.isSet(QStringLiteral("anahtar")))
        yollar.prepend(anahtarYolu);
    for (const QString &yol : yollar)
        if (!QFileInfo(yol).isFile())
            throw Hata{dosyaYok(yol)};
    if (p.isSet(QStringLiteral("anahtar"))) {
        if (!e.AnahtarıOku(anahtarYolu, &hata))
            throw Hata{hata};
        if (e.soruSayısı() <= 0)
            throw Hata{QStringLiteral("Cevap anahtarında soru yok: %1").arg(anahtarYolu)};
        // Every question of the key is read: the default positions as far as it goes, or a
        // layout that reads at least as many answers.
        düzen = düzenAl(p, e.soruSayısı());
    } else {
        // Without a key, there is no question count to cover: the --duzen file is read with 0
        // questions, or else the default layout is used.
        düzen = p.isSet(QStringLiteral("duzen")) ? düzenAl(p, 0) : OptikDüzen();
    }
    // An empty class name keeps every student in the file.
    if (!e.CevaplarıOku(cevapYolu, düzen, p.value(QStringLiteral("sinif")), &hata))
        throw Hata{hata};
}

bool isCommand(const QStringList &argümanlar)
{
    // Argument 0 is the program itself, so a bare "pusula" is no command.
    if (argümanlar.size() < 2)
        return false;
    const QString &ilk = argümanlar.at(1);
    return ilk == QStringLiteral("analiz") || ilk == QStringLiteral("klasik") ||
           ilk == QStringLiteral("okul") || ilk == QStringLiteral("form") ||
           ilk == QStringLiteral("tara") ||
           ilk == QStringLiteral("--help") || ilk == QStringLiteral("-h") ||
           ilk == QStringLiteral("yardim") || ilk == QStringLiteral("yardım");
}

int run(const QStringList &argümanlar, QTextStream &çıktı, QTextStream &hata)
{
    const QString komut = argümanlar.value(1);
    const bool tarama = komut == QStringLiteral("form") || komut == QStringLiteral("tara");
    if (komut != QStringLiteral("analiz") && komut != QStringLiteral("klasik") &&
        komut != QStringLiteral("okul") && !tarama) {
        çıktı << genelYardım();
        // A help word exits with 0; any other first word, such as a file to open, exits with 2
        // after the general help.
        return isCommand(argümanlar) ? 0 : 2;
    }
    QCommandLineParser p;
    // A word after a single dash is read as a long option, so -pdf works like --pdf.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (komut == QStringLiteral("analiz"))
        seçenekleriEkle(p, analizSeçenekleri);
    else if (komut == QStringLiteral("klasik"))
        seçenekleriEkle(p, klasikSeçenekleri);
    else if (tarama)
        seçenekleriEkle(p, ScanCommands::seçenekler(komut));
    else
        seçenekleriEkle(p, okulSeçenekleri);
    QStringList args = argümanlar;
    // The program name stays at index 0, where QCommandLineParser skips it.
    args.removeAt(1); // the command is no positional argument of its own
    const QString yardımİpucu = QStringLiteral(" Seçenekler için: pusula %1 --help").arg(komut);
    if (!p.parse(args)) {
        QString neden = p.errorText();
        // Qt's English messages are rewritten in Turkish from the name between quotes. For
        // example, "Unknown option 'x'." becomes "Bilinmeyen seçenek: --x.".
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
                  : tarama                            ? ScanCommands::yardım(komut)
                                                      : okulYardımı());
        return 0;
    }
    // No command takes a value without an option, so the first one is reported.
    if (!p.positionalArguments().isEmpty()) {
        hata << QStringLiteral("Beklenmeyen değer: %1.").arg(p.positionalArguments().first())
             << yardımİpucu << Qt::endl;
        return 2;
    }
    // Every refusal inside a command is an Hata, caught here and printed as one line with exit
    // code 1.
    try {
        if (komut == QStringLiteral("analiz"))
            return analiz(p, çıktı);
        if (tarama)
            return ScanCommands::run(komut, p, çıktı);
        return komut == QStringLiteral("klasik") ? klasik(p, çıktı) : okul(p, çıktı);
    } catch (const Hata &h) {
        // One line, whatever the message it carries was built for.
        QString satır = h.metin;
        // "\r\n" is replaced first, so a Windows line end becomes one blank instead of two.
        satır.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        hata << satır << Qt::endl;
        return 1;
    }
}

} // namespace CommandLine
