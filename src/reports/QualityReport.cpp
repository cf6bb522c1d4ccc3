// "Madde ve Çeldirici Analizi": the group's reliability block, every question with its flags,
// and for each flagged question its options in the whole group and the 27 % groups with the
// distractor plot. Records differ in shape, so each one swaps in its own detail controls.
#include "reports/QualityReport.h"

#include "core/NumberText.h"
#include "item/ItemQuality.h"

#include <QDate>
#include <QLocale>

namespace {
using Kind = ReportControl::Kind;
const QString crlf = QStringLiteral("\r\n");
constexpr int sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int sayfaGenişliği = 11906 - 2 * 720;
constexpr int satırYüksekliği = 260;

QFont yazı(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

ReportControl kutu(const QString &name, Kind kind, int x, int y, int w, int h, const QString &text,
                   const QFont &font, int align, bool border)
{
    ReportControl c;
    c.name = name;
    c.kind = kind;
    c.twips = QRect(x, y, w, h);
    c.text = text;
    c.font = font;
    c.alignment = align;
    c.border = border;
    return c;
}

// A row of bordered cells across the given widths.
QList<ReportControl> satır(const QString &önek, const QList<int> &genişlikler, const QStringList &metinler,
                           bool kalın, int yükseklik = satırYüksekliği)
{
    QList<ReportControl> out;
    int x = 0;
    for (int i = 0; i < genişlikler.size(); ++i) {
        const bool solaYaslı = önek == QStringLiteral("Madde") && i == genişlikler.size() - 1 && !kalın;
        out << kutu(QStringLiteral("%1%2").arg(önek).arg(i), Kind::Field, x, 0, genişlikler[i],
                    yükseklik, metinler.value(i), yazı(8, kalın), solaYaslı ? sol : orta, true);
        x += genişlikler[i];
    }
    return out;
}

const QList<int> maddeSütunları{800, 1000, 800, 800, 1500, 5566};
const QList<int> seçenekSütunları{1300, 1300, 1000, 1500, 1500, 1000};

// One printed record: its controls and height.
struct Kayıt {
    QList<ReportControl> kontroller;
    int yükseklik = satırYüksekliği;
};

QList<Kayıt> kayıtlarıKur(const RaporVerisi &v)
{
    QList<Kayıt> out;
    const Madde::KaliteSonucu *k = v.kalite.get();
    if (!k) {
        out << Kayıt{{kutu(QStringLiteral("Bilgi"), Kind::Label, 0, 0, sayfaGenişliği, 400,
                           QStringLiteral("Madde analizi penceresinde bir grup seçiniz."), yazı(9), sol,
                           false)},
                     400};
        return out;
    }
    const Madde::TestGüvenirliği &t = k->test;
    const QString blok =
        QStringLiteral("Grup (kitapçık türü): %1      Öğrenci sayısı: %2      Anahtarı olan soru: %3")
            .arg(k->grup)
            .arg(t.n)
            .arg(t.k) +
        crlf +
        QStringLiteral("Ortalama doğru sayısı: %1      Standart sapma: %2")
            .arg(Madde::Değer(t.ortalama), Madde::Değer(t.sapma)) +
        crlf +
        QStringLiteral("KR-20: %1      KR-21: %2      Ölçmenin standart hatası: %3 puan")
            .arg(Madde::Değer(t.kr20), Madde::Değer(t.kr21), Madde::Değer(t.sem)) +
        crlf + t.yorum;
    out << Kayıt{{kutu(QStringLiteral("TestBloğu"), Kind::Label, 0, 0, sayfaGenişliği, 1100, blok,
                       yazı(9), Qt::AlignLeft | Qt::AlignTop, true)},
                 1250};
    out << Kayıt{satır(QStringLiteral("MaddeBaşlık"), maddeSütunları,
                       {QStringLiteral("SORU"), QStringLiteral("ANAHTAR"), QStringLiteral("p"),
                        QStringLiteral("r"), QStringLiteral("KR-20 (ÇIKARILIRSA)"),
                        QStringLiteral("UYARILAR")},
                       true),
                 satırYüksekliği};
    for (const Madde::MaddeKalitesi &m : k->maddeler) {
        QStringList adlar;
        for (Madde::Bayrak b : m.bayraklar)
            adlar << Madde::BayrakAdı(b);
        out << Kayıt{satır(QStringLiteral("Madde"), maddeSütunları,
                           {QString::number(m.soru), m.anahtarlı ? m.anahtar : QStringLiteral("—"),
                            Madde::Değer(m.p), Madde::Değer(m.r), Madde::Değer(m.kr20Çıkarılırsa),
                            m.anahtarlı ? QStringLiteral(" ") + adlar.join(QStringLiteral(", "))
                                        : QStringLiteral(" Anahtarı yok")},
                           false),
                     satırYüksekliği};
    }

    bool başlıkVar = false;
    for (const Madde::MaddeKalitesi &m : k->maddeler) {
        if (m.bayraklar.isEmpty())
            continue;
        if (!başlıkVar) {
            out << Kayıt{{kutu(QStringLiteral("ÇeldiriciBaşlık"), Kind::Label, 0, 200, sayfaGenişliği,
                               350, QStringLiteral("UYARI ALAN SORULARIN SEÇENEKLERİ"), yazı(10, true),
                               sol, false)},
                         600};
            başlıkVar = true;
        }
        QString neden = QStringLiteral("Soru %1 (anahtar %2)").arg(m.soru).arg(m.anahtar);
        for (int i = 0; i < m.bayraklar.size(); ++i)
            neden += crlf + QStringLiteral("• ") + Madde::BayrakAdı(m.bayraklar[i]) +
                     QStringLiteral(": ") + m.nedenler.value(i);
        const int nedenYüksekliği = 250 * (1 + int(m.bayraklar.size())) + 60;
        out << Kayıt{{kutu(QStringLiteral("SoruNedenleri"), Kind::Label, 0, 100, sayfaGenişliği,
                           nedenYüksekliği, neden, yazı(8.5), Qt::AlignLeft | Qt::AlignTop, false)},
                     nedenYüksekliği + 150};
        out << Kayıt{satır(QStringLiteral("SeçenekBaşlık"), seçenekSütunları,
                           {QStringLiteral("SEÇENEK"), QStringLiteral("GRUP ÖS"), QStringLiteral("%"),
                            QStringLiteral("ÜST %27 ÖS"), QStringLiteral("ALT %27 ÖS"),
                            QStringLiteral("r")},
                           true),
                     satırYüksekliği};
        for (int o = 0; o < Madde::seçenekSayısı; ++o) {
            if (!k->kullanılanSeçenek[size_t(o)])
                continue;
            QString ad = Madde::SeçenekAdı(o);
            if (ad == m.anahtar)
                ad += QStringLiteral(" (anahtar)");
            const QString oran = t.n ? QStringLiteral("%") + NumberText::whole(100.0 * m.adet[size_t(o)] / t.n)
                                     : QStringLiteral("—");
            out << Kayıt{satır(QStringLiteral("Seçenek"), seçenekSütunları,
                               {ad, QString::number(m.adet[size_t(o)]), oran,
                                QString::number(m.üstAdet[size_t(o)]),
                                QString::number(m.altAdet[size_t(o)]),
                                Madde::Değer(m.seçenekR[size_t(o)])},
                               ad.endsWith(QStringLiteral("(anahtar)"))),
                         satırYüksekliği};
        }
        const QSize piksel(1500, 420);
        out << Kayıt{{kutu(QStringLiteral("ÇeldiriciGrafiği"), Kind::Image, 0, 120, 7600, 2128,
                           QString(), yazı(8), orta, false)},
                     2400};
        out.last().kontroller.first().picture =
            Madde::ÇeldiriciGrafiği(m, k->kullanılanSeçenek, piksel);
    }
    return out;
}
} // namespace

void KaliteRaporuKur(Report &r, RaporKaynağı &kaynak, RaporVerisi &veri)
{
    auto &h = r.pageHeader;
    h.height = 1300;
    auto başlık = [&](const char *name, int x, int y, int w, const QString &text, bool kalın) {
        h.controls << kutu(QString::fromUtf8(name), Kind::Label, x, y, w, 250, text,
                           yazı(8, kalın), sol, false);
    };
    h.controls << kutu(QStringLiteral("Başlık"), Kind::Label, 0, 0, sayfaGenişliği, 350,
                       QStringLiteral("MADDE VE ÇELDİRİCİ ANALİZİ"), yazı(11, true), orta, false);
    başlık("LabelOkul", 0, 420, 1300, QStringLiteral("Okul Adı:"), true);
    başlık("Okul", 1300, 420, 4700, QString(), false);
    başlık("LabelYıl", 0, 670, 1300, QStringLiteral("Öğretim Yılı:"), true);
    başlık("Yıl", 1300, 670, 4700, QString(), false);
    başlık("LabelDönem", 0, 920, 1300, QStringLiteral("Dönem:"), true);
    başlık("Dönem", 1300, 920, 4700, QString(), false);
    başlık("LabelSınıf", 6300, 420, 1200, QStringLiteral("Sınıfı:"), true);
    başlık("Sınıf", 7500, 420, 2966, QString(), false);
    başlık("LabelDers", 6300, 670, 1200, QStringLiteral("Dersi:"), true);
    başlık("Ders", 7500, 670, 2966, QString(), false);
    başlık("LabelSınav", 6300, 920, 1200, QStringLiteral("Sınav Adı:"), true);
    başlık("Sınav", 7500, 920, 2966, QString(), false);

    auto &f = r.pageFooter;
    f.height = 300;
    f.controls << kutu(QStringLiteral("LBLTarih"), Kind::Label, 0, 0, 3000, 250, QString(), yazı(7),
                       sol, false);

    // Built at the start of every run from the window as it stands.
    auto kayıtlar = std::make_shared<QList<Kayıt>>();
    auto sıra = std::make_shared<int>(0);
    r.ReportStart = [&kaynak, &veri, kayıtlar, sıra](Report &rep) {
        veri = kaynak();
        *kayıtlar = kayıtlarıKur(veri);
        *sıra = 0;
        const std::pair<const char *, QString> değerler[] = {
            {"Okul", veri.okul},   {"Yıl", veri.öğretimYılı}, {"Dönem", veri.dönem},
            {"Sınıf", veri.sınıf}, {"Ders", veri.ders},       {"Sınav", veri.sınavAdı},
            {"LBLTarih", QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)}};
        for (const auto &[ad, değer] : değerler)
            if (ReportControl *c = rep.control(QString::fromUtf8(ad)))
                c->text = değer;
    };
    r.FetchData = [kayıtlar, sıra](Report &rep) {
        if (*sıra >= kayıtlar->size())
            return false;
        const Kayıt &k = kayıtlar->at((*sıra)++);
        rep.detail.controls = k.kontroller;
        rep.detail.height = k.yükseklik;
        return true;
    };
}
