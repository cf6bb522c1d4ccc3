/*
 * Draws the answer forms onto a QPainter and writes them as one PDF, and writes a JSON template of
 * where every bubble lies. Kalem takes millimetres from the Geometri and turns them into device
 * pixels at one scale, then draws text, boxes, bubbles and lines with them. FormSayfasıÇiz uses it
 * to draw one page from the Bilgi and the Geometri, with the page's code taken from Bilgi::kod.
 * FormPdfYaz checks FormHatası first, lays the geometry out once, and draws every page into memory
 * before SafeWrite::replace writes the bytes. ŞablonMetni reads the same FormGeometrisi, so the
 * template and the print agree.
 */
#include "core/SafeWrite.h"
#include "scan/FormPrinter.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>

#include <cmath>

namespace Form {

namespace {

// Lines no thinner than a cheap copier keeps.
constexpr double kÇizgi = 0.3;

// Every drawing call takes millimetres and multiplies them by m_birim, the device pixels per
// millimetre. At 1200 dpi that is 1200 / 25.4 ≈ 47.24, so a 6 mm corner mark becomes about 283 px.
class Kalem
{
public:
    Kalem(QPainter &p, double birim) : m_p(p), m_birim(birim) {}

    double px(double mm) const { return mm * m_birim; }
    QRectF px(const QRectF &r) const
    {
        return QRectF(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
    }
    QPointF px(const QPointF &p) const { return QPointF(px(p.x()), px(p.y())); }

    // A font of `punto` points at this page's scale.
    QFont yazı(double punto, bool kalın = false) const
    {
        QFont f(QStringLiteral("Arial"));
        f.setStyleHint(QFont::SansSerif);
        // Points become millimetres (× 25.4 / 72), then pixels. For example, 10 pt is 3.53 mm,
        // about 167 px at 47.24 px/mm. The result is held to at least 1 px so a tiny scale still
        // gives a valid size.
        f.setPixelSize(std::max(1, int(std::lround(punto * 25.4 / 72.0 * m_birim))));
        f.setBold(kalın);
        return f;
    }

    // Text cut with "…" to fit its box.
    void yaz(const QRectF &mm, const QString &metin, double punto, bool kalın = false,
             Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter)
    {
        const QFont f = yazı(punto, kalın);
        m_p.setFont(f);
        const QRectF r = px(mm);
        // The text is elided to the box's pixel width and drawn on a single line, so a long school
        // or exam name never spills into the next header row.
        const QString sığan = QFontMetricsF(f).elidedText(metin, Qt::ElideRight, r.width());
        m_p.drawText(r, int(hiza) | Qt::TextSingleLine, sığan);
    }

    void kutu(const QRectF &mm, double çizgi = kÇizgi)
    {
        m_p.setPen(QPen(Qt::black, px(çizgi)));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(px(mm));
    }

    void dolu(const QRectF &mm) { m_p.fillRect(px(mm), Qt::black); }

    void baloncuk(const Baloncuk &b, bool işaretli = false)
    {
        m_p.setPen(QPen(Qt::black, px(kÇizgi)));
        m_p.setBrush(işaretli ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        // The radius is shortened by half the pen width so the stroke's outer edge falls on b.r.
        // With 1.75 mm and a 0.3 mm pen, the centreline is at 1.6 mm and the ring spans 1.45–1.75
        // mm.
        m_p.drawEllipse(px(b.merkez), px(b.r - kÇizgi / 2), px(b.r - kÇizgi / 2));
    }

    void çizgi(QPointF a, QPointF b, double kalınlık = kÇizgi)
    {
        m_p.setPen(QPen(Qt::black, px(kalınlık)));
        m_p.drawLine(px(a), px(b));
    }

    QPainter &painter() { return m_p; }

private:
    QPainter &m_p;
    double m_birim;
};

void kodÇiz(Kalem &k, const QRectF &alan, const QString &metin)
{
    // Each byte of a scan line is read as one module, and a zero byte is drawn as dark.
    const QImage modüller = KodResmi(metin);
    // Two modules of white on every side keep the code apart from the text beside it.
    const double modül = alan.width() / (modüller.width() + 4);
    const QPointF köşe = alan.topLeft() + QPointF(2 * modül, 2 * modül);
    for (int y = 0; y < modüller.height(); ++y) {
        const uchar *satır = modüller.constScanLine(y);
        // Runs of dark modules in a row are drawn as one rectangle. This gives fewer shapes and no
        // hairline seams between neighbouring modules.
        for (int x = 0; x < modüller.width();) {
            if (satır[x] != 0) {
                ++x;
                continue;
            }
            int son = x;
            while (son < modüller.width() && satır[son] == 0)
                ++son;
            k.dolu(QRectF(köşe.x() + x * modül, köşe.y() + y * modül, (son - x) * modül, modül));
            x = son;
        }
    }
}

// The number's digits as its bubbles hold them: right-aligned in the columns, as the
// results file writes a number. Nothing when it does not fit or is not all digits.
QString numaraRakamları(const QString &no, int hane)
{
    // For example, "123" with 5 digits gives "  123", and each leading space leaves its column
    // unmarked. "1234567" with 5 digits, or "12a", gives nothing.
    if (no.isEmpty() || no.size() > hane)
        return {};
    for (const QChar c : no)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    return no.rightJustified(hane, QLatin1Char(' '));
}

} // namespace

QString Bilgi::sınavKimliği() const
{
    return SınavKimliği(okul, öğretimYılı, dönem, sınavAdı, sınıf, ders);
}

// Pages past the student list are blank forms, and their code keeps no empty. The reader then
// reads the number from the page's bubbles instead.
Kod Bilgi::kod(int sayfa) const
{
    Kod k;
    k.sınav = sınavKimliği();
    k.soruSayısı = soruSayısı;
    k.haneSayısı = haneSayısı;
    k.sayfa = sayfa;
    if (sayfa >= 1 && sayfa <= öğrenciler.size())
        k.no = öğrenciler.at(sayfa - 1).no;
    return k;
}

// The checks run in order and the first one that fails gives the message. The page count comes
// last, so a class with no students still prints when blank forms are asked for.
QString FormHatası(const Bilgi &b)
{
    if (b.soruSayısı <= 0)
        return QStringLiteral("Cevap kâğıtları için sınavın soru sayısı gerekli.");
    if (b.soruSayısı > kEnFazlaSoru)
        return QStringLiteral("Bir cevap kâğıdında en çok %1 soru olabilir; bu sınavda %2 soru var.")
            .arg(kEnFazlaSoru)
            .arg(b.soruSayısı);
    if (b.haneSayısı < 1 || b.haneSayısı > kEnFazlaHane)
        return QStringLiteral("Öğrenci numarası 1 ile %1 hane arasında olmalı.").arg(kEnFazlaHane);
    if (b.boşSayfa < 0 || b.boşSayfa > kEnFazlaBoşSayfa)
        return QStringLiteral("Boş form sayısı 0 ile %1 arasında olmalı.").arg(kEnFazlaBoşSayfa);
    if (b.sayfaSayısı() == 0)
        return QStringLiteral("Yazdırılacak cevap kâğıdı yok: listede öğrenci yok ve boş form "
                              "istenmedi.");
    return {};
}

// The painter's state is saved here and restored at the end, so the caller's pen, brush and font
// are left as they were.
void FormSayfasıÇiz(QPainter &p, const Bilgi &b, const Geometri &g, int sayfa, double birim)
{
    Kalem k(p, birim);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);

    for (const QRectF &r : g.köşeler)
        k.dolu(r);
    k.dolu(g.yönÇubuğu);
    const Kod kod = b.kod(sayfa);
    kodÇiz(k, g.kodAlanı, kod.metin());

    // The header.
    const QRectF ba = g.başlıkAlanı;
    // The header band is split into five equal rows: 27 mm / 5 = 5.4 mm each, for school, term,
    // exam, course and class, and teacher.
    const double satır = ba.height() / 5;
    auto başlıkSatırı = [&](int i) { return QRectF(ba.left(), ba.top() + i * satır, ba.width(), satır); };
    k.yaz(başlıkSatırı(0), b.okul, 10, true);
    QStringList dönemi;
    for (const QString &s : {b.öğretimYılı, b.dönem})
        if (!s.trimmed().isEmpty())
            dönemi << s.trimmed();
    k.yaz(başlıkSatırı(1), dönemi.join(QStringLiteral("  ·  ")), 9);
    k.yaz(başlıkSatırı(2), b.sınavAdı.trimmed().isEmpty() ? QStringLiteral("CEVAP KÂĞIDI")
                                                          : b.sınavAdı + QStringLiteral(" — Cevap Kâğıdı"),
          11, true);
    QStringList ders;
    if (!b.ders.trimmed().isEmpty())
        ders << QStringLiteral("Ders: ") + b.ders.trimmed();
    if (!b.sınıf.trimmed().isEmpty())
        ders << QStringLiteral("Sınıf: ") + b.sınıf.trimmed();
    k.yaz(başlıkSatırı(3), ders.join(QStringLiteral("    ")), 9);
    if (!b.öğretmen.trimmed().isEmpty())
        k.yaz(başlıkSatırı(4), QStringLiteral("Öğretmen: ") + b.öğretmen.trimmed(), 9);

    // Who the page is for.
    k.kutu(g.kimlikAlanı);
    const QRectF ki = g.kimlikAlanı.adjusted(2, 0, -2, 0);
    // Pages beyond the student list are blank forms: they get lines to write a name and class on,
    // instead of the student's details.
    const bool öğrenciSayfası = sayfa >= 1 && sayfa <= b.öğrenciler.size();
    if (öğrenciSayfası) {
        const Bilgi::Öğrenci &ö = b.öğrenciler.at(sayfa - 1);
        QString kimlik = QStringLiteral("No: %1     %2").arg(ö.no.trimmed(), ö.ad.trimmed());
        if (!ö.sınıf.trimmed().isEmpty())
            kimlik += QStringLiteral("     Sınıf: ") + ö.sınıf.trimmed();
        k.yaz(ki, kimlik, 11, true);
    } else {
        // The name's line runs to 68 % of the box's width, and the class label and its line take
        // the rest.
        const double adSonu = ki.left() + ki.width() * 0.68;
        k.yaz(QRectF(ki.left(), ki.top(), 25, ki.height()), QStringLiteral("Adı Soyadı:"), 9, true);
        k.çizgi(QPointF(ki.left() + 22, ki.bottom() - 2.5), QPointF(adSonu, ki.bottom() - 2.5), 0.25);
        k.yaz(QRectF(adSonu + 2, ki.top(), 16, ki.height()), QStringLiteral("Sınıfı:"), 9, true);
        k.çizgi(QPointF(adSonu + 15, ki.bottom() - 2.5), QPointF(ki.right(), ki.bottom() - 2.5), 0.25);
    }

    // The booklet.
    const QRectF kt = g.kitapçıkAlanı;
    k.yaz(QRectF(kt.left(), kt.top(), kt.width(), 3.5), QStringLiteral("KİTAPÇIK TÜRÜ"), 7, true);
    for (int s = 0; s < kKitapçıkSayısı; ++s) {
        const Baloncuk &bal = g.baloncuklar.at(g.kitapçık(s));
        k.yaz(g.kitapçıkHarfi(s), bal.seçenekAdı(), 8, true, Qt::AlignCenter);
        k.baloncuk(bal);
    }

    // How to mark.
    const QRectF aç = g.açıklamaAlanı;
    const QString açıklamalar[] = {
        QStringLiteral("• Kurşun kalem ya da koyu renkli tükenmez kalem kullanınız."),
        QStringLiteral("• Yuvarlağı taşırmadan, tamamen doldurunuz:  ●"),
        QStringLiteral("• Her soruya yalnız bir cevap veriniz; değiştirdiğinizi iyice siliniz."),
        QStringLiteral("• Kâğıdı katlamayınız; köşelerdeki kare işaretlerin üstüne yazmayınız."),
    };
    for (int i = 0; i < 4; ++i)
        k.yaz(QRectF(aç.left(), aç.top() + i * 4, aç.width(), 4), açıklamalar[i], 7.5);

    // The number: written in the boxes and marked in the columns below them.
    const QRectF na = g.numaraAlanı;
    k.yaz(QRectF(na.left(), na.top(), na.width(), 3.5), QStringLiteral("ÖĞRENCİ NUMARASI"), 7, true,
          Qt::AlignRight | Qt::AlignVCenter);
    // On a student page, the number is written in the boxes and its bubbles are printed filled.
    // The reader skips number bubbles when the code carries a number. On a blank form, every
    // number bubble is left empty.
    const QString rakamlar = öğrenciSayfası ? numaraRakamları(b.öğrenciler.at(sayfa - 1).no, g.haneSayısı)
                                            : QString();
    for (int h = 1; h <= g.haneSayısı; ++h) {
        const QRectF kutu = g.haneKutuları.at(h - 1);
        k.kutu(kutu);
        // rakamlar is empty when the number does not fit or is not all digits. Then even a student
        // page gets no digits written and no bubbles filled.
        const QChar rakam = rakamlar.isEmpty() ? QChar(u' ') : rakamlar.at(h - 1);
        if (rakam != QLatin1Char(' '))
            k.yaz(kutu, QString(rakam), 10, true, Qt::AlignCenter);
        for (int r = 0; r <= 9; ++r)
            k.baloncuk(g.baloncuklar.at(g.numara(h, r)), rakam == QChar(u'0' + r));
    }
    for (int r = 0; r <= 9; ++r)
        k.yaz(g.rakamEtiketi(r), QString::number(r), 8, true, Qt::AlignRight | Qt::AlignVCenter);

    k.çizgi(QPointF(g.cevapAlanı.left(), g.ayırıcıY), QPointF(g.cevapAlanı.right(), g.ayırıcıY), 0.4);

    // The answers.
    for (const QRectF &başlık : g.sütunBaşlıkları())
        for (int s = 0; s < kSeçenekSayısı; ++s)
            k.yaz(QRectF(başlık.left() + s * başlık.width() / kSeçenekSayısı, başlık.top(),
                         başlık.width() / kSeçenekSayısı, başlık.height()),
                  QString(QChar(u'A' + s)), 8, true, Qt::AlignCenter);
    for (int q = 1; q <= g.soruSayısı; ++q) {
        // Every fifth question number is bold, matching the wider gap the geometry leaves after
        // every fifth row.
        k.yaz(g.soruNumarası(q), QString::number(q), 8, q % 5 == 0,
              Qt::AlignRight | Qt::AlignVCenter);
        for (int s = 0; s < kSeçenekSayısı; ++s)
            k.baloncuk(g.baloncuklar.at(g.cevap(q, s)));
    }

    // The total counts the blank forms too. For example, 30 students and 5 blank forms give "Sayfa
    // 31 / 35" on the first blank one.
    QString alt = QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(b.sayfaSayısı());
    if (!öğrenciSayfası)
        alt = QStringLiteral("Listede olmayan öğrenci için boş form  ·  ") + alt;
    k.yaz(g.altBilgi, alt, 7, false, Qt::AlignCenter);
    p.restore();
}

bool FormPdfYaz(const Bilgi &b, const QString &yol, QString *hata)
{
    auto hataVer = [&](const QString &metin) {
        if (hata)
            *hata = metin;
        return false;
    };
    // FormHatası rejects the same question and digit ranges that FormGeometrisi does. So g is
    // always set when *g is used below.
    if (const QString neden = FormHatası(b); !neden.isEmpty())
        return hataVer(neden);
    const std::optional<Geometri> g = FormGeometrisi(b.soruSayısı, b.haneSayısı);
    const QString yazılamadı =
        QStringLiteral("PDF dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(yol));

    // Drawn in memory, then written whole beside the target and renamed over it: a failed
    // print keeps the old file, and the PDF writer's own write results are never lost.
    QByteArray baytlar;
    QBuffer bellek(&baytlar);
    if (!bellek.open(QIODevice::WriteOnly)) // a buffer in memory
        return hataVer(yazılamadı);
    // At 1200 dpi, birim is 1200 / 25.4 ≈ 47.24 pixels per millimetre.
    constexpr int kÇözünürlük = 1200;
    {
        QPdfWriter yazıcı(&bellek);
        yazıcı.setTitle(QStringLiteral("Cevap Kâğıtları"));
        yazıcı.setCreator(QStringLiteral("Pusula"));
        yazıcı.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        yazıcı.setResolution(kÇözünürlük);
        QPainter p;
        if (!p.begin(&yazıcı))
            return hataVer(yazılamadı);
        for (int sayfa = 1; sayfa <= b.sayfaSayısı(); ++sayfa) {
            // The writer starts with one page, so a new page is opened only from the second page
            // on.
            if (sayfa > 1 && !yazıcı.newPage()) {
                p.end();
                return hataVer(yazılamadı);
            }
            FormSayfasıÇiz(p, b, *g, sayfa, kÇözünürlük / 25.4);
        }
        p.end();
    }
    const SafeWrite::Result w = SafeWrite::replace(yol, baytlar);
    if (!w.ok)
        return hataVer(yazılamadı + QStringLiteral("\n") + w.reason);
    return true;
}

QByteArray ŞablonMetni(const Bilgi &b)
{
    const std::optional<Geometri> g = FormGeometrisi(b.soruSayısı, b.haneSayısı);
    if (!g)
        return {};
    // Centres are rounded to hundredths of a millimetre. For example, 31.5 + 3 × 4.4 may come out
    // as 44.700000000000003 in double and is written as 44.7.
    auto mm = [](double v) { return std::round(v * 100) / 100; };
    QJsonArray baloncuklar;
    for (const Baloncuk &bal : g->baloncuklar) {
        QJsonObject o;
        // The key fields differ by type: answers carry their question and digits carry their
        // place. A booklet bubble is told apart by its letter in secenek alone.
        switch (bal.tür) {
        case Tür::Kitapçık:
            o.insert(QStringLiteral("tur"), QStringLiteral("kitapcik"));
            break;
        case Tür::Cevap:
            o.insert(QStringLiteral("tur"), QStringLiteral("cevap"));
            o.insert(QStringLiteral("soru"), bal.soru);
            break;
        case Tür::Numara:
            o.insert(QStringLiteral("tur"), QStringLiteral("numara"));
            o.insert(QStringLiteral("hane"), bal.hane);
            break;
        }
        // This is "A"–"E" for answers and booklets, and "0"–"9" for digits, as
        // Baloncuk::seçenekAdı gives it.
        o.insert(QStringLiteral("secenek"), bal.seçenekAdı());
        o.insert(QStringLiteral("x_mm"), mm(bal.merkez.x()));
        o.insert(QStringLiteral("y_mm"), mm(bal.merkez.y()));
        o.insert(QStringLiteral("r_mm"), mm(bal.r));
        baloncuklar.append(o);
    }
    QJsonArray sayfalar;
    for (int k = 1; k <= b.sayfaSayısı(); ++k) {
        // Blank forms follow the students, and their page has a null number.
        const bool öğrenci = k <= b.öğrenciler.size();
        sayfalar.append(QJsonObject{
            {"sayfa", k},
            {"no", öğrenci ? QJsonValue(b.öğrenciler.at(k - 1).no) : QJsonValue(QJsonValue::Null)}});
    }
    const QJsonObject kök{
        {"sayfa", QJsonObject{{"genislik_mm", kSayfaGenişliği}, {"yukseklik_mm", kSayfaYüksekliği}}},
        {"baloncuklar", baloncuklar},
        {"sayfalar", sayfalar}};
    return QJsonDocument(kök).toJson(QJsonDocument::Indented);
}

bool ŞablonYaz(const Bilgi &b, const QString &yol, QString *hata)
{
    const QByteArray metin = ŞablonMetni(b);
    const SafeWrite::Result w = metin.isEmpty() ? SafeWrite::Result{} : SafeWrite::replace(yol, metin);
    if (!w.ok) {
        // A reason line is added to the message only when one is given.
        if (hata)
            *hata = QStringLiteral("Şablon dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(yol)) +
                    (w.reason.isEmpty() ? QString() : QStringLiteral("\n") + w.reason);
        return false;
    }
    return true;
}

} // namespace Form
