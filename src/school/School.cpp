#include "school/School.h"

#include "core/LineFile.h"
#include "export/Json.h"
#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "reports/PdfQueue.h"
#include "reports/Report.h"
#include "reports/ReportPainter.h"
#include "stats/ChartPicture.h"
#include "model/Scoring.h"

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
    QByteArray metin = QJsonDocument(o).toJson(girintili ? QJsonDocument::Indented : QJsonDocument::Compact);
    if (!girintili)
        return metin;
    metin.chop(1); // the document's closing line end
    return metin.replace("\n", "\n" + QByteArray(4 * derinlik, ' '));
}

QByteArray jsonAnahtarı(const QString &ad)
{
    const QByteArray dizi = QJsonDocument(QJsonArray{ad}).toJson(QJsonDocument::Compact);
    return dizi.mid(1, dizi.size() - 2); // the escaped string without the brackets
}
} // namespace

bool OkulSınavı::JsonYaz(const std::function<bool(const QByteArray &)> &yaz, bool girintili) const
{
    // The same document a QJsonObject of the whole school would give, written class by class.
    const QByteArray st = girintili ? "\n" : "", g1 = girintili ? "    " : "",
                     g2 = girintili ? "        " : "", ayraç = girintili ? ": " : ":";
    const QJsonObject okul{{"istatistik", m_okul ? İstatistikJson(m_okul->sonuç().istatistik) : QJsonObject()},
                           {"okunamayan_satir", m_okunamayan}};
    if (!yaz("{" + st + g1 + "\"okul\"" + ayraç + jsonMetni(okul, girintili, 1) + "," + st + g1 +
             "\"siniflar\"" + ayraç + "{" + st))
        return false;
    for (size_t i = 0; i < m_sınıflar.size(); ++i) {
        const TestSınavı &s = *m_sınıflar[i];
        const QJsonObject sınıf{{"istatistik", İstatistikJson(s.sonuç().istatistik)},
                                {"gruplar", GruplarJson(s.sonuç())}};
        if (!yaz(g2 + jsonAnahtarı(s.sınav.başlık.sınıf) + ayraç + jsonMetni(sınıf, girintili, 2) +
                 (i + 1 < m_sınıflar.size() ? "," : "") + st))
            return false;
    }
    return yaz(g1 + "}" + st + "}" + st);
}

QString OkulSınavı::DosyaAdı(const QString &ad)
{
    QString out = ad;
    for (QChar &c : out)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("_") : out;
}

bool OkulSınavı::AnahtarıOku(const QString &yol, QString *hata)
{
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
    return true;
}

bool OkulSınavı::OptikOku(const QString &yol, const OptikDüzen &düzen, QString *hata)
{
    return SonuçlarıOku({yol}, düzen, hata);
}

bool OkulSınavı::SonuçlarıOku(const QStringList &yollar, const OptikDüzen &düzen, QString *hata)
{
    if (!düzen.isValid() || düzen.CevapSayısı > kEnFazlaSoru) {
        *hata = QStringLiteral("Optik okuyucu ayarları geçersiz. Ayarları düzeltip yeniden "
                               "deneyiniz.");
        return false;
    }
    std::map<QString, QList<OptikSatır>> gruplar;
    int okunamayan = 0;
    for (const QString &yol : yollar) {
        const LineFile::ReadResult dosya = LineFile::read(yol);
        if (!dosya.ok) {
            *hata = dosya.error;
            return false;
        }
        for (const QString &satır : dosya.lines) {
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
    if (gruplar.empty()) {
        *hata = QStringLiteral("Dosyada bu düzene uyan öğrenci satırı yok: %1")
                    .arg(yollar.join(QStringLiteral(", ")));
        return false;
    }
    m_sınıfÖğrencileri.clear();
    for (auto &[ad, öğrenciler] : gruplar)
        m_sınıfÖğrencileri.append({ad, std::move(öğrenciler)});
    std::stable_sort(m_sınıfÖğrencileri.begin(), m_sınıfÖğrencileri.end(),
                     [](const auto &a, const auto &b) { return DoğalSıradaÖnce(a.first, b.first); });
    m_düzen = düzen;
    m_okunamayan = okunamayan;
    m_sınıflar.clear();
    m_okul.reset();
    return true;
}

bool OkulSınavı::Hesapla(const std::function<bool(int, int, const QString &)> &ilerleme)
{
    if (!m_anahtarVar || m_sınıfÖğrencileri.isEmpty())
        return false;
    auto sınavKur = [this](const QString &ad, const QList<OptikSatır> &öğrenciler) {
        auto s = std::make_unique<TestSınavı>();
        s->sınav.başlık = başlık;
        s->sınav.başlık.sınıf = ad;
        s->sınav.enFazlaPuan = enFazlaPuan;
        s->sınav.başarıSınırı = başarıSınırı;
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
        if (ilerleme && !ilerleme(i, n, ad))
            return false;
        m_sınıflar.push_back(sınavKur(ad, öğrenciler));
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
    int öğrenci = 0, doğru = 0;
    for (int i = 0; i < s.sınav.öğrenciler.size() && size_t(i) < r.öğrenciler.size(); ++i) {
        const ÖğrenciSonucu &ö = r.öğrenciler[size_t(i)];
        if (!ö.sayılır || (kitapçık && ö.anahtar != *kitapçık))
            continue;
        // A question the student's key does not have is no item for him.
        const QString anahtar = AnahtarCevabı(s.sınav, ö.anahtar, q);
        if (anahtar.isEmpty())
            continue;
        ++öğrenci;
        doğru += CevapDurumuBul(Cevap(s.sınav.öğrenciler[i], q), anahtar) == CevapDurumu::Doğru;
    }
    if (öğrenci == 0)
        return std::nullopt;
    return double(doğru) / öğrenci;
}

QList<OkulSınavı::SoruSütunu> OkulSınavı::soruSütunları() const
{
    QList<SoruSütunu> out;
    for (const auto &s : m_sınıflar) {
        const QString ad = s->sınav.başlık.sınıf;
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

QString OkulSınavı::SoruTablosuNotu()
{
    return QStringLiteral("Soru haritası yok: sorular kitapçıktaki sıralarına göre "
                          "karşılaştırılmıştır. Anahtarları farklı kitapçıklar ayrı sütunlardadır.");
}

QList<ÖzetSatırı> OkulSınavı::özet() const
{
    QList<ÖzetSatırı> out;
    auto satır = [](const QString &ad, const TestSınavı &s) {
        const Sınıfİstatistikleri &k = s.sonuç().istatistik.kayıt;
        ÖzetSatırı ö{ad, k.ÖğrenciSayısı, k.Ortalama, k.Medyan, k.StandartSapma, k.BaşarıOranı,
                     k.EnYüksekPuan, k.EnDüşükPuan, s.sonuç().istatistik.zorluk, QString()};
        // Booklets none of A–D and rows without one are both scored with A's key.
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
        if (m_okunamayan > 0)
            okul.not_ = QStringLiteral("%1 satır okunamadı").arg(m_okunamayan);
        out << okul;
    }
    return out;
}

QList<DışaTablo> OkulSınavı::özetTabloları() const
{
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
    for (int q = 1; q <= soruSayısı(); ++q) {
        QList<QVariant> satır{q};
        for (const SoruSütunu &s : sütunlar) {
            const std::optional<double> p = soruOranı(s.sınıf, q, s.kitapçık);
            satır << (p ? QVariant(*p) : QVariant());
        }
        sorular.satırlar << satır;
    }
    return {sınıflarTablosu, sorular};
}

QImage OkulSınavı::ortalamaGrafiği(QSize boyut) const
{
    QImage img(boyut, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(10, boyut.height() / 28));
    p.setFont(font);
    const QFontMetrics fm(font);
    const QStringList adlar = sınıflar();
    const QRect alan(fm.horizontalAdvance(QStringLiteral("100")) + 16, fm.height() * 2,
                     boyut.width() - fm.horizontalAdvance(QStringLiteral("100")) - 32,
                     boyut.height() - fm.height() * 4 - 8);
    if (adlar.isEmpty() || alan.width() < 20 || alan.height() < 20)
        return img;
    const double üst = std::max(1.0, enFazlaPuan);
    auto y = [&](double v) { return alan.bottom() - alan.height() * std::clamp(v / üst, 0.0, 1.0); };
    p.setPen(QColor(220, 220, 220));
    for (int i = 0; i <= 4; ++i) {
        const double v = üst * i / 4;
        p.drawLine(QPointF(alan.left(), y(v)), QPointF(alan.right(), y(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y(v) - fm.height() / 2.0, alan.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, NumberText::plain(v));
        p.setPen(QColor(220, 220, 220));
    }
    const double genişlik = double(alan.width()) / adlar.size();
    const int etiketAdımı = std::max(1, int(std::ceil(
        (fm.horizontalAdvance(QStringLiteral("10-AA")) + 6) / std::max(1.0, genişlik))));
    for (int i = 0; i < adlar.size(); ++i) {
        const double ort = sınıf(adlar[i]).sonuç().istatistik.kayıt.Ortalama;
        const QRectF çubuk(alan.left() + i * genişlik + genişlik * 0.15, y(ort), genişlik * 0.7,
                           alan.bottom() - y(ort));
        p.fillRect(çubuk, QColor::fromRgb(GrafikÇubukRengi));
        if (i % etiketAdımı == 0) {
            p.setPen(Qt::black);
            p.drawText(QRectF(alan.left() + i * genişlik - genişlik, alan.bottom() + 4, genişlik * 3,
                              fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, adlar[i]);
        }
    }
    // The school's mean across every class.
    const double okulOrt = m_okul ? m_okul->sonuç().istatistik.kayıt.Ortalama : 0;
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
// One page of the question × class table: questions [ilk, son], cells coloured by difficulty.
QImage soruSayfası(const OkulSınavı &o, int ilk, int son, QSize boyut)
{
    QImage img(boyut, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    const QList<OkulSınavı::SoruSütunu> adlar = o.soruSütunları();
    const int satırlar = son - ilk + 2;
    const double h = double(boyut.height()) / satırlar;
    const double w = double(boyut.width()) / (adlar.size() + 1);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(6, int(std::min(h * 0.5, w / 4.2))));
    p.setFont(font);
    auto hücre = [&](int satır, int sütun, const QString &metin, const QColor &renk, bool kalın) {
        const QRectF r(sütun * w, satır * h, w, h);
        if (renk.isValid())
            p.fillRect(r, renk);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(r);
        QFont f = font;
        f.setBold(kalın);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, metin);
    };
    hücre(0, 0, QStringLiteral("SORU"), QColor(235, 235, 235), true);
    for (int c = 0; c < adlar.size(); ++c)
        hücre(0, c + 1, adlar[c].başlık, QColor(235, 235, 235), true);
    for (int q = ilk; q <= son; ++q) {
        hücre(q - ilk + 1, 0, QString::number(q), QColor(235, 235, 235), true);
        for (int c = 0; c < adlar.size(); ++c) {
            const std::optional<double> oran = o.soruOranı(adlar[c].sınıf, q, adlar[c].kitapçık);
            hücre(q - ilk + 1, c + 1, oran ? NumberText::grouped2(*oran) : QStringLiteral("—"),
                  oran ? Madde::SınıfRengi(Madde::GüçlükSınıfı(*oran)) : QColor(), false);
        }
    }
    return img;
}

ReportControl kutu(const QString &ad, ReportItem::Kind tür, QRect twips, const QString &metin,
                   double pt, bool kalın, int hiza, bool çerçeve)
{
    ReportControl c;
    c.name = ad;
    c.kind = tür;
    c.twips = twips;
    c.text = metin;
    c.font = QFont(QStringLiteral("Liberation Sans"));
    c.font.setPointSizeF(pt);
    c.font.setBold(kalın);
    c.alignment = hiza;
    c.border = çerçeve;
    return c;
}
} // namespace

ReportDocument OkulSınavı::özetRaporu() const
{
    Report r(QStringLiteral("rprOkulÖzeti"), QStringLiteral("OKUL ÖZETİ"));
    r.landscape = true;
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
                                  QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), 7,
                                  false, sol, false);

    struct Kayıt {
        QList<ReportControl> kontroller;
        int yükseklik;
    };
    QList<Kayıt> kayıtlar;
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
    for (int ilk = 1; ilk <= soruSayısı(); ilk += sayfaBaşınaSoru) {
        const int son = std::min(soruSayısı(), ilk + sayfaBaşınaSoru - 1);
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
        tablo.picture = soruSayfası(*this, ilk, son, QSize(2400, 2400 * yükseklik / genişlik));
        k.kontroller << tablo;
        kayıtlar << k;
    }
    int sıra = 0;
    r.FetchData = [&](Report &rep) {
        if (sıra >= kayıtlar.size())
            return false;
        rep.detail.controls = kayıtlar[sıra].kontroller;
        rep.detail.height = kayıtlar[sıra].yükseklik;
        ++sıra;
        return true;
    };
    return r.run();
}

bool OkulSınavı::Yaz(const QString &klasör, QStringList *yazılanlar, QString *hata,
                     const std::function<bool(int, int, const QString &)> &ilerleme) const
{
    if (!QDir().mkpath(klasör)) {
        *hata = QStringLiteral("Klasör oluşturulamadı: %1").arg(klasör);
        return false;
    }
    const QDir kök(klasör);
    // Documents are built here, one class after another; they are drawn into PDFs on every
    // core meanwhile. A stop waits for what was queued, so only whole files remain.
    PdfQueue pdfler;
    auto bitir = [&](bool tamam) {
        QString pdfHatası;
        const bool pdfTamam = pdfler.finish(&pdfHatası);
        *yazılanlar += pdfler.written();
        if (tamam && !pdfTamam)
            *hata = pdfHatası;
        return tamam && pdfTamam;
    };
    const int n = int(m_sınıflar.size());
    for (int i = 0; i < n; ++i) {
        const TestSınavı &s = *m_sınıflar[size_t(i)];
        if (ilerleme && !ilerleme(i, n, s.sınav.başlık.sınıf))
            return bitir(false);
        const QString alt = kök.filePath(DosyaAdı(s.sınav.başlık.sınıf));
        if (!QDir().mkpath(alt)) {
            *hata = QStringLiteral("Klasör oluşturulamadı: %1").arg(alt);
            return bitir(false);
        }
        const QString sonuç =
            QDir(alt).filePath(DosyaAdı(s.sınav.başlık.sınıf + QStringLiteral("-") + başlık.ders) +
                               QStringLiteral(".txt"));
        const LineFile::WriteResult w = LineFile::write(sonuç, SonuçSatırları(s.sınav, m_düzen));
        if (!w.ok) {
            *hata = w.error;
            return bitir(false);
        }
        yazılanlar->append(sonuç);
        s.raporlarıÜret([&](const QString &ad, ReportDocument belge) {
            pdfler.add(std::move(belge), QDir(alt).filePath(DosyaAdı(ad) + QStringLiteral(".pdf")));
        });
    }
    pdfler.add(özetRaporu(), kök.filePath(QStringLiteral("Okul Özeti.pdf")));
    if (!bitir(true))
        return false;
    const QString çizelge = kök.filePath(QStringLiteral("Okul Özeti.xlsx"));
    if (!TablolarıYaz(çizelge, özetTabloları(), hata))
        return false;
    yazılanlar->append(çizelge);
    return true;
}
