// The computations behind the windows, without any window: each from an exam model.
#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {
// A seeded test exam of one booklet: random answers to a key of A … E in turn.
Sınav exam(int students, int questions)
{
    QRandomGenerator rng(42);
    Sınav s;
    for (int q = 1; q <= questions; ++q)
        s.anahtarlar[0] << QString(QChar(u"ABCDE"[q % 5]));
    for (int r = 1; r <= students; ++r) {
        Öğrenci ö;
        ö.no = QString::number(r);
        ö.grup = QStringLiteral("A");
        for (int q = 1; q <= questions; ++q)
            ö.cevaplar << QString(QChar(u"ABCDE "[rng.bounded(6)])).trimmed();
        s.öğrenciler << ö;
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

void numberReading(benchmark::State &state)
{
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
