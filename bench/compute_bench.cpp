// The computations behind the windows, on the exam model, without any window.
#include "core/NumberText.h"
#include "model/Scoring.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {
// A seeded class in `booklets` booklets, each a permutation of booklet A's questions, with the
// question map when there is more than one.
Sınav exam(int students, int questions, int booklets = 1)
{
    // The fixed seed 42 builds the same class on every run, so timings from different runs compare
    // like with like.
    QRandomGenerator rng(42);
    Sınav s;
    s.soruSayısı = questions;
    std::array<QList<int>, 4> place;
    // All four orders are always built, and booklets B to D are always shuffled, whatever
    // `booklets` is. Booklet A keeps 1…questions; the others get a backward swap shuffle.
    for (int b = 0; b < 4; ++b) {
        for (int q = 1; q <= questions; ++q)
            place[size_t(b)] << q;
        if (b > 0)
            for (int i = questions - 1; i > 0; --i)
                place[size_t(b)].swapItemsAt(i, int(rng.bounded(i + 1)));
    }
    for (int b = 0; b < booklets; ++b) {
        QStringList key(questions);
        for (int q = 0; q < questions; ++q)
            key[place[size_t(b)][q] - 1] = QString(QChar(u"ABCDE"[q % 5]));
        s.anahtarlar[size_t(b)] = key;
    }
    // Each map row gives, for one of A's questions, its number in every booklet in use, and 0 for
    // booklets beyond `booklets`.
    if (booklets > 1)
        for (int q = 0; q < questions; ++q)
            s.harita.sorular.append({{place[0][q], booklets > 1 ? place[1][q] : 0,
                                      booklets > 2 ? place[2][q] : 0, booklets > 3 ? place[3][q] : 0},
                                     QString()});
    for (int r = 0; r < students; ++r) {
        const int b = r % booklets;
        QStringList answers(questions);
        for (int q = 0; q < questions; ++q)
            answers[q] = QString(QChar(u"ABCDE "[rng.bounded(6)])).trimmed();
        // Students are dealt to the booklets in turn: with 4 booklets, rows 1, 2, 3, 4 and 5 get
        // A, B, C, D and A.
        s.öğrenciler.append({QString::number(r + 1), "9A", "", QString(QChar(u'A' + b)), answers, false});
    }
    return s;
}

void statistics(benchmark::State &state)
{
    Sınav s = exam(int(state.range(0)), 1);
    std::vector<ÖğrenciSonucu> r = HepsiniPuanla(s);
    for (auto _ : state) {
        const İstatistikler i = İstatistikHesapla(s, r);
        benchmark::DoNotOptimize(i);
        // The first score switches between 50 and 60, so no two iterations in a row get the same
        // scores.
        r[0].puan = r[0].puan == 50 ? 60 : 50;
    }
}
BENCHMARK(statistics)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void itemGroup(benchmark::State &state)
{
    const Sınav s = exam(int(state.range(0)), 100);
    const std::vector<ÖğrenciSonucu> r = HepsiniPuanla(s);
    for (auto _ : state) {
        const Madde::GrupCevapları g = Madde::GrupCevaplarıAl(s, r, 0);
        benchmark::DoNotOptimize(Madde::MaddeTablosuHesapla(g));
        benchmark::DoNotOptimize(Madde::KaliteHesapla(g));
    }
}
BENCHMARK(itemGroup)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void wholeClass(benchmark::State &state)
{
    const Sınav s = exam(int(state.range(0)), 100, 4);
    const std::vector<ÖğrenciSonucu> r = HepsiniPuanla(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(Madde::TümKitapçıklarAnaliziHesapla(s, r));
}
BENCHMARK(wholeClass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void numberReading(benchmark::State &state)
{
    // In the Turkish locale the dot groups thousands and the comma marks decimals.
    const QString text = QStringLiteral("1.234,50");
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberText::value(text, tr));
}
BENCHMARK(numberReading);
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // QGuiApplication takes argc by reference and removes the options it knows, so the benchmark
    // library then parses only what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
