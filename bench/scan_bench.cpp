// The answer forms read back, measured on a generated set (seeded): forms printed by the
// program, rasterised by Poppler, marked as students mark, passed through a copier or a phone.
//
//   scan_bench stack N FILE.pdf   writes a copier's PDF of N filled forms at 200 dpi (not timed)
//   scan_bench read FILE.pdf      times the PDF to filled rows; prints "scanread N ms KiB"
//   scan_bench accuracy N         N pages of each kind at 150, 200 and 300 dpi; one line each
#include "model/Exam.h"
#include "scan/FormPrinter.h"
#include "scan/PageReader.h"
#include "scan/ScanApply.h"
#include "scan/ScanRun.h"
#include "support/FormSet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

using namespace FormSet;

namespace {

// Every generated form has forty questions, and the same count is passed to printing, geometry,
// reading and applying.
constexpr int kSoru = 40;

// This is getrusage's peak resident size, which the output reports as KiB.
long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// N students of one class, numbered 10001…
Form::Bilgi sınıf(int n)
{
    // The students of a class of n are numbered 10001 upward: n = 3 gives 10001, 10002 and 10003.
    Form::Bilgi b = örnekSınav(0, kSoru, 0);
    for (int i = 0; i < n; ++i)
        b.öğrenciler.append({QString::number(10001 + i), QStringLiteral("Öğrenci %1").arg(i + 1),
                             QStringLiteral("9A")});
    return b;
}

int stack(int n, const QString &yol)
{
    // The printed forms live only in this temporary folder, which is removed when the function
    // returns.
    QTemporaryDir dir;
    const Form::Bilgi b = sınıf(n);
    const QString formlar = dir.filePath(QStringLiteral("formlar.pdf"));
    QString hata;
    if (!Form::FormPdfYaz(b, formlar, &hata)) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return 1;
    }
    // The geometry for kSoru questions and the exam's digit count tells doldur where each mark
    // goes on the page.
    const Form::Geometri g = *Form::FormGeometrisi(kSoru, b.haneSayısı);
    QFile çıkış(yol);
    if (!çıkış.open(QIODevice::WriteOnly))
        return 1;
    JpegPdf pdf(çıkış, 200);
    // A fixed seed gives the same stack of marks and distortions on every run.
    QRandomGenerator rng(20261215);
    for (int k = 1; k <= n; ++k) {
        // A class's stack through the school's copier: clear marks, now and then a doubt.
        Karışım k0;
        // Each of these five kinds of mark is given a rate of 0.01.
        k0.tikÇarpı = k0.silik = k0.silinmiş = k0.değiştirilmiş = k0.çift = 0.01;
        // Page k is filled and rasterised at 200 dpi. rastgeleBozulma's third argument is true on
        // about one page in eight.
        const QImage s = doldur(formlar, g, planla(g, k, k0, rng), 200,
                                rastgeleBozulma(rng, false, rng.bounded(8) == 0), rng);
        // Each page goes in as a JPEG at quality 60, together with its pixel size.
        pdf.ekle(jpeg(s, 60), s.size());
    }
    pdf.bitir();
    return 0;
}

int read(const QString &yol)
{
    // The timer starts before the PDF is opened, so the time covers opening, reading every page,
    // extracting the results and filling the rows.
    QElapsedTimer t;
    t.start();
    QString hata;
    const std::optional<QList<Tarama::Girdi>> girdiler = Tarama::Girdiler({yol}, &hata);
    if (!girdiler) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return 1;
    }
    // The expected class is rebuilt with one student per page read, so the page count sets how
    // many rows should be filled.
    const Form::Bilgi b = sınıf(int(girdiler->size()));
    QList<Öğrenci> öğrenciler;
    for (const Form::Bilgi::Öğrenci &ö : b.öğrenciler)
        öğrenciler.append({ö.no, ö.sınıf, ö.ad, QString(), {}, false});
    const Tarama::TaramaSonucu sonuç =
        Tarama::Ayıkla(Tarama::SayfalarıOku(*girdiler), {b.sınavKimliği(), kSoru});
    const Tarama::Uygulama u = Tarama::Uygula(öğrenciler, sonuç, kSoru, b.sınıf);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // Unfilled rows only give a warning; the measurement is still printed and 0 is returned.
    if (u.doldurulan != girdiler->size())
        std::fprintf(stderr, "only %d of %d rows filled\n", u.doldurulan, int(girdiler->size()));
    // Wall time, peak memory, and the processor time all threads took (on a shared machine the
    // wall time also holds the other programs' turns).
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // User and system time are added in milliseconds. For example, 1 s user and 500000 µs system
    // gives 1000 + 500 = 1500.
    const double işlemci = (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
                           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    // The fields are pages, wall time in ms, peak KiB and processor time in ms.
    std::printf("scanread %d %.1f %ld %.1f\n", int(girdiler->size()), ms, peakKiB(), işlemci);
    return 0;
}

// Expected clear answers (açık) are split into those read right, those sent to review, and the
// reads that disagree with what was expected (yanlış). Expected doubtful marks (şüpheli) count
// separately, along with those read as something definite. incelemeye counts every read flagged
// doubtful.
struct Sayım {
    int sayfa = 0, okunmayan = 0, cevap = 0;
    int açık = 0, açıkDoğru = 0, açıkİncelemeye = 0, yanlış = 0;
    int şüpheli = 0, şüpheliKesin = 0, incelemeye = 0;
};

int accuracy(int n)
{
    QTemporaryDir dir;
    struct Tür {
        const char *ad;
        bool temiz, fotoğraf;
    };
    const Tür türler[] = {{"clean scans", true, false}, {"copier scans", false, false}, {"phone photos", false, true}};
    std::printf("%-5s %-13s %5s %7s %7s %10s %9s %6s %8s %13s %9s %7s\n", "dpi", "kind", "pages",
                "answers", "clear", "read right", "to review", "wrong", "doubtful",
                "doubt→answer", "review‰", "unread");
    // One seed runs through all nine runs, so each run's pages depend on the draws of the runs
    // before it.
    QRandomGenerator rng(20261215);
    Sayım toplam;
    for (double dpi : {150.0, 200.0, 300.0}) {
        for (const Tür &tür : türler) {
            // The forms are printed again for every run with five digits, overwriting the same
            // formlar.pdf.
            Form::Bilgi b = sınıf(n);
            b.haneSayısı = 5;
            const QString formlar = dir.filePath(QStringLiteral("formlar.pdf"));
            QString hata;
            Form::FormPdfYaz(b, formlar, &hata);
            const Form::Geometri g = *Form::FormGeometrisi(kSoru, 5);
            Sayım s;
            for (int k = 1; k <= n; ++k) {
                const SayfaPlanı plan = planla(g, k, tür.temiz ? temizKarışım() : Karışım(), rng);
                Bozulma bz = rastgeleBozulma(rng, tür.fotoğraf, !tür.temiz && rng.bounded(4) == 0);
                // Clean pages replace the random distortion with an angle in [-1, 1), light noise,
                // a slight blur and JPEG quality 85.
                if (tür.temiz) {
                    // Laid straight on the glass of a good copier.
                    bz.açı = (rng.generateDouble() - 0.5) * 2;
                    bz.gürültü = 3;
                    bz.bulanıklık = 0.4;
                    bz.jpeg = 85;
                }
                const Tarama::SayfaOkuması o = Tarama::SayfaOku(doldur(formlar, g, plan, dpi, bz, rng));
                ++s.sayfa;
                // An unread page, or one whose code names a different page, counts as unread, and
                // none of its answers are scored.
                if (!o.okundu || o.kod.sayfa != k) {
                    ++s.okunmayan;
                    continue;
                }
                for (int q = 1; q <= kSoru; ++q) {
                    const Beklenen e = beklenen(plan.sorular.at(q - 1));
                    const Tarama::Cevap &c = o.cevaplar.at(q - 1);
                    ++s.cevap;
                    // Every doubtful read counts toward the review rate, whatever was expected.
                    s.incelemeye += c.durum == Tarama::Durum::Şüpheli;
                    // For an expected doubtful mark the right outcome is a doubtful read. Any
                    // definite read counts in şüpheliKesin, not as wrong.
                    if (e.tür == Beklenen::Şüpheli) {
                        ++s.şüpheli;
                        s.şüpheliKesin += c.durum != Tarama::Durum::Şüpheli;
                        continue;
                    }
                    if (e.tür == Beklenen::Cevap) {
                        ++s.açık;
                        if (c.durum == Tarama::Durum::İşaretli && c.seçenek == e.seçenek)
                            ++s.açıkDoğru;
                    }
                    // A doubtful read is never wrong; it counts as a clear answer sent to review
                    // only when an answer was expected. Otherwise a blank must read blank, and an
                    // answer must read marked with the same choice.
                    if (c.durum == Tarama::Durum::Şüpheli)
                        s.açıkİncelemeye += e.tür == Beklenen::Cevap;
                    else if (!(e.tür == Beklenen::Boş ? c.durum == Tarama::Durum::Boş
                                                      : c.durum == Tarama::Durum::İşaretli &&
                                                            c.seçenek == e.seçenek))
                        ++s.yanlış;
                }
            }
            // The review rate is per thousand answers and is shown only for clean scans: 4
            // doubtful reads in 2000 answers gives 2.00. max(1, …) prevents division by zero when
            // no answer was counted.
            std::printf("%-5.0f %-13s %5d %7d %7d %10d %9d %6d %8d %13d %9.2f %7d\n", dpi, tür.ad,
                        s.sayfa, s.cevap, s.açık, s.açıkDoğru, s.açıkİncelemeye, s.yanlış, s.şüpheli,
                        s.şüpheliKesin, tür.temiz ? 1000.0 * s.incelemeye / std::max(1, s.cevap) : 0.0,
                        s.okunmayan);
            // Only the five counters that the final check needs are added into the total.
            toplam.açık += s.açık;
            toplam.açıkDoğru += s.açıkDoğru;
            toplam.yanlış += s.yanlış;
            toplam.şüpheliKesin += s.şüpheliKesin;
            toplam.okunmayan += s.okunmayan;
        }
    }
    // The check holds only if every count across all nine runs is perfect, and the exit code is 0
    // or 1 to match.
    const bool tutuyor = toplam.açık == toplam.açıkDoğru && toplam.yanlış == 0 &&
                         toplam.şüpheliKesin == 0 && toplam.okunmayan == 0;
    std::printf("every clear mark read right, no doubtful mark read as an answer, every page "
                "read: %s\n",
                tutuyor ? "holds" : "misses");
    return tutuyor ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString iş = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // atoi turns a count that is not a number into 0.
    if (iş == QStringLiteral("stack") && argc > 3)
        return stack(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (iş == QStringLiteral("read") && argc > 2)
        return read(QString::fromLocal8Bit(argv[2]));
    if (iş == QStringLiteral("accuracy") && argc > 2)
        return accuracy(std::atoi(argv[2]));
    std::fprintf(stderr, "scan_bench stack N FILE.pdf | read FILE.pdf | accuracy N\n");
    return 2;
}
