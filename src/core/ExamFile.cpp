/*
 * Converts an exam window's contents to and from one JSON document, and wraps that in disk
 * reading, writing and dialogs. Writing builds a QJsonObject of header, key or questions and
 * settings, prints it indented, then adds the students by hand, one compact line each. Reading
 * first counts the students by scanning the raw bytes, so a huge file is refused before anything
 * is built. It then parses and checks the format tag, version and kind, and reads the remaining
 * fields through Okuyucu, which keeps only the first fault but lets reading go on. Header and
 * setting faults stop the read before any student is built; a student fault stops it at that row.
 */
#include "core/ExamFile.h"
#include "core/SaveFlow.h"
#include "core/Prompts.h"

#include "core/BoundedRead.h"
#include "core/NumberText.h"
#include "core/SafeWrite.h"
#include "core/ScoreLimits.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <tuple>

namespace {

// Written as "bicim" and required on reading; any other tag means the file is refused as not an
// exam file.
const QString kBiçim = QStringLiteral("pusula-sinav");
// A file of the most students with 50 questions each, as the program writes it, stays under
// this size; a larger file is not an exam.
constexpr qint64 kEnBüyükDosya = 64 * 1024 * 1024;
constexpr int kEnFazlaSoru = kSınavDosyasıEnFazlaSoru;
// The JSON key for group index g, both in the key object and in each question-map row; index order
// matches anahtarlar and yer.
const char *const kGruplar[4] = {"A", "B", "C", "D"};
// A new exam's outcome threshold; a file that keeps it needs no newer version.
constexpr double kVarsayılanEşik = 70;

// A cell's text as JSON: a number when the text is one and reads back as the same text, so
// other programs see numbers and the window gets back exactly what was typed; "" is null.
QJsonValue hücreDeğeri(const QString &t)
{
    if (t.isEmpty())
        return QJsonValue::Null;
    if (NumberText::isNumber(t)) {
        const double v = NumberText::value(t);
        // When plain() of the value is not the typed text, the text is kept as a string, so
        // reading it back gives the same characters and not a reformatted number; isfinite keeps
        // out values JSON cannot hold.
        if (std::isfinite(v) && NumberText::plain(v) == t)
            return v;
    }
    return t;
}

// The reverse; anything but a number, a string or null is not a cell.
std::optional<QString> hücreMetni(const QJsonValue &v)
{
    // A missing or null value is an empty cell, the reverse of hücreDeğeri writing "" as null.
    if (v.isNull() || v.isUndefined())
        return QString();
    if (v.isString())
        return v.toString();
    // Turned back into text with the same plain() the writer compared against, so a number it
    // wrote returns as the text it came from.
    if (v.isDouble() && std::isfinite(v.toDouble()))
        return NumberText::plain(v.toDouble());
    // Booleans, arrays and objects are not cells; each caller records the fault.
    return std::nullopt;
}

// How many students a document holds, counted without building it: the elements of the
// top-level "ogrenciler" array. Building a document takes many times its size in memory, so a
// file of a million students is refused before it is built. -1 when there is no such array
// (the reading itself then says what is wrong).
qint64 öğrenciSayısı(const QByteArray &b)
{
    // Depth counts open brackets and braces outside strings: the top-level object is depth 1, the
    // students array's elements sit at depth 2, and anything inside a student is deeper.
    int derinlik = 0;
    bool metinde = false, kaçış = false, öğrenciAnahtarı = false, dizide = false, boşDeğil = false;
    qsizetype metinBaşı = 0;
    QByteArrayView sonMetin;
    qint64 virgül = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const char c = b[i];
        // A backslash skips the next byte, so an escaped quote does not end the string; on the
        // closing quote its raw bytes become the last string, read as a key when a colon follows.
        if (metinde) {
            if (kaçış)
                kaçış = false;
            else if (c == '\\')
                kaçış = true;
            else if (c == '"') {
                metinde = false;
                sonMetin = QByteArrayView(b).sliced(metinBaşı, i - metinBaşı);
            }
            continue;
        }
        // Any byte at array level that is not a separator or whitespace marks the array as
        // non-empty, so "[]" counts 0 and "[{}]" counts 1.
        if (dizide && derinlik == 2 && c != ']' && c != ',' && c != ' ' && c != '\n' &&
            c != '\r' && c != '\t')
            boşDeğil = true;
        switch (c) {
        case '"':
            metinde = true;
            metinBaşı = i + 1;
            break;
        // A colon at depth 1 ends a top-level key; the flag is set only when that key is
        // "ogrenciler".
        case ':':
            if (derinlik == 1)
                öğrenciAnahtarı = sonMetin == "ogrenciler";
            break;
        // Only commas directly inside the array separate students; those inside a student are
        // deeper. A comma at depth 1 ends the member, so a later array is not taken for the
        // students. Example: [{"a":1,"b":2},{}] has one comma at depth 2, giving 2.
        case ',':
            if (dizide && derinlik == 2)
                ++virgül;
            else if (derinlik == 1)
                öğrenciAnahtarı = false;
            break;
        case '[':
        case '{':
            ++derinlik;
            // Only an array that opens right after the "ogrenciler" key is the students array; one
            // nested in another value opens deeper.
            if (c == '[' && derinlik == 2 && öğrenciAnahtarı)
                dizide = true;
            break;
        case ']':
        case '}':
            // A student's closing brace is still at depth 3 here, so only the array's own bracket
            // returns; scanning stops there without reading the rest.
            if (dizide && derinlik == 2)
                return boşDeğil ? virgül + 1 : 0;
            --derinlik;
            break;
        default:
            break;
        }
    }
    // -1 is never above the limit, so the caller goes on to the parser.
    return -1;
}

// Turns a list of cells into a JSON array, one element each, through hücreDeğeri.
QJsonArray hücreler(const QStringList &l)
{
    QJsonArray a;
    for (const QString &t : l)
        a.append(hücreDeğeri(t));
    return a;
}

// Reading: the first fault found ends the reading with its reason.
struct Okuyucu {
    // Empty means no fault so far; later faults do not overwrite the first, so the reported reason
    // is always the earliest one.
    QString hata;
    bool iyi() const { return hata.isEmpty(); }
    // A file larger than a file may be: told with the limit, so the teacher knows it is no
    // damage.
    void sınırAşıldı(const QString &ne, qint64 enFazla, qint64 dosyada)
    {
        if (hata.isEmpty())
            hata = QStringLiteral("Bir sınav dosyasında en fazla %1 %2 olabilir; bu dosyada %3 %2 var.")
                       .arg(sayı(enFazla), ne, sayı(dosyada));
    }
    // Turkish digit grouping, e.g. 200000 reads "200.000".
    static QString sayı(qint64 n) { return QLocale(QLocale::Turkish, QLocale::Turkey).toString(n); }
    void bozuk(const QString &neresi)
    {
        if (hata.isEmpty())
            hata = QStringLiteral("Sınav dosyası bozuk: %1.").arg(neresi);
    }
    // Missing or null gives ""; a non-string is a fault and also gives "". Strings come back
    // trimmed.
    QString metin(const QJsonObject &o, const char *ad)
    {
        const QJsonValue v = o.value(QLatin1String(ad));
        if (v.isUndefined() || v.isNull())
            return {};
        if (!v.isString()) {
            bozuk(QStringLiteral("\"%1\" bir metin değil").arg(QLatin1String(ad)));
            return {};
        }
        return v.toString().trimmed();
    }
    // Gives "" on a fault as well, so the caller always gets a value to store.
    QString hücre(const QJsonObject &o, const char *ad)
    {
        const std::optional<QString> t = hücreMetni(o.value(QLatin1String(ad)));
        if (!t)
            bozuk(QStringLiteral("\"%1\" bir sayı ya da metin değil").arg(QLatin1String(ad)));
        return t.value_or(QString());
    }
    // Missing or null is an empty list. A list longer than enFazla is reported as a question limit
    // before any element is read. One element that is not a cell makes the whole list empty and
    // faulty.
    QStringList hücreler(const QJsonValue &v, const QString &ad, int enFazla)
    {
        QStringList l;
        if (v.isUndefined() || v.isNull())
            return l;
        if (!v.isArray()) {
            bozuk(QStringLiteral("\"%1\" listesi").arg(ad));
            return l;
        }
        if (v.toArray().size() > enFazla) {
            sınırAşıldı(QStringLiteral("soru"), enFazla, v.toArray().size());
            return l;
        }
        for (const QJsonValue &e : v.toArray()) {
            const std::optional<QString> t = hücreMetni(e);
            if (!t) {
                bozuk(QStringLiteral("\"%1\" listesi").arg(ad));
                return {};
            }
            l.append(*t);
        }
        return l;
    }
};

} // namespace

QByteArray SınavDosyasıMetni(const SınavDosyası &d)
{
    const bool test = d.tür == SınavDosyası::Tür::Test;
    QJsonObject o;
    o.insert(QStringLiteral("bicim"), kBiçim);
    // A file with no map and the default threshold of 70 is written as version 1, so an older
    // program still opens it; either one raises it to kSürüm.
    const bool yeni = !d.harita.isEmpty() || d.kazanımEşiği != kVarsayılanEşik;
    o.insert(QStringLiteral("surum"), yeni ? SınavDosyası::kSürüm : 1);
    o.insert(QStringLiteral("tur"), test ? QStringLiteral("test") : QStringLiteral("klasik"));
    QJsonObject başlık;
    başlık.insert(QStringLiteral("okul"), d.okul.trimmed());
    başlık.insert(QStringLiteral("ogretimYili"), d.öğretimYılı.trimmed());
    başlık.insert(QStringLiteral("donem"), d.dönem.trimmed());
    başlık.insert(QStringLiteral("sinavAdi"), d.sınavAdı.trimmed());
    başlık.insert(QStringLiteral("sinif"), d.sınıf.trimmed());
    başlık.insert(QStringLiteral("ders"), d.ders.trimmed());
    başlık.insert(QStringLiteral("ogretmen"), d.öğretmen.trimmed());
    // The numeric header fields go through hücreDeğeri, so each is a JSON number only when it
    // round-trips to the same text.
    başlık.insert(QStringLiteral("soruSayisi"), hücreDeğeri(d.soruSayısı));
    başlık.insert(QStringLiteral("enFazlaPuan"), hücreDeğeri(d.enFazlaPuan));
    başlık.insert(QStringLiteral("basariSiniri"), hücreDeğeri(d.başarıSınırı));
    o.insert(QStringLiteral("sinav"), başlık);
    o.insert(QStringLiteral("grafik"), d.grafik);
    o.insert(QStringLiteral("otomatikKayit"), d.otomatikKayıt);
    if (test) {
        QJsonObject anahtar;
        for (int g = 0; g < 4; ++g)
            anahtar.insert(QLatin1String(kGruplar[g]), hücreler(d.anahtarlar[size_t(g)]));
        o.insert(QStringLiteral("anahtarlar"), anahtar);
        QJsonArray düzen;
        // The optical layout is written as its list of values; the reader accepts only exactly 10
        // whole numbers.
        for (int v : d.düzen.values())
            düzen.append(v);
        o.insert(QStringLiteral("optikDuzen"), düzen);
        if (!d.harita.isEmpty()) {
            QJsonArray harita;
            for (const SınavDosyası::HaritaSatırı &h : d.harita) {
                QJsonObject satır;
                for (int g = 0; g < 4; ++g)
                    satır.insert(QLatin1String(kGruplar[g]),
                                 h.yer[size_t(g)] > 0 ? QJsonValue(h.yer[size_t(g)]) : QJsonValue());
                satır.insert(QStringLiteral("kazanim"), h.kazanım);
                harita.append(satır);
            }
            o.insert(QStringLiteral("soruHaritasi"), harita);
        }
    } else {
        QJsonArray sorular;
        // The longer list sets the question count; value(i) gives "" past the shorter one.
        // Example: 3 points and 5 outcomes give 5 questions, the last two with a null "puan".
        for (qsizetype i = 0; i < std::max(d.puanDeğerleri.size(), d.kazanımlar.size()); ++i) {
            QJsonObject s;
            s.insert(QStringLiteral("puan"), hücreDeğeri(d.puanDeğerleri.value(i)));
            s.insert(QStringLiteral("kazanim"), d.kazanımlar.value(i).trimmed());
            sorular.append(s);
        }
        o.insert(QStringLiteral("sorular"), sorular);
    }
    // Written only when not the default, in step with the version choice above.
    if (d.kazanımEşiği != kVarsayılanEşik)
        o.insert(QStringLiteral("kazanimEsigi"), d.kazanımEşiği);
    // One line per student: a school's file stays a few megabytes, and still reads well.
    QByteArray metin = QJsonDocument(o).toJson(QJsonDocument::Indented);
    metin.chop(3); // "\n}\n"
    // After the chop the text ends with the last member's value, so a comma and the students key
    // continue the object at its four-space indent.
    metin += ",\n    \"ogrenciler\": [";
    bool ilk = true;
    for (const SınavDosyası::Öğrenci &ö : d.öğrenciler) {
        QJsonObject s;
        s.insert(QStringLiteral("no"), ö.no.trimmed());
        s.insert(QStringLiteral("sinif"), ö.sınıf.trimmed());
        s.insert(QStringLiteral("ad"), ö.ad.trimmed());
        s.insert(QStringLiteral("grup"), ö.grup.trimmed());
        // The name follows the kind, and the reader picks the same name from the exam's kind.
        s.insert(test ? QStringLiteral("cevaplar") : QStringLiteral("puanlar"), hücreler(ö.cevaplar));
        // Written only when true; a missing key reads back as false.
        if (ö.girmedi)
            s.insert(QStringLiteral("girmedi"), true);
        // No comma before the first student; each student goes on its own line at eight spaces,
        // and the closing text below ends the array and the object.
        metin += ilk ? "\n        " : ",\n        ";
        metin += QJsonDocument(s).toJson(QJsonDocument::Compact);
        ilk = false;
    }
    metin += "\n    ]\n}\n";
    return metin;
}

std::optional<SınavDosyası> SınavDosyasıÇöz(const QByteArray &bytes, QString *hata)
{
    // Every refusal goes through this: the reason is stored only when the caller gave a place for
    // it.
    auto red = [hata](const QString &neden) -> std::optional<SınavDosyası> {
        if (hata)
            *hata = neden;
        return std::nullopt;
    };
    // A count within the limit or -1 goes on to the parser; only a raw count above 200000 is
    // refused here, before the document is built.
    if (const qint64 n = öğrenciSayısı(bytes); n > kSınavDosyasıEnFazlaÖğrenci) {
        Okuyucu k;
        k.sınırAşıldı(QStringLiteral("öğrenci"), kSınavDosyasıEnFazlaÖğrenci, n);
        return red(k.hata);
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
    // A top level that parses but is not an object, such as an array, is refused the same way.
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return red(QStringLiteral("Bu dosya bir Pusula sınav dosyası değil ya da bozuk."));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("bicim")).toString() != kBiçim)
        return red(QStringLiteral("Bu dosya bir Pusula sınav dosyası değil."));
    const QJsonValue sürüm = o.value(QStringLiteral("surum"));
    // The version must be a whole number of at least 1; a string, 0 or 2.5 is refused as damage.
    if (!sürüm.isDouble() || sürüm.toDouble() < 1 || sürüm.toDouble() != std::floor(sürüm.toDouble()))
        return red(QStringLiteral("Sınav dosyası bozuk: sürümü okunamadı."));
    if (sürüm.toDouble() > SınavDosyası::kSürüm)
        return red(QStringLiteral("Bu sınav dosyası programın daha yeni bir sürümüyle kaydedilmiş "
                                  "(dosya sürümü %1, bu programınki %2). Açmak için programı "
                                  "güncelleyiniz.")
                       .arg(sürüm.toDouble())
                       .arg(SınavDosyası::kSürüm));

    SınavDosyası d;
    Okuyucu k;
    // A missing or unknown kind is refused at once, since everything below depends on it.
    const QString tür = o.value(QStringLiteral("tur")).toString();
    if (tür == QStringLiteral("test"))
        d.tür = SınavDosyası::Tür::Test;
    else if (tür == QStringLiteral("klasik"))
        d.tür = SınavDosyası::Tür::Klasik;
    else
        return red(QStringLiteral("Sınav dosyası bozuk: sınavın türü (test ya da klasik) yok."));
    const bool test = d.tür == SınavDosyası::Tür::Test;

    const QJsonValue başlıkDeğeri = o.value(QStringLiteral("sinav"));
    if (!başlıkDeğeri.isObject())
        return red(QStringLiteral("Sınav dosyası bozuk: sınav bilgileri yok."));
    const QJsonObject b = başlıkDeğeri.toObject();
    // The header fields only record faults; reading goes on and the first fault is returned below.
    d.okul = k.metin(b, "okul");
    d.öğretimYılı = k.metin(b, "ogretimYili");
    d.dönem = k.metin(b, "donem");
    d.sınavAdı = k.metin(b, "sinavAdi");
    d.sınıf = k.metin(b, "sinif");
    d.ders = k.metin(b, "ders");
    d.öğretmen = k.metin(b, "ogretmen");
    d.soruSayısı = k.hücre(b, "soruSayisi");
    d.enFazlaPuan = k.hücre(b, "enFazlaPuan");
    d.başarıSınırı = k.hücre(b, "basariSiniri");
    // A file without a maximum score or a pass mark takes a new exam's; one that is not a
    // number is refused, as the window's field would refuse it.
    for (auto [alan, ad, boşken] : {std::tuple{&d.enFazlaPuan, "en fazla puan", PuanSınırları::kEnFazlaPuan},
                                    std::tuple{&d.başarıSınırı, "başarı sınırı", PuanSınırları::kBaşarıSınırı}}) {
        // Once an earlier field is faulty, the loop stops before checking these, so the refusal
        // names that first fault.
        if (!k.iyi())
            break;
        if (alan->trimmed().isEmpty())
            *alan = NumberText::plain(boşken);
        else if (!NumberText::isNumber(*alan))
            return red(QStringLiteral("Sınav dosyasındaki %1 bir sayı değil: \"%2\".")
                           .arg(QString::fromUtf8(ad), *alan));
    }
    d.grafik = k.metin(o, "grafik");
    const QJsonValue oto = o.value(QStringLiteral("otomatikKayit"));
    if (!oto.isUndefined() && !oto.isBool())
        k.bozuk(QStringLiteral("\"otomatikKayit\" evet/hayır değil"));
    // A missing value reads as false; null or any non-boolean is a fault.
    d.otomatikKayıt = oto.toBool();
    // A count that is not a number is taken as 0; a fractional one is cut toward zero.
    const int soru = NumberText::isNumber(d.soruSayısı) ? int(NumberText::value(d.soruSayısı)) : 0;
    // More than 1000 questions is a limit fault; a negative count is damage.
    if (soru > kEnFazlaSoru)
        k.sınırAşıldı(QStringLiteral("soru"), kEnFazlaSoru, soru);
    if (soru < 0)
        k.bozuk(QStringLiteral("soru sayısı"));
    // Lists are as long as the table had columns, which may differ from a count being typed;
    // they are bounded by the largest exam the program builds.
    if (test) {
        // With no key object, toObject() is empty, so each group reads as missing and gives an
        // empty list without a fault.
        const QJsonValue a = o.value(QStringLiteral("anahtarlar"));
        if (!a.isUndefined() && !a.isObject())
            k.bozuk(QStringLiteral("cevap anahtarları"));
        for (int g = 0; g < 4; ++g)
            d.anahtarlar[size_t(g)] = k.hücreler(a.toObject().value(QLatin1String(kGruplar[g])),
                                                 QStringLiteral("anahtarlar"), kEnFazlaSoru);
        // Optional: a layout that is present must be an array of exactly 10 whole numbers from 0
        // to kTAyEnBüyükDeğer, and the finished layout must then pass isValid().
        const QJsonValue dz = o.value(QStringLiteral("optikDuzen"));
        if (!dz.isUndefined()) {
            const QJsonArray da = dz.toArray();
            if (!dz.isArray() || da.size() != 10) {
                k.bozuk(QStringLiteral("optik düzen"));
            } else {
                for (int i = 0; i < 10; ++i) {
                    const double v = da.at(i).toDouble(-1);
                    if (!da.at(i).isDouble() || v != std::floor(v) || v < 0 || v > kTAyEnBüyükDeğer)
                        k.bozuk(QStringLiteral("optik düzen"));
                    else
                        d.düzen.setValue(i, int(v));
                }
                if (!d.düzen.isValid())
                    k.bozuk(QStringLiteral("optik düzen"));
            }
        }
        const QJsonValue hv = o.value(QStringLiteral("soruHaritasi"));
        // Optional: present, it must be an array of at most 1000 rows; a non-array reads as empty,
        // so no rows are built.
        if (!hv.isUndefined() && !hv.isNull() &&
            (!hv.isArray() || hv.toArray().size() > kEnFazlaSoru))
            k.bozuk(QStringLiteral("soru haritası"));
        for (const QJsonValue &e : hv.toArray()) {
            if (!e.isObject()) {
                k.bozuk(QStringLiteral("soru haritası"));
                break;
            }
            const QJsonObject satır = e.toObject();
            SınavDosyası::HaritaSatırı h;
            for (int g = 0; g < 4; ++g) {
                const QJsonValue v = satır.value(QLatin1String(kGruplar[g]));
                // A missing or null position stays 0, meaning not placed; one that is present must
                // be a whole number from 1 to 1000.
                if (v.isUndefined() || v.isNull())
                    continue;
                const double n = v.toDouble(-1);
                if (!v.isDouble() || n != std::floor(n) || n < 1 || n > kEnFazlaSoru)
                    k.bozuk(QStringLiteral("soru haritası"));
                else
                    h.yer[size_t(g)] = int(n);
            }
            h.kazanım = k.metin(satır, "kazanim");
            d.harita.append(h);
        }
    } else {
        // Classic questions: each must be an object and gives one point cell and one outcome, so
        // both lists grow in step. More than 1000 is a limit fault.
        const QJsonValue sv = o.value(QStringLiteral("sorular"));
        if (!sv.isUndefined() && !sv.isArray())
            k.bozuk(QStringLiteral("sorular"));
        if (sv.toArray().size() > kEnFazlaSoru)
            k.sınırAşıldı(QStringLiteral("soru"), kEnFazlaSoru, sv.toArray().size());
        for (const QJsonValue &e : sv.toArray()) {
            if (!e.isObject()) {
                k.bozuk(QStringLiteral("sorular"));
                break;
            }
            d.puanDeğerleri.append(k.hücre(e.toObject(), "puan"));
            d.kazanımlar.append(k.metin(e.toObject(), "kazanim"));
        }
    }
    const QJsonValue eşik = o.value(QStringLiteral("kazanimEsigi"));
    // Optional: it must be a number from 0 to 100 inclusive; otherwise it is a fault and the
    // threshold stays 70.
    if (!eşik.isUndefined()) {
        if (!eşik.isDouble() || eşik.toDouble() < 0 || eşik.toDouble() > 100)
            k.bozuk(QStringLiteral("kazanım eşiği"));
        else
            d.kazanımEşiği = eşik.toDouble();
    }
    // A missing student list gives no students; any other non-array is a fault.
    const QJsonValue öv = o.value(QStringLiteral("ogrenciler"));
    if (!öv.isUndefined() && !öv.isArray())
        k.bozuk(QStringLiteral("öğrenci listesi"));
    // Counted before a single student is built: a file of a million rows is refused at once.
    if (öv.toArray().size() > kSınavDosyasıEnFazlaÖğrenci)
        k.sınırAşıldı(QStringLiteral("öğrenci"), kSınavDosyasıEnFazlaÖğrenci, öv.toArray().size());
    // Header, key and settings faults end the read here, before any student is built.
    if (!k.iyi())
        return red(k.hata);
    const QString cevapAdı = test ? QStringLiteral("cevaplar") : QStringLiteral("puanlar");
    // Students are built in order; the loop stops at the first faulty row instead of reading on.
    for (const QJsonValue &e : öv.toArray()) {
        if (!k.iyi())
            break;
        if (!e.isObject()) {
            k.bozuk(QStringLiteral("öğrenci listesi"));
            break;
        }
        const QJsonObject s = e.toObject();
        SınavDosyası::Öğrenci ö;
        ö.no = k.metin(s, "no");
        ö.sınıf = k.metin(s, "sinif");
        ö.ad = k.metin(s, "ad");
        ö.grup = k.metin(s, "grup");
        // Each student's cells are bounded by 1000; a longer list is reported as a question limit.
        ö.cevaplar = k.hücreler(s.value(cevapAdı), cevapAdı, kEnFazlaSoru);
        const QJsonValue g = s.value(QStringLiteral("girmedi"));
        if (!g.isUndefined() && !g.isBool())
            k.bozuk(QStringLiteral("\"girmedi\" evet/hayır değil"));
        ö.girmedi = g.toBool();
        d.öğrenciler.append(ö);
    }
    if (!k.iyi())
        return red(k.hata);
    return d;
}

bool SınavDosyasıYaz(const QString &yol, const SınavDosyası &d, QString *hata)
{
    // The error message names only the file, not its folder, followed by SafeWrite's reason.
    const SafeWrite::Result w = SafeWrite::replace(yol, SınavDosyasıMetni(d));
    if (!w.ok && hata)
        *hata = QStringLiteral("%1 dosyası kaydedilemedi: %2").arg(QFileInfo(yol).fileName(), w.reason);
    return w.ok;
}

std::optional<SınavDosyası> SınavDosyasıOku(const QString &yol, QString *hata)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        if (hata)
            *hata = QStringLiteral("%1 dosyası açılamadı: %2")
                        .arg(QFileInfo(yol).fileName(), f.errorString());
        return std::nullopt;
    }
    // Nothing here means only that the file passed 64 MiB; bytes that did come back go on to be
    // decoded.
    const std::optional<QByteArray> bytes = readBounded(f, kEnBüyükDosya);
    if (!bytes) {
        if (hata)
            *hata = QStringLiteral("%1 dosyası bir sınav dosyası için çok büyük (%2 MB'tan büyük).")
                        .arg(QFileInfo(yol).fileName())
                        .arg(kEnBüyükDosya / (1024 * 1024));
        return std::nullopt;
    }
    return SınavDosyasıÇöz(*bytes, hata);
}

namespace ExamFileDialogs {

namespace {
// The dialogs' filter: exam files by extension first, then all files.
const QString süzgeç = QStringLiteral("Pusula Sınav Dosyaları (*.pusula);;Tüm Dosyalar(*)");
} // namespace

bool Kaydet(const QString &önerilen, const std::function<bool(const QString &)> &yaz)
{
    // A cancelled or empty choice and a failed write both give false without a message; the
    // confirmation with the full path comes only after yaz succeeds.
    const std::optional<QString> yol = kayıtYoluSor(QStringLiteral("SINAVI KAYDET"), süzgeç, önerilen);
    if (!yol || yol->isEmpty() || !yaz(*yol))
        return false;
    prompts().message(Icon::None, QStringLiteral("BİLGİ"),
                      QStringLiteral("Sınav; \n%1\n... Adıyla Dosyaya Kaydedildi. ...").arg(*yol),
                      Buttons::Ok);
    return true;
}

std::optional<QString> AçılacakDosya()
{
    // An empty path is treated the same as a cancel.
    const std::optional<QString> yol = prompts().openFile(QStringLiteral("SINAV AÇ"), süzgeç, QString());
    if (!yol || yol->isEmpty())
        return std::nullopt;
    return yol;
}

std::optional<SınavDosyası> PencereİçinOku(const QString &yol, SınavDosyası::Tür tür)
{
    QString hata;
    std::optional<SınavDosyası> d = SınavDosyasıOku(yol, &hata);
    // A file that was read has an empty hata, so a wrong kind replaces it with a message naming
    // the window to use.
    if (d && d->tür != tür)
        hata = tür == SınavDosyası::Tür::Test
                   ? QStringLiteral("Bu bir klasik sınav dosyası. Klasik sınav penceresinden açınız.")
                   : QStringLiteral("Bu bir test sınavı dosyası. Test sınavı penceresinden açınız.");
    // A read failure and a wrong kind both show the error message and give nothing.
    if (!d || d->tür != tür) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return std::nullopt;
    }
    return d;
}

} // namespace ExamFileDialogs
