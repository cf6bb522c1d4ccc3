/*
 * Fills the class's rows from the pages of a sorted-out reading. Rows are found by NumaraAnahtarı
 * through a multi-hash from number to row index, and `dolu` keeps each row from taking two pages.
 * A page whose number has no free row is appended as a new row and reported in `mesajlar`. Marked
 * answers and booklet letters are written into the row, and each doubtful mark becomes an İnceleme
 * carrying that page's strip. Rows of the given class that got no page are named in a closing
 * message.
 */
#include "scan/ScanApply.h"

#include "scan/FormGeometry.h"

#include <QMultiHash>
#include <QSet>

#include <algorithm>

namespace Tarama {

namespace {

// Maps an option index to its letter by offsetting from 'A' (0 gives "A", 2 gives "C"), with no
// range check.
QString harf(int seçenek)
{
    return QString(QChar(u'A' + seçenek));
}

// Gives `adet` letters and then an empty string for "no answer"; for example 5 gives A, B, C, D,
// E, "".
QStringList seçenekleri(int adet)
{
    QStringList l;
    for (int s = 0; s < adet; ++s)
        l << harf(s);
    return l << QString();
}

} // namespace

Uygulama Uygula(const QList<Öğrenci> &öğrenciler, const TaramaSonucu &sonuç,
                int soruSayısı, const QString &sınıf)
{
    Uygulama u;
    u.öğrenciler = öğrenciler;
    // Only rows with a non-blank number are keyed, so a row without a number never receives a
    // page.
    QMultiHash<QString, int> satırlar;
    for (int i = 0; i < öğrenciler.size(); ++i)
        if (!öğrenciler.at(i).no.trimmed().isEmpty())
            satırlar.insert(NumaraAnahtarı(öğrenciler.at(i).no), i);
    QSet<int> dolu;

    for (const OkunanSayfa &p : sonuç.sayfalar) {
        const SayfaOkuması &o = p.okuma;
        const QString no = SayfaNumarası(o);
        QList<int> adaylar = satırlar.values(NumaraAnahtarı(no));
        // Sorted so that, among rows sharing a number, the lowest free index is taken when the
        // printed row does not decide.
        std::sort(adaylar.begin(), adaylar.end());
        // Two rows with one number: the page printed for a row goes to that row.
        int satır = -1;
        // `kod.sayfa` is read as a 1-based row. If rows 3 and 7 both hold number 123 and the page
        // carries kod.sayfa 8, row 7 is taken while it is free.
        if (!o.kod.no.isEmpty() && adaylar.contains(o.kod.sayfa - 1) && !dolu.contains(o.kod.sayfa - 1))
            satır = o.kod.sayfa - 1;
        for (int a : adaylar)
            if (satır < 0 && !dolu.contains(a))
                satır = a;
        if (satır < 0) {
            Öğrenci yeni;
            yeni.no = no;
            yeni.sınıf = sınıf;
            u.öğrenciler.append(yeni);
            // The new row is the last one, so its index is size minus one.
            satır = int(u.öğrenciler.size()) - 1;
            u.eklenenler << no;
            u.mesajlar << QStringLiteral("%1 numaralı öğrenci sınıf listesinde yoktu; yeni satır "
                                         "olarak eklendi.")
                              .arg(no);
        }
        dolu.insert(satır);
        ++u.doldurulan;

        Öğrenci &ö = u.öğrenciler[satır];
        // Pads a short answer list up to `soruSayısı`; a longer list is left as it is.
        while (ö.cevaplar.size() < soruSayısı)
            ö.cevaplar.append(QString());
        ö.girmedi = false;
        // Captures `satır` and `ö` by reference, so each queued İnceleme names the row being
        // filled now.
        auto incele = [&](int soru, const Cevap &c, int seçenekSayısı) {
            İnceleme i;
            i.satır = satır;
            i.no = ö.no;
            i.ad = ö.ad;
            i.soru = soru;
            i.neden = c.neden;
            i.okunan = c.okunan;
            i.seçenekler = seçenekleri(seçenekSayısı);
            i.şerit = o.şeritler.value(soru);
            i.girdi = p.girdi;
            u.incelemeler.append(i);
        };
        switch (o.kitapçık.durum) {
        case Durum::İşaretli:
            ö.grup = harf(o.kitapçık.seçenek);
            break;
        case Durum::Şüpheli:
            incele(0, o.kitapçık, Form::kKitapçıkSayısı);
            break;
        case Durum::Boş:
            break; // a booklet already known stays
        }
        for (int q = 1; q <= std::min(soruSayısı, int(o.cevaplar.size())); ++q) {
            const Cevap &c = o.cevaplar.at(q - 1);
            // Anything not marked, a doubtful mark included, is written empty and overwrites what
            // the row held before.
            ö.cevaplar[q - 1] = c.durum == Durum::İşaretli ? harf(c.seçenek) : QString();
            if (c.durum == Durum::Şüpheli)
                incele(q, c, Form::kSeçenekSayısı);
        }
    }

    QStringList gelmeyen;
    // Only the rows given in are checked, so rows appended above are never listed as missing.
    for (int i = 0; i < öğrenciler.size(); ++i)
        if (!dolu.contains(i) && !öğrenciler.at(i).no.trimmed().isEmpty())
            gelmeyen << (öğrenciler.at(i).no.trimmed() + QLatin1Char(' ') + öğrenciler.at(i).ad.trimmed()).trimmed();
    if (!gelmeyen.isEmpty()) {
        const qsizetype enFazla = 8;
        QString liste = gelmeyen.mid(0, enFazla).join(QStringLiteral(", "));
        if (gelmeyen.size() > enFazla)
            liste += QStringLiteral(" ve %1 öğrenci daha").arg(gelmeyen.size() - enFazla);
        u.mesajlar << QStringLiteral("Kâğıdı okunmayan öğrenciler: %1.").arg(liste);
    }
    return u;
}

} // namespace Tarama
