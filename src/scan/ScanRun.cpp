/*
 * Reads a stack of input pages and sorts them out for one exam. SayfalarıOku runs worker threads
 * that claim page indexes from a shared atomic counter. Each worker has its own SayfaKaynağı and
 * stores its reading in that page's slot. Meanwhile the calling thread waits on a condition
 * variable and reports progress. Ayıkla then picks the exam when none is given, rejects pages with
 * a Turkish reason, and keeps only the first page for each NumaraAnahtarı. TaramaJson writes the
 * kept and the rejected pages for the command line.
 */
#include "scan/ScanRun.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Tarama {

QList<OkunanSayfa> SayfalarıOku(const QList<Girdi> &girdiler,
                                const std::function<bool(int, int)> &ilerleme, int iş)
{
    const int n = int(girdiler.size());
    // One slot per input. Each index is claimed by only one worker, so the slots need no lock, and
    // they are read only after every thread is joined.
    std::vector<std::optional<OkunanSayfa>> sonuçlar(size_t(std::max(n, 0)));
    std::atomic<int> sıradaki{0};
    // Set on the calling thread when `ilerleme` returns false. Workers test it before claiming
    // another index, so a page already being read is finished.
    std::atomic<bool> dur{false};
    std::mutex kilit;
    std::condition_variable uyan;
    // Guarded by `kilit`; the waiting loop reads it under the same lock.
    int biten = 0;

    auto işçi = [&] {
        SayfaKaynağı kaynak;
        while (!dur) {
            // Fetch-and-increment hands each index to exactly one worker. An index at or past `n`
            // ends that worker.
            const int i = sıradaki++;
            if (i >= n)
                break;
            QString hata;
            const QImage resim = kaynak.resim(girdiler.at(i), &hata);
            SayfaOkuması okuma;
            if (resim.isNull())
                okuma.neden = hata;
            else
                okuma = SayfaOku(resim);
            sonuçlar[size_t(i)] = OkunanSayfa{girdiler.at(i), std::move(okuma)};
            {
                const std::lock_guard<std::mutex> l(kilit);
                ++biten;
            }
            // Wakes the waiting loop early. Even without a wake, the 50 ms timeout refreshes the
            // progress.
            uyan.notify_one();
        }
    };

    // Uses `iş`, or the ideal thread count when `iş` is 0 or less, clamped to at least 1 and at
    // most the page count. For example, 3 pages on 8 cores start 3 threads, and 0 pages start one
    // thread that stops at once.
    const int işçiSayısı = std::clamp(iş > 0 ? iş : QThread::idealThreadCount(), 1, std::max(n, 1));
    std::vector<std::thread> işçiler;
    for (int i = 0; i < işçiSayısı; ++i)
        işçiler.emplace_back(işçi);
    {
        std::unique_lock<std::mutex> l(kilit);
        while (biten < n && !dur) {
            uyan.wait_for(l, std::chrono::milliseconds(50));
            if (ilerleme) {
                // The count is copied under the lock, and the lock is dropped during the callback
                // so workers are not held up adding to `biten`.
                const int şimdi = biten;
                l.unlock();
                const bool devam = ilerleme(şimdi, n);
                l.lock();
                if (!devam)
                    dur = true;
            }
        }
    }
    for (std::thread &t : işçiler)
        t.join();
    // The closing `n`,`n` report is made only when the reading was not stopped.
    if (ilerleme && !dur)
        ilerleme(n, n);

    QList<OkunanSayfa> out;
    out.reserve(n);
    // Slots left empty by a stop are skipped, so the result can be shorter than the input.
    for (std::optional<OkunanSayfa> &s : sonuçlar)
        if (s)
            out.append(std::move(*s));
    return out;
}

QString NumaraAnahtarı(const QString &no)
{
    const QString t = no.trimmed();
    if (t.isEmpty())
        return t;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return t;
    int i = 0;
    // Stops before the last character, so "000" keeps one zero and gives "0", while "00123" gives
    // "123" and "A0012" comes back unchanged.
    while (i < t.size() - 1 && t.at(i) == QLatin1Char('0'))
        ++i;
    return t.mid(i);
}

QString SayfaNumarası(const SayfaOkuması &o)
{
    // A number from the page's code wins over a number marked on the form.
    return o.kod.no.isEmpty() ? o.numara : o.kod.no;
}

TaramaSonucu Ayıkla(QList<OkunanSayfa> sayfalar, const Beklenti &beklenti)
{
    TaramaSonucu s;
    s.sınav = beklenti.sınav;
    // Only pages that were read are counted, in first-seen order. The strict greater-than keeps
    // the earlier exam on a tie: for pages X, Y, Y, X both have 2, so X is chosen.
    if (s.sınav.isEmpty()) {
        // Without the exam at hand, the exam is the one most pages belong to (the first of
        // those when two are as many).
        QHash<QString, int> sayım;
        QStringList sıra;
        for (const OkunanSayfa &p : sayfalar) {
            if (!p.okuma.okundu)
                continue;
            if (!sayım.contains(p.okuma.kod.sınav))
                sıra << p.okuma.kod.sınav;
            ++sayım[p.okuma.kod.sınav];
        }
        for (const QString &k : sıra)
            if (s.sınav.isEmpty() || sayım.value(k) > sayım.value(s.sınav))
                s.sınav = k;
    }
    QHash<QString, Girdi> görülen;
    for (OkunanSayfa &p : sayfalar) {
        const SayfaOkuması &o = p.okuma;
        auto reddet = [&](const QString &neden) { s.okunamayan.append({p.girdi, neden}); };
        if (!o.okundu) {
            reddet(o.neden);
            continue;
        }
        if (o.kod.sınav != s.sınav) {
            reddet(QStringLiteral("başka bir sınavın sayfası"));
            continue;
        }
        if (beklenti.soruSayısı > 0 && o.kod.soruSayısı != beklenti.soruSayısı) {
            reddet(QStringLiteral("sayfa %1 soruluk, sınav %2 soruluk")
                       .arg(o.kod.soruSayısı)
                       .arg(beklenti.soruSayısı));
            continue;
        }
        // A page without a code number whose marked number came with a reason is rejected for that
        // reason.
        if (o.kod.no.isEmpty() && !o.numaraNedeni.isEmpty()) {
            reddet(o.numaraNedeni);
            continue;
        }
        const QString anahtar = NumaraAnahtarı(SayfaNumarası(o));
        // The first page with a number is kept. Later pages with the same key are rejected, naming
        // the kept page's file name and page.
        if (const auto önceki = görülen.constFind(anahtar); önceki != görülen.constEnd()) {
            reddet(QStringLiteral("%1 numaralı öğrencinin ikinci sayfası (ilki: %2, sayfa %3)")
                       .arg(SayfaNumarası(o), QFileInfo(önceki->dosya).fileName())
                       .arg(önceki->sayfa));
            continue;
        }
        görülen.insert(anahtar, p.girdi);
        s.sayfalar.append(std::move(p));
    }
    return s;
}

QByteArray TaramaJson(const TaramaSonucu &s)
{
    QJsonArray sayfalar;
    for (const OkunanSayfa &p : s.sayfalar) {
        const SayfaOkuması &o = p.okuma;
        QJsonArray şüpheli;
        // A doubtful booklet is listed as question 0, and its "kitapcik" field is written as a
        // single space.
        if (o.kitapçık.durum == Durum::Şüpheli)
            şüpheli.append(QJsonObject{{"soru", 0},
                                       {"neden", QStringLiteral("kitapçık türünde ") + o.kitapçık.neden}});
        for (int q = 1; q <= o.cevaplar.size(); ++q)
            if (o.cevaplar.at(q - 1).durum == Durum::Şüpheli)
                şüpheli.append(QJsonObject{{"soru", q}, {"neden", o.cevaplar.at(q - 1).neden}});
        sayfalar.append(QJsonObject{
            {"dosya", p.girdi.dosya},
            {"sayfa", p.girdi.sayfa},
            {"no", SayfaNumarası(o)},
            {"kitapcik", o.kitapçık.durum == Durum::Şüpheli ? QStringLiteral(" ") : o.kitapçıkHarfi()},
            {"cevaplar", o.cevapMetni()},
            {"supheli", şüpheli}});
    }
    QJsonArray okunamayan;
    for (const Okunamayan &r : s.okunamayan)
        okunamayan.append(QJsonObject{{"dosya", r.girdi.dosya}, {"sayfa", r.girdi.sayfa}, {"neden", r.neden}});
    return QJsonDocument(QJsonObject{{"sayfalar", sayfalar}, {"okunamayan", okunamayan}})
        .toJson(QJsonDocument::Indented);
}

} // namespace Tarama
