// The computations behind the windows, without any window.
#include "core/NumberText.h"
#include "model/Scoring.h"
#include "item/ItemAnalysis.h"
#include "stats/Statistics.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {
// A class of one booklet, answering at random.
Sınav sınıf(int students, int questions)
{
    QRandomGenerator rng(42);
    Sınav s;
    s.soruSayısı = questions;
    for (int q = 0; q < questions; ++q)
        s.anahtarlar[0].append(QString(QChar(u"ABCDE"[q % 5])));
    for (int r = 1; r <= students; ++r) {
        Öğrenci ö{QString::number(r), QStringLiteral("9A"), QStringLiteral("Öğrenci"), QStringLiteral("A"), {}, false};
        for (int q = 0; q < questions; ++q)
            ö.cevaplar.append(QString(QChar(u"ABCDE "[rng.bounded(6)])).trimmed());
        s.öğrenciler.append(ö);
    }
    return s;
}

void statistics(benchmark::State &state)
{
    const Sınav s = sınıf(int(state.range(0)), 10);
    const std::vector<ÖğrenciSonucu> r = HepsiniPuanla(s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(İstatistikHesapla(s, r));
        benchmark::DoNotOptimize(PuanDağılımı(SayılanPuanlar(s, r)));
    }
}
BENCHMARK(statistics)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void itemGroup(benchmark::State &state)
{
    const Sınav s = sınıf(int(state.range(0)), 100);
    const std::vector<ÖğrenciSonucu> r = HepsiniPuanla(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(Madde::MaddeTablosuHesapla(Madde::GrupCevaplarıAl(s, r, 0)));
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
