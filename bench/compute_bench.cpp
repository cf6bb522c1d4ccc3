// The computations behind the windows, without any window.
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "stats/Statistics.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {
struct Exam {
    Sheet key, answers, table, list, stats, bins;
    Exam(int students, int questions)
    {
        QRandomGenerator rng(42);
        key.setCols(5);
        key.setRows(questions + 1);
        for (int q = 1; q <= questions; ++q) {
            key.setText(q, 0, QString::number(q));
            key.setText(q, 1, QString(QChar(u"ABCDE"[q % 5])));
        }
        answers.setCols(9 + questions);
        answers.setRows(students + 1);
        for (int r = 1; r <= students; ++r) {
            answers.setText(r, 5, QString::number(r));
            answers.setText(r, 8, QStringLiteral("A"));
            answers.setText(r, 4, QString::number(rng.bounded(101)));
            for (int q = 1; q <= questions; ++q)
                answers.setText(r, 8 + q, QString(QChar(u"ABCDE "[rng.bounded(6)])));
        }
        Madde::TabloHazırla(table);
        İstatistikTablosuHazırla(stats);
        PuanTablosuHazırla(bins);
    }
};

void statistics(benchmark::State &state)
{
    Exam e(int(state.range(0)), 1);
    Sınıfİstatistikleri k;
    for (auto _ : state) {
        k.PuanlamaÖncesiSıfırla();
        auto r = İstatistikleriYenile(e.answers, e.stats, e.bins, 2000, 50, 100, StatsParams::test(), k);
        benchmark::DoNotOptimize(r);
        e.answers.setText(1, 4, e.answers.text(1, 4) == QStringLiteral("50") ? QStringLiteral("60")
                                                                              : QStringLiteral("50"));
    }
}
BENCHMARK(statistics)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void itemGroup(benchmark::State &state)
{
    Exam e(int(state.range(0)), 100);
    int column = 1;
    for (auto _ : state)
        Madde::GrupSeç(e.table, e.key, e.answers, QStringLiteral("A"), column);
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
