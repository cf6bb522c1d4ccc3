/*
 * Reads an answer key, an optional question map and optical files, and groups the readable lines
 * into classes by their class field, ordered by DoğalSıradaÖnce. Hesapla builds one TestSınavı per
 * class and one more, "OKUL", from every student, all with the same header, limits, map and key.
 * The rest reads those results: share of correct answers per question and booklet, outcome shares,
 * summary rows, tables, a chart and the summary report. Yaz writes each class's result file and
 * PDFs into its own folder, then the school summary PDF and workbook. The call order matters:
 * AnahtarıOku before HaritayıOku and Hesapla, and SonuçlarıOku drops old results, so Hesapla must
 * run again before Yaz.
 */
#include "school/School.h"

#include "core/FileNames.h"
#include "core/LineFile.h"
#include "export/Json.h"
#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "reports/PdfQueue.h"
#include "reports/Report.h"
#include "reports/ReportPainter.h"
#include "stats/ChartPicture.h"
#include "import/QuestionMapFile.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"
#include "reports/OutcomeReport.h"

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {
// A class field left blank in the file still needs a name and a folder.
const QString sınıfsız = QStringLiteral("Sınıfsız");
// Questions per picture of the summary's question table: one picture a page.
constexpr int sayfaBaşınaSoru = 25;

// Blank class fields all fall into the single "Sınıfsız" group, so those students still get a
// folder and a report.
QString sınıfAdı(const QString &alan)
{
    const QString ad = SınıfKırp(alan);
    return ad.isEmpty() ? sınıfsız : ad;
}
} // namespace

namespace {
// A value's JSON text as it stands `derinlik` levels deep in an indented document (Qt's four
// spaces a level), or compact.
QByteArray jsonMetni(const QJsonObject &o, bool girintili, int derinlik)
{
    // Example at depth 1: Qt gives "{\n    \"a\": 1\n}\n". After the chop and the replace, the
    // inner line sits at 8 spaces and the closing brace at 4, which fits the value placed after a
    // key at depth 1.
    QByteArray metin = QJsonDocument(o).toJson(girintili ? QJsonDocument::Indented : QJsonDocument::Compact);
    if (!girintili)
        return metin;
    metin.chop(1); // the document's closing line end
    return metin.replace("\n", "\n" + QByteArray(4 * derinlik, ' '));
}

QByteArray jsonAnahtarı(const QString &ad)
{
    // Serialising ["10-A"] gives the string with JSON escaping applied. mid(1, size − 2) drops the
    // brackets and leaves "\"10-A\"", quotes included.
    const QByteArray dizi = QJsonDocument(QJsonArray{ad}).toJson(QJsonDocument::Compact);
    return dizi.mid(1, dizi.size() - 2); // the escaped string without the brackets
}
} // namespace

bool OkulSınavı::JsonYaz(const std::function<bool(const QByteArray &)> &yaz, bool girintili,
                         bool klasörlerle) const
{
    // The same document a QJsonObject of the whole school would give, written class by class.
    const QByteArray st = girintili ? "\n" : "", g1 = girintili ? "    " : "",
                     g2 = girintili ? "        " : "", ayraç = girintili ? ": " : ":";
    // Before Hesapla there is no school exam, and the "okul" object carries only the count of
    // unreadable lines.
    QJsonObject okul{{"okunamayan_satir", m_okunamayan}};
    if (m_okul)
        okul = QJsonObject{{"istatistik", İstatistikJson(m_okul->sonuç().istatistik)},
                           {"tum_kitapciklar", TümKitapçıklarJson(m_okul->sonuç())},
                           {"kazanimlar", KazanımlarJson(m_okul->sonuç())},
                           {"okunamayan_satir", m_okunamayan}};
    // klasörAdları follows sınıflar(), which follows m_sınıflar, so klasörler[i] belongs to class
    // i.
    const QStringList klasörler = klasörlerle ? klasörAdları() : QStringList();
    // Each yaz call passes one chunk. A false return stops the writing at once, and the function
    // returns false.
    if (!yaz("{" + st + g1 + "\"okul\"" + ayraç + jsonMetni(okul, girintili, 1) + "," + st + g1 +
             "\"siniflar\"" + ayraç + "{" + st))
        return false;
    for (size_t i = 0; i < m_sınıflar.size(); ++i) {
        const TestSınavı &s = *m_sınıflar[i];
        QJsonObject sınıf{{"istatistik", İstatistikJson(s.sonuç().istatistik)},
                          {"gruplar", GruplarJson(s.sonuç())},
                          {"tum_kitapciklar", TümKitapçıklarJson(s.sonuç())},
                          {"kazanimlar", KazanımlarJson(s.sonuç())}};
        if (klasörlerle)
            sınıf.insert(QStringLiteral("klasor"), klasörler[qsizetype(i)]);
        // A comma follows every class but the last, so the object stays valid JSON.
        if (!yaz(g2 + jsonAnahtarı(s.sınav.başlık.sınıf) + ayraç + jsonMetni(sınıf, girintili, 2) +
                 (i + 1 < m_sınıflar.size() ? "," : "") + st))
            return false;
    }
    return yaz(g1 + "}" + st + "}" + st);
}

QString OkulSınavı::DosyaAdı(const QString &ad)
{
    return FileNames::safe(ad);
}

QStringList OkulSınavı::girdiler() const
{
    // The key path comes first, then the optical files; an empty key path is left out.
    QStringList out = m_cevapYolları;
    if (!m_anahtarYolu.isEmpty())
        out.prepend(m_anahtarYolu);
    return out;
}

QStringList OkulSınavı::klasörAdları() const
{
    return FileNames::distinct(sınıflar());
}

bool OkulSınavı::AnahtarıOku(const QString &yol, QString *hata)
{
    // State changes only on success: a failed read or a key with no questions leaves the earlier
    // key in place and puts the reason in `hata`.
    PromptRecord red;
    const std::optional<AnahtarDosyası> a = AnahtarDosyasıOku(yol, &red);
    if (!a) {
        *hata = red.text;
        return false;
    }
    if (a->soruSayısı <= 0) {
        *hata = QStringLiteral("Cevap anahtarında soru yok: %1").arg(yol);
        return false;
    }
    m_anahtar = *a;
    m_anahtarVar = true;
    m_anahtarYolu = yol;
    return true;
}

bool OkulSınavı::HaritayıOku(const QString &yol, QString *hata)
{
    // A throwaway test exam loaded with the current key lets the map reader check the map against
    // it, so AnahtarıOku must have run first. On failure `harita` is unchanged.
    Sınav s;
    s.tür = SınavTürü::Test;
    AnahtarıModeleYükle(s, m_anahtar);
    const std::optional<SoruHaritası> h = SınavİçinHaritaOku(yol, s, hata);
    if (!h)
        return false;
    harita = *h;
    return true;
}

bool OkulSınavı::OptikOku(const QString &yol, const OptikDüzen &düzen, QString *hata)
{
    return SonuçlarıOku({yol}, düzen, hata);
}

bool OkulSınavı::SonuçlarıOku(const QStringList &yollar, const OptikDüzen &düzen, QString *hata)
{
    // An invalid layout, or one with more answers than kEnFazlaSoru, is refused before any file is
    // opened.
    if (!düzen.isValid() || düzen.CevapSayısı > kEnFazlaSoru) {
        *hata = QStringLiteral("Optik okuyucu ayarları geçersiz. Ayarları düzeltip yeniden "
                               "deneyiniz.");
        return false;
    }
    // Keyed by class name, so the same class found in two files, or in scattered lines, is merged
    // into one group.
    std::map<QString, QList<OptikSatır>> gruplar;
    int okunamayan = 0;
    for (const QString &yol : yollar) {
        const LineFile::ReadResult dosya = LineFile::read(yol);
        if (!dosya.ok) {
            *hata = dosya.error;
            return false;
        }
        for (const QString &satır : dosya.lines) {
            // Blank lines are skipped: they are neither students nor counted as unreadable.
            if (satır.trimmed().isEmpty())
                continue;
            // A line the layout cannot read is no student; it is counted for the summary.
            const std::optional<OptikSatır> ö =
                OptikSatırUyar(satır, düzen) ? OptikSatırOku(satır, düzen) : std::nullopt;
            if (!ö) {
                ++okunamayan;
                continue;
            }
            gruplar[sınıfAdı(ö->sınıf)].append(*ö);
        }
    }
    // Not one line fits the layout: an error naming every file, and the earlier read is left
    // intact.
    if (gruplar.empty()) {
        *hata = QStringLiteral("Dosyada bu düzene uyan öğrenci satırı yok: %1")
                    .arg(yollar.join(QStringLiteral(", ")));
        return false;
    }
    // Replaced only after a full success. The old class and school results are dropped so they
    // cannot mix with the new students, and Hesapla must run again.
    m_sınıfÖğrencileri.clear();
    for (auto &[ad, öğrenciler] : gruplar)
        m_sınıfÖğrencileri.append({ad, std::move(öğrenciler)});
    // Reorders the groups by DoğalSıradaÖnce. The sort is stable, so names it treats as equal keep
    // the map's order.
    std::stable_sort(m_sınıfÖğrencileri.begin(), m_sınıfÖğrencileri.end(),
                     [](const auto &a, const auto &b) { return DoğalSıradaÖnce(a.first, b.first); });
    m_düzen = düzen;
    m_okunamayan = okunamayan;
    m_cevapYolları = yollar;
    m_sınıflar.clear();
    m_okul.reset();
    return true;
}

bool OkulSınavı::Hesapla(const std::function<bool(int, int, const QString &)> &ilerleme)
{
    // Returns false when there is no key or no grouped students, without touching the earlier
    // results.
    if (!m_anahtarVar || m_sınıfÖğrencileri.isEmpty())
        return false;
    // Each exam takes the school header with its own class name, plus the shared limits, map,
    // outcome threshold and key, and is computed before it is returned.
    auto sınavKur = [this](const QString &ad, const QList<OptikSatır> &öğrenciler) {
        auto s = std::make_unique<TestSınavı>();
        s->sınav.başlık = başlık;
        s->sınav.başlık.sınıf = ad;
        s->sınav.enFazlaPuan = enFazlaPuan;
        s->sınav.başarıSınırı = başarıSınırı;
        s->sınav.harita = harita;
        s->sınav.kazanımEşiği = kazanımEşiği;
        AnahtarıModeleYükle(s->sınav, m_anahtar);
        s->sınav.öğrenciler = OptiktenÖğrenciler(öğrenciler);
        s->Hesapla();
        return s;
    };
    m_sınıflar.clear();
    QList<OptikSatır> hepsi;
    const int n = int(m_sınıfÖğrencileri.size());
    for (int i = 0; i < n; ++i) {
        const auto &[ad, öğrenciler] = m_sınıfÖğrencileri[i];
        // Progress is asked for before each class. A false answer stops with the classes built so
        // far.
        if (ilerleme && !ilerleme(i, n, ad))
            return false;
        m_sınıflar.push_back(sınavKur(ad, öğrenciler));
        // hepsi gathers every student in class order, so the school exam named "OKUL" is computed
        // from the same lines as the classes.
        hepsi += öğrenciler;
    }
    m_okul = sınavKur(QStringLiteral("OKUL"), hepsi);
    return true;
}

QStringList OkulSınavı::sınıflar() const
{
    QStringList out;
    for (const auto &s : m_sınıflar)
        out << s->sınav.başlık.sınıf;
    return out;
}

// A name that matches no class, "OKUL" among them, gives the whole-school exam; the callers use
// this to ask for the school.
const TestSınavı &OkulSınavı::sınıf(const QString &ad) const
{
    for (const auto &s : m_sınıflar)
        if (s->sınav.başlık.sınıf == ad)
            return *s;
    return *m_okul;
}

std::optional<double> OkulSınavı::soruOranı(const QString &ad, int q,
                                            std::optional<int> kitapçık) const
{
    const TestSınavı &s = sınıf(ad);
    const SınavSonucu &r = s.sonuç();
    // Under the map q is booklet A's question, found in each booklet at its own place; a booklet
    // the map does not place has no such question.
    const bool haritalı = HaritaKullanılır(s.sınav);
    int öğrenci = 0, doğru = 0;
    // Bounded by both lists, so a result list shorter than the students ends the loop early.
    for (int i = 0; i < s.sınav.öğrenciler.size() && size_t(i) < r.öğrenciler.size(); ++i) {
        const ÖğrenciSonucu &ö = r.öğrenciler[size_t(i)];
        // Students not counted are skipped. When a booklet is given, so are the students of other
        // booklets.
        if (!ö.sayılır || (kitapçık && ö.anahtar != *kitapçık))
            continue;
        int yer = q;
        if (haritalı) {
            // With a map, q is booklet A's number. For a student of a booklet that the map places,
            // yer is that booklet's own number for q; otherwise yer is 0 and the student is
            // skipped.
            yer = KitapçıkHaritada(s.sınav.harita, ö.anahtar) ? HaritadakiYeri(s.sınav.harita, ö.anahtar, q) : 0;
            if (yer <= 0)
                continue;
        }
        // A question the student's key does not have is no item for him.
        const QString anahtar = AnahtarCevabı(s.sınav, ö.anahtar, yer);
        if (anahtar.isEmpty())
            continue;
        ++öğrenci;
        // The comparison adds 1 for a correct answer and 0 otherwise. For example, 18 correct of
        // 30 eligible gives 0.6.
        doğru += CevapDurumuBul(Cevap(s.sınav.öğrenciler[i], yer), anahtar) == CevapDurumu::Doğru;
    }
    // No eligible student gives no value, which the tables show as blank or "—", not as 0.
    if (öğrenci == 0)
        return std::nullopt;
    return double(doğru) / öğrenci;
}

std::optional<double> OkulSınavı::kazanımOranı(const QString &ad, int kazanım) const
{
    const std::vector<KazanımSonucu> &k = sınıf(ad).sonuç().kazanımlar;
    // An outcome index outside this exam's results gives no value.
    if (kazanım < 0 || size_t(kazanım) >= k.size())
        return std::nullopt;
    return k[size_t(kazanım)].başarıOranı;
}

bool OkulSınavı::haritaylaKarşılaştırılır() const
{
    // True only after Hesapla, and only when the school exam can use its map.
    return m_okul && HaritaKullanılır(m_okul->sınav);
}

QList<OkulSınavı::SoruSütunu> OkulSınavı::soruSütunları() const
{
    QList<SoruSütunu> out;
    for (const auto &s : m_sınıflar) {
        const QString ad = s->sınav.başlık.sınıf;
        // Under the map a question is the same question in every booklet.
        if (HaritaKullanılır(s->sınav)) {
            out.append({ad, std::nullopt, ad});
            continue;
        }
        // Without a map, booklets are compared by their keys. When every booklet has the same key,
        // or there are fewer than two booklets, the class gets one column. Otherwise it gets a
        // column per booklet, titled like "10-A (B)".
        const QStringList harfler = s->sonuç().grupHarfleri();
        bool aynı = true;
        for (const QString &h : harfler)
            aynı = aynı && s->sınav.anahtarlar[size_t(*Kitapçık(h))] ==
                               s->sınav.anahtarlar[size_t(*Kitapçık(harfler.first()))];
        if (aynı || harfler.size() < 2) {
            out.append({ad, std::nullopt, ad});
            continue;
        }
        for (const QString &h : harfler)
            out.append({ad, *Kitapçık(h), QStringLiteral("%1 (%2)").arg(ad, h)});
    }
    return out;
}

QString OkulSınavı::SoruTablosuNotu() const
{
    if (haritaylaKarşılaştırılır())
        return QStringLiteral("Sorular soru haritasıyla A kitapçığının sırasına göre karşılaştırılmıştır.");
    return HaritasızSoruTablosuNotu();
}

QString OkulSınavı::HaritasızSoruTablosuNotu()
{
    return QStringLiteral("Soru haritası yok: sorular kitapçıktaki sıralarına göre "
                          "karşılaştırılmıştır. Anahtarları farklı kitapçıklar ayrı sütunlardadır.");
}

QList<ÖzetSatırı> OkulSınavı::özet() const
{
    QList<ÖzetSatırı> out;
    // Builds one row from an exam's statistics, adding a note when some counted students' booklets
    // are none of A–D.
    auto satır = [](const QString &ad, const TestSınavı &s) {
        const Sınıfİstatistikleri &k = s.sonuç().istatistik.kayıt;
        ÖzetSatırı ö{ad, k.ÖğrenciSayısı, k.Ortalama, k.Medyan, k.StandartSapma, k.BaşarıOranı,
                     k.EnYüksekPuan, k.EnDüşükPuan, s.sonuç().istatistik.zorluk, QString()};
        // Booklets none of A–D and rows without one are both scored with A's key: on a school's
        // optical file an unmarked booklet is worth a look.
        const auto &r = s.sonuç().öğrenciler;
        int dışarıda = 0;
        for (int i = 0; i < s.sınav.öğrenciler.size() && size_t(i) < r.size(); ++i)
            dışarıda += r[size_t(i)].sayılır && !Kitapçık(s.sınav.öğrenciler[i].grup);
        if (dışarıda > 0)
            ö.not_ = QStringLiteral("%1 öğrencinin kitapçığı A–D dışında; A kitapçığının "
                                    "anahtarıyla puanlandı.")
                         .arg(dışarıda);
        return ö;
    };
    for (const auto &s : m_sınıflar)
        out << satır(s->sınav.başlık.sınıf, *s);
    if (m_okul) {
        ÖzetSatırı okul = satır(QStringLiteral("OKUL"), *m_okul);
        // The unreadable-lines note replaces any booklet note on the school row.
        if (m_okunamayan > 0)
            okul.not_ = QStringLiteral("%1 satır okunamadı").arg(m_okunamayan);
        out << okul;
    }
    return out;
}

QList<DışaTablo> OkulSınavı::özetTabloları() const
{
    // The last field is the number of header rows: one here, and two for the question table below
    // (its note and the titles).
    DışaTablo sınıflarTablosu{QStringLiteral("Sınıflar"), {}, 1};
    sınıflarTablosu.satırlar << QList<QVariant>{
        QStringLiteral("SINIF"), QStringLiteral("ÖĞRENCİ"), QStringLiteral("ORTALAMA"),
        QStringLiteral("MEDYAN"), QStringLiteral("STANDART SAPMA"), QStringLiteral("BAŞARI ORANI (%)"),
        QStringLiteral("EN YÜKSEK"), QStringLiteral("EN DÜŞÜK"), QStringLiteral("ZORLUK"),
        QStringLiteral("NOT")};
    for (const ÖzetSatırı &s : özet())
        sınıflarTablosu.satırlar << QList<QVariant>{s.ad, s.öğrenci, s.ortalama, s.medyan, s.sapma,
                                                    s.başarıOranı, s.enYüksek, s.enDüşük, s.zorluk,
                                                    s.not_};
    // How the questions are matched stands above the table, as its first header row.
    DışaTablo sorular{QStringLiteral("Sorular"), {}, 2};
    sorular.satırlar << QList<QVariant>{SoruTablosuNotu()};
    const QList<SoruSütunu> sütunlar = soruSütunları();
    QList<QVariant> başlıklar{QStringLiteral("SORU")};
    for (const SoruSütunu &s : sütunlar)
        başlıklar << s.başlık;
    sorular.satırlar << başlıklar;
    // One row per question. A column with no value gets an empty QVariant, so the cell stays
    // blank, not 0.
    for (int q = 1; q <= soruSayısı(); ++q) {
        QList<QVariant> satır{q};
        for (const SoruSütunu &s : sütunlar) {
            const std::optional<double> p = soruOranı(s.sınıf, q, s.kitapçık);
            satır << (p ? QVariant(*p) : QVariant());
        }
        sorular.satırlar << satır;
    }
    QList<DışaTablo> out{sınıflarTablosu, sorular};
    // The outcomes × classes, with the school as a whole last; shares in percent.
    const std::vector<KazanımSonucu> *kazanımlar = m_okul ? &m_okul->sonuç().kazanımlar : nullptr;
    if (kazanımlar && !kazanımlar->empty()) {
        DışaTablo t{QStringLiteral("Kazanımlar"), {}, 1};
        QList<QVariant> başlık{QStringLiteral("KOD"), QStringLiteral("KAZANIM"), QStringLiteral("SORULAR")};
        for (const QString &s : sınıflar())
            başlık << s;
        başlık << QStringLiteral("OKUL");
        t.satırlar << başlık;
        for (int i = 0; i < int(kazanımlar->size()); ++i) {
            const KazanımSonucu &k = (*kazanımlar)[size_t(i)];
            QStringList sorular;
            for (int q : k.sorular)
                sorular << QString::number(q);
            QList<QVariant> satır{k.kod, k.metin, sorular.join(QStringLiteral(", "))};
            // Class columns first, then OKUL, which kazanımOranı resolves through sınıf()'s fall
            // back to the school.
            for (const QString &s : sınıflar() + QStringList{QStringLiteral("OKUL")}) {
                const std::optional<double> o = kazanımOranı(s, i);
                satır << (o ? QVariant(*o) : QVariant());
            }
            t.satırlar << satır;
        }
        out << t;
    }
    return out;
}

QImage OkulSınavı::ortalamaGrafiği(QSize boyut) const
{
    QImage img(boyut, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    // The text scales with the image: a height of 760 gives 27-pixel text, and the size is never
    // under 10.
    font.setPixelSize(std::max(10, boyut.height() / 28));
    p.setFont(font);
    const QFontMetrics fm(font);
    const QStringList adlar = sınıflar();
    // The plot area leaves room on the left for the widest axis label ("100") and its gap, two
    // text lines on top for the titles, and two lines plus 8 pixels at the bottom for the class
    // names.
    const QRect alan(fm.horizontalAdvance(QStringLiteral("100")) + 16, fm.height() * 2,
                     boyut.width() - fm.horizontalAdvance(QStringLiteral("100")) - 32,
                     boyut.height() - fm.height() * 4 - 8);
    // With no classes, or a plot area under 20 pixels either way, the image stays plain white.
    if (adlar.isEmpty() || alan.width() < 20 || alan.height() < 20)
        return img;
    // The scale tops out at the maximum score, and never below 1, which avoids dividing by zero. y
    // clamps, so with a maximum of 100 a mean of 75 sits three quarters up and a mean above 100
    // sits at the top.
    const double üst = std::max(1.0, enFazlaPuan);
    auto y = [&](double v) { return alan.bottom() - alan.height() * std::clamp(v / üst, 0.0, 1.0); };
    p.setPen(QColor(220, 220, 220));
    // Five grid lines with their values, at 0, ¼, ½, ¾ and all of the maximum score.
    for (int i = 0; i <= 4; ++i) {
        const double v = üst * i / 4;
        p.drawLine(QPointF(alan.left(), y(v)), QPointF(alan.right(), y(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y(v) - fm.height() / 2.0, alan.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, NumberText::plain(v));
        p.setPen(QColor(220, 220, 220));
    }
    const double genişlik = double(alan.width()) / adlar.size();
    // Labels are drawn every k-th bar so they do not overlap. If "10-AA" plus its gap takes 86
    // pixels and each bar slot is 58 pixels wide, then k = ceil(86/58) = 2.
    const int etiketAdımı = std::max(1, int(std::ceil(
        (fm.horizontalAdvance(QStringLiteral("10-AA")) + 6) / std::max(1.0, genişlik))));
    for (int i = 0; i < adlar.size(); ++i) {
        const double ort = sınıf(adlar[i]).sonuç().istatistik.kayıt.Ortalama;
        const QRectF çubuk(alan.left() + i * genişlik + genişlik * 0.15, y(ort), genişlik * 0.7,
                           alan.bottom() - y(ort));
        p.fillRect(çubuk, QColor::fromRgb(GrafikÇubukRengi));
        if (i % etiketAdımı == 0) {
            p.setPen(Qt::black);
            // The label box is three bar slots wide, starting one slot to the left, so it is
            // centred under bar i.
            p.drawText(QRectF(alan.left() + i * genişlik - genişlik, alan.bottom() + 4, genişlik * 3,
                              fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, adlar[i]);
        }
    }
    // The school's mean across every class.
    const double okulOrt = m_okul ? m_okul->sonuç().istatistik.kayıt.Ortalama : 0;
    // A dashed red line for the school mean across all students, thicker on taller images and at
    // least 2 pixels.
    QPen kalem(QColor(200, 30, 30), std::max(2, boyut.height() / 200), Qt::DashLine);
    p.setPen(kalem);
    p.drawLine(QPointF(alan.left(), y(okulOrt)), QPointF(alan.right(), y(okulOrt)));
    p.setPen(QColor(200, 30, 30));
    p.drawText(QRectF(alan.left(), 0, alan.width(), fm.height() * 2), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Okul ortalaması: %1").arg(NumberText::grouped2(okulOrt)));
    p.setPen(Qt::black);
    p.drawText(QRectF(alan.left(), 0, alan.width(), fm.height() * 2), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Sınıfların puan ortalamaları"));
    p.drawLine(alan.bottomLeft(), alan.bottomRight());
    return img;
}

namespace {
// A bordered cell of the summary's tables, its text cut short with "…" where it is too long.
void tabloHücresi(QPainter &p, const QFont &font, const QRectF &r, const QString &metin,
                  const QColor &renk, bool kalın, int hiza)
{
    // An invalid colour, such as a default QColor, leaves the cell unfilled; empty cells use this.
    if (renk.isValid())
        p.fillRect(r, renk);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(r);
    QFont f = font;
    f.setBold(kalın);
    p.setFont(f);
    p.setPen(Qt::black);
    // 4 pixels of padding on each side. The text is cut with "…" to the inner width.
    const QRectF iç = r.adjusted(4, 0, -4, 0);
    p.drawText(iç, hiza, QFontMetrics(f).elidedText(metin, Qt::ElideRight, int(iç.width())));
}

// One page of the question × class table: questions [ilk, son], cells coloured by difficulty.
QImage soruSayfası(const OkulSınavı &o, int ilk, int son, QSize boyut)
{
    QImage img(boyut, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    const QList<OkulSınavı::SoruSütunu> adlar = o.soruSütunları();
    // The header row plus one row per question: questions 1–25 give 26 rows.
    const int satırlar = son - ilk + 2;
    const double h = double(boyut.height()) / satırlar;
    // One column for the question number plus one per column from soruSayfası's list.
    const double w = double(boyut.width()) / (adlar.size() + 1);
    QFont font(QStringLiteral("Liberation Sans"));
    // The font takes half the row height or a quarter of the column width, whichever is smaller,
    // and is at least 6 pixels.
    font.setPixelSize(std::max(6, int(std::min(h * 0.5, w / 4.2))));
    p.setFont(font);
    auto hücre = [&](int satır, int sütun, const QString &metin, const QColor &renk, bool kalın) {
        tabloHücresi(p, font, QRectF(sütun * w, satır * h, w, h), metin, renk, kalın, Qt::AlignCenter);
    };
    hücre(0, 0, QStringLiteral("SORU"), QColor(235, 235, 235), true);
    for (int c = 0; c < adlar.size(); ++c)
        hücre(0, c + 1, adlar[c].başlık, QColor(235, 235, 235), true);
    for (int q = ilk; q <= son; ++q) {
        hücre(q - ilk + 1, 0, QString::number(q), QColor(235, 235, 235), true);
        for (int c = 0; c < adlar.size(); ++c) {
            const std::optional<double> oran = o.soruOranı(adlar[c].sınıf, q, adlar[c].kitapçık);
            // No share shows "—" on an unfilled cell. Otherwise the share is coloured by its
            // difficulty class.
            hücre(q - ilk + 1, c + 1, oran ? NumberText::grouped2(*oran) : QStringLiteral("—"),
                  oran ? Madde::SınıfRengi(Madde::GüçlükSınıfı(*oran)) : QColor(), false);
        }
    }
    return img;
}

// One page of the outcome × class table: outcomes [ilk, son] (0-based), shares in percent,
// green where they reach the threshold and orange below it.
QImage kazanımSayfası(const OkulSınavı &o, int ilk, int son, QSize boyut)
{
    QImage img(boyut, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    // Every class, then the school as the last column.
    const QStringList adlar = o.sınıflar() + QStringList{QStringLiteral("OKUL")};
    const std::vector<KazanımSonucu> &kazanımlar = o.okul().sonuç().kazanımlar;
    const double eşik = o.kazanımEşiği;
    const int satırlar = son - ilk + 2;
    const double h = double(boyut.height()) / satırlar;
    // The outcome's column takes three class columns: its code, or the start of its text.
    const double w = double(boyut.width()) / (adlar.size() + 3);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(6, int(std::min(h * 0.5, w / 4.2))));
    auto hücre = [&](const QRectF &r, const QString &metin, const QColor &renk, bool kalın, int hiza) {
        tabloHücresi(p, font, r, metin, renk, kalın, hiza);
    };
    const QColor gri(235, 235, 235);
    hücre(QRectF(0, 0, 3 * w, h), QStringLiteral("KAZANIM"), gri, true, Qt::AlignCenter);
    for (int c = 0; c < adlar.size(); ++c)
        hücre(QRectF((c + 3) * w, 0, w, h), adlar[c], gri, true, Qt::AlignCenter);
    for (int i = ilk; i <= son; ++i) {
        const KazanımSonucu &k = kazanımlar[size_t(i)];
        const double y = (i - ilk + 1) * h;
        hücre(QRectF(0, y, 3 * w, h), k.kod.isEmpty() ? k.metin : k.kod, gri, true,
              Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 0; c < adlar.size(); ++c) {
            // A share at or above the threshold is green and one below it is orange; no share is
            // unfilled. The last column, the school, is bold.
            const std::optional<double> oran = o.kazanımOranı(adlar[c], i);
            hücre(QRectF((c + 3) * w, y, w, h), KazanımOranıMetni(oran),
                  !oran              ? QColor()
                  : *oran >= eşik    ? QColor(200, 235, 200)
                                     : QColor(255, 205, 160),
                  c == adlar.size() - 1, Qt::AlignCenter);
        }
    }
    return img;
}

ReportControl kutu(const QString &ad, ReportItem::Kind tür, QRect twips, const QString &metin,
                   double pt, bool kalın, int hiza, bool çerçeve)
{
    return reportControl(ad, tür, twips, metin, reportFont(pt, kalın), hiza, çerçeve);
}
} // namespace

ReportDocument OkulSınavı::özetRaporu() const
{
    Report r(QStringLiteral("rprOkulÖzeti"), QStringLiteral("OKUL ÖZETİ"));
    r.landscape = true;
    // 16838 twips is the 297 mm long side of an A4 page. Less two 720-twip margins, that leaves
    // 15398 twips of usable width.
    constexpr int genişlik = 16838 - 2 * 720;
    constexpr int sol = Qt::AlignLeft | Qt::AlignVCenter, orta = Qt::AlignCenter;
    r.pageHeader.height = 900;
    r.pageHeader.controls
        << kutu(QStringLiteral("Başlık"), ReportItem::Kind::Label, QRect(0, 0, genişlik, 350),
                QStringLiteral("OKUL ÖZETİ"), 12, true, orta, false)
        << kutu(QStringLiteral("Sınav"), ReportItem::Kind::Label, QRect(0, 420, genişlik, 300),
                QStringList{başlık.okul, başlık.öğretimYılı, başlık.dönem, başlık.sınavAdı, başlık.ders}
                    .filter(QRegularExpression(QStringLiteral("\\S")))
                    .join(QStringLiteral("  •  ")),
                9, false, orta, false);
    r.pageFooter.height = 300;
    r.pageFooter.controls << kutu(QStringLiteral("LBLTarih"), ReportItem::Kind::Label,
                                  QRect(0, 0, 3000, 250),
                                  NumberText::date(QDate::currentDate()), 7,
                                  false, sol, false);

    struct Kayıt {
        QList<ReportControl> kontroller;
        int yükseklik;
    };
    QList<Kayıt> kayıtlar;
    // Twip widths of the ten summary columns, which add up to 15198.
    const QList<int> sütunlar{1500, 1000, 1200, 1100, 1300, 1400, 1100, 1100, 2400, 3098};
    auto satır = [&](const QStringList &metinler, bool kalın, int yükseklik) {
        Kayıt k{{}, yükseklik};
        int x = 0;
        for (int i = 0; i < sütunlar.size(); ++i) {
            k.kontroller << kutu(QStringLiteral("Özet%1").arg(i), ReportItem::Kind::Field,
                                 QRect(x, 0, sütunlar[i], yükseklik), metinler.value(i), 8, kalın,
                                 i >= 8 ? int(sol) : int(orta), true);
            x += sütunlar[i];
        }
        return k;
    };
    kayıtlar << satır({QStringLiteral("SINIF"), QStringLiteral("ÖĞRENCİ"), QStringLiteral("ORTALAMA"),
                       QStringLiteral("MEDYAN"), QStringLiteral("STANDART SAPMA"),
                       QStringLiteral("BAŞARI ORANI (%)"), QStringLiteral("EN YÜKSEK"),
                       QStringLiteral("EN DÜŞÜK"), QStringLiteral("ZORLUK"), QStringLiteral("NOT")},
                      true, 420);
    for (const ÖzetSatırı &s : özet())
        kayıtlar << satır({s.ad, QString::number(s.öğrenci), NumberText::grouped2(s.ortalama),
                           NumberText::grouped2(s.medyan), NumberText::grouped2(s.sapma),
                           NumberText::grouped2(s.başarıOranı), NumberText::plain(s.enYüksek),
                           NumberText::plain(s.enDüşük), s.zorluk, s.not_},
                          s.ad == QStringLiteral("OKUL"), s.not_.size() > 40 ? 480 : 260);
    {
        Kayıt k{{}, 5200};
        ReportControl grafik = kutu(QStringLiteral("OrtalamaGrafiği"), ReportItem::Kind::Image,
                                    QRect(0, 200, genişlik, 4800), QString(), 8, false, orta, false);
        grafik.picture = ortalamaGrafiği(QSize(2400, 760));
        k.kontroller << grafik;
        kayıtlar << k;
    }
    // The questions in pages of 25: 40 questions give tables for 1–25 and 26–40.
    for (int ilk = 1; ilk <= soruSayısı(); ilk += sayfaBaşınaSoru) {
        const int son = std::min(soruSayısı(), ilk + sayfaBaşınaSoru - 1);
        // 330 twips per table row, header included: 26 rows give 8580 twips. The record adds 800
        // for the title and the note above the table.
        const int yükseklik = 330 * (son - ilk + 2);
        Kayıt k{{}, yükseklik + 800};
        k.kontroller << kutu(QStringLiteral("SoruTablosuBaşlığı"), ReportItem::Kind::Label,
                             QRect(0, 0, genişlik, 300),
                             QStringLiteral("Soruların sınıflara göre doğru cevaplanma oranı (%1–%2)")
                                 .arg(ilk)
                                 .arg(son),
                             9, true, sol, false)
                     << kutu(QStringLiteral("SoruTablosuNotu"), ReportItem::Kind::Label,
                             QRect(0, 320, genişlik, 280), SoruTablosuNotu(), 8, false, sol, false);
        ReportControl tablo = kutu(QStringLiteral("SoruTablosu"), ReportItem::Kind::Image,
                                   QRect(0, 650, genişlik, yükseklik), QString(), 8, false, orta, false);
        // The picture keeps the box's shape: it is 2400 pixels wide and 2400·8580/15398 ≈ 1337
        // pixels high for a 26-row page.
        tablo.picture = soruSayfası(*this, ilk, son, QSize(2400, 2400 * yükseklik / genişlik));
        k.kontroller << tablo;
        kayıtlar << k;
    }
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // function. It is empty when there is no school exam, so the loops below do nothing.
    const std::vector<KazanımSonucu> &kazanımlar = m_okul ? m_okul->sonuç().kazanımlar
                                                          : std::vector<KazanımSonucu>{};
    // Outcomes are 0-based, in pages of 25, each with its title and a picture made the same way as
    // the question pages.
    for (int ilk = 0; ilk < int(kazanımlar.size()); ilk += sayfaBaşınaSoru) {
        const int son = std::min(int(kazanımlar.size()) - 1, ilk + sayfaBaşınaSoru - 1);
        const int yükseklik = 330 * (son - ilk + 2);
        Kayıt k{{}, yükseklik + 500};
        k.kontroller << kutu(QStringLiteral("KazanımTablosuBaşlığı"), ReportItem::Kind::Label,
                             QRect(0, 0, genişlik, 300),
                             QStringLiteral("Kazanımların sınıflara göre başarı oranı (%%1 eşiğine "
                                            "ulaşanlar yeşil)")
                                 .arg(NumberText::plain(kazanımEşiği)),
                             9, true, sol, false);
        ReportControl tablo = kutu(QStringLiteral("KazanımTablosu"), ReportItem::Kind::Image,
                                   QRect(0, 350, genişlik, yükseklik), QString(), 8, false, orta, false);
        tablo.picture = kazanımSayfası(*this, ilk, son, QSize(2400, 2400 * yükseklik / genişlik));
        k.kontroller << tablo;
        kayıtlar << k;
    }
    // The outcomes' whole texts, which the table only begins; a line each, so a long list
    // runs on over the pages.
    for (size_t i = 0; i < kazanımlar.size(); ++i) {
        const KazanımSonucu &kz = kazanımlar[i];
        QStringList sorular;
        for (int q : kz.sorular)
            sorular << QString::number(q);
        Kayıt k{{}, 280};
        int y = 0;
        // Only the first outcome's record carries the "Kazanımlar" heading, which pushes its line
        // down to 450 twips; every record is its line's offset plus 280.
        if (i == 0) {
            k.kontroller << kutu(QStringLiteral("KazanımlarBaşlığı"), ReportItem::Kind::Label,
                                 QRect(0, 100, genişlik, 300), QStringLiteral("Kazanımlar"), 9, true,
                                 sol, false);
            y = 450;
        }
        k.kontroller << kutu(QStringLiteral("Kazanım%1").arg(i), ReportItem::Kind::Label,
                             QRect(0, y, genişlik, 260),
                             QStringLiteral("%1 (sorular: %2)").arg(kz.metin, sorular.join(QStringLiteral(", "))),
                             8, false, sol, false);
        k.yükseklik = y + 280;
        kayıtlar << k;
    }
    kayıtlarıÇalıştır<Kayıt>(r, [&kayıtlar] { return kayıtlar; });
    return r.run();
}

bool OkulSınavı::Yaz(OutputSet &çıktılar, const QString &klasör, QString *hata,
                     const std::function<bool(int, int, const QString &)> &ilerleme) const
{
    const QDir kök(klasör);
    // Where a file of the output folder is written now; a message names the file as the
    // teacher will find it, not the staging place.
    QString yer;
    // Reserves a path in the output folder through the OutputSet and puts in `yer` the place to
    // write to now. On failure `yer` is emptied and false is returned, with `hata` passed to
    // stage.
    auto hazırla = [&](const QString &ad) {
        const std::optional<QString> y = çıktılar.stage(kök.filePath(ad), hata);
        yer = y.value_or(QString());
        return y.has_value();
    };
    // Swaps the staging path in a message for the path inside the output folder, in the platform's
    // separators.
    auto gösterilen = [&](QString metin, const QString &ad) {
        return metin.replace(QDir::toNativeSeparators(yer), QDir::toNativeSeparators(kök.filePath(ad)));
    };
    // Documents are built here, one class after another; they are drawn into PDFs on every
    // core meanwhile. A stop waits for what was queued.
    PdfQueue pdfler;
    // Every way out waits for the queued PDFs. A PDF error is reported only when nothing failed
    // before it, so an earlier message is kept.
    auto bitir = [&](bool tamam) {
        QString pdfHatası;
        const bool pdfTamam = pdfler.finish(&pdfHatası);
        if (tamam && !pdfTamam)
            *hata = pdfHatası;
        return tamam && pdfTamam;
    };
    hata->clear();
    const QStringList klasörler = klasörAdları();
    const int n = int(m_sınıflar.size());
    for (int i = 0; i < n; ++i) {
        const TestSınavı &s = *m_sınıflar[size_t(i)];
        // Progress comes before each class's files; a stop still waits for the PDFs already
        // queued.
        if (ilerleme && !ilerleme(i, n, s.sınav.başlık.sınıf))
            return bitir(false);
        // Each class writes into its own subfolder, named by klasörAdları in class order.
        const QString alt = klasörler[i] + QLatin1Char('/');
        // A result file named from the class and the subject, such as "10-A-<subject>.txt", with
        // the name made safe by DosyaAdı.
        const QString sonuç =
            alt + DosyaAdı(s.sınav.başlık.sınıf + QStringLiteral("-") + başlık.ders) + QStringLiteral(".txt");
        if (!hazırla(sonuç))
            return bitir(false);
        const LineFile::WriteResult w = LineFile::write(yer, SonuçSatırları(s.sınav, m_düzen));
        if (!w.ok) {
            *hata = gösterilen(w.error, sonuç);
            return bitir(false);
        }
        bool hazır = true;
        // After the first staging failure, hazır stays false and the later reports are neither
        // staged nor queued.
        s.raporlarıÜret([&](const QString &ad, ReportDocument belge) {
            const QString pdf = alt + DosyaAdı(ad) + QStringLiteral(".pdf");
            if (hazır && (hazır = hazırla(pdf)))
                pdfler.add(std::move(belge), yer, kök.filePath(pdf));
        });
        if (!hazır)
            return bitir(false);
    }
    const QString özet = QStringLiteral("Okul Özeti.pdf");
    if (!hazırla(özet))
        return bitir(false);
    // The school summary is queued last. bitir(true) then waits for every PDF before the workbook
    // is written.
    pdfler.add(özetRaporu(), yer, kök.filePath(özet));
    if (!bitir(true))
        return false;
    const QString çizelge = QStringLiteral("Okul Özeti.xlsx");
    // The PDF queue has already been waited for, so these failures return directly.
    if (!hazırla(çizelge))
        return false;
    // The workbook's write error names the staging path, so it is rewritten to the final one.
    if (!TablolarıYaz(yer, özetTabloları(), hata)) {
        *hata = gösterilen(*hata, çizelge);
        return false;
    }
    return true;
}
