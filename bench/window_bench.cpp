// Times the program's heavy commands through the real windows (offscreen), one workload per
// process so its peak memory is its own: window_bench WORKLOAD SIZE [REPEATS]
// Prints one line: workload, size, median milliseconds, peak memory in KiB.
#include "app/AnaFrm.h"
#include "widgets/Windows.h"
#include "classic/KlasikFrm.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"
#include "testexam/TestMaddeAnalizFrm.h"
#include "reports/ReportPainter.h"
#include "reports/Reports.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
QTemporaryDir *workDir;

long peakKiB(bool çocuk = false)
{
    rusage u{};
    getrusage(çocuk ? RUSAGE_CHILDREN : RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A seeded class: students × questions, key of group A, answers mostly right, each student
// right as often as his ability (45–95 %), so answers hang together as in a real class. With
// more than one class the students are dealt to 9A … 12F in turn, in all four booklets.
QString opticalFile(int students, int questions, int classes = 1)
{
    QRandomGenerator rng(20261215);
    QStringList lines;
    const QString letters = QStringLiteral("ABCDE");
    for (int i = 0; i < students; ++i) {
        const QString sınıf = classes == 1 ? QStringLiteral("9A")
                                           : QString::number(9 + i % classes / 8) +
                                                 QChar(u'A' + i % classes % 8);
        QString line = QString::number(10000 + i).rightJustified(5, QLatin1Char('0')).right(5) +
                       sınıf.leftJustified(3) + QStringLiteral("Öğrenci %1").arg(i).leftJustified(20) +
                       (classes == 1 ? QStringLiteral("A") : QString(QChar(u"ABCD"[i % 4])));
        const int yetenek = 45 + int(rng.bounded(51));
        for (int q = 0; q < questions; ++q)
            line += int(rng.bounded(100)) < yetenek ? letters[q % 5]
                                                   : QChar(u" ABCDEX*"[rng.bounded(8)]);
        lines << line;
    }
    const QString path = workDir->filePath(QStringLiteral("okul.txt"));
    LineFile::write(path, lines);
    return path;
}

// A seeded exam model of four booklets, each a permutation of booklet A's questions, with its
// question map; students dealt to the booklets in turn, each right as often as his ability.
Sınav dörtKitapçık(int students, int questions)
{
    QRandomGenerator rng(20261216);
    Sınav s;
    s.soruSayısı = questions;
    std::array<QList<int>, 4> yer;
    for (int b = 0; b < 4; ++b) {
        for (int q = 1; q <= questions; ++q)
            yer[size_t(b)] << q;
        if (b > 0)
            for (int i = questions - 1; i > 0; --i)
                yer[size_t(b)].swapItemsAt(i, int(rng.bounded(i + 1)));
    }
    QStringList anahtarA;
    for (int q = 0; q < questions; ++q)
        anahtarA << QString(QChar(u"ABCDE"[q % 5]));
    for (int b = 0; b < 4; ++b) {
        QStringList a(questions);
        for (int q = 0; q < questions; ++q)
            a[yer[size_t(b)][q] - 1] = anahtarA[q];
        s.anahtarlar[size_t(b)] = a;
    }
    for (int q = 0; q < questions; ++q)
        s.harita.sorular.append({{yer[0][q], yer[1][q], yer[2][q], yer[3][q]}, QString()});
    s.öğrenciler.reserve(students);
    for (int i = 0; i < students; ++i) {
        const int b = i % 4;
        const int yetenek = 45 + int(rng.bounded(51));
        QStringList cevaplar(questions);
        for (int q = 0; q < questions; ++q)
            cevaplar[yer[size_t(b)][q] - 1] =
                int(rng.bounded(100)) < yetenek ? anahtarA[q] : QString(QChar(u"ABCDE"[rng.bounded(5)]));
        s.öğrenciler.append({QString::number(10000 + i), QStringLiteral("9A"),
                             QStringLiteral("Öğrenci %1").arg(i), QString(QChar(u'A' + b)), cevaplar, false});
    }
    return s;
}

void layout(int questions)
{
    LineFile::write(workDir->filePath(QStringLiteral("TAy.ayr")),
                    {"1", "5", "6", "3", "9", "20", "29", "1", "30", QString::number(questions)});
}

struct TestWindow {
    ScriptedPrompts prompts;
    QWidget menu;
    TestFrm *frm;
    explicit TestWindow(int questions)
    {
        setPrompts(&prompts);
        Windows::setMainMenu(&menu);
        layout(questions);
        frm = new TestFrm;
        frm->setAttribute(Qt::WA_DeleteOnClose, false);
        frm->show();
        frm->TxtAyarYükle();
        frm->findChild<QLineEdit *>("TxtSoruSayisi")->setText(QString::number(questions));
        frm->GridleriHazırla();
        Sheet *key = frm->findChild<Sheet *>("GridCevapAnahtari");
        for (int q = 1; q <= questions; ++q)
            key->setText(q, 1, QString(QChar(u"ABCDE"[(q - 1) % 5])));
    }
    ~TestWindow()
    {
        delete frm;
        setPrompts(nullptr);
    }
    void import(int students, int questions)
    {
        prompts.queueFile(opticalFile(students, questions));
        frm->CevaplarıAl();
    }
};

using Workload = std::function<double()>; // one run, milliseconds

double timed(const std::function<void()> &f);

// The real program run with `args` as a whole process, on the generated layout and a key whose
// four groups all read A, B, C, D, E, A, …
Workload commandLine(QStringList args, int questions)
{
    layout(questions);
    QString a;
    for (int q = 0; q < questions; ++q)
        a += QChar(u"ABCDE"[q % 5]);
    const QString keyPath = workDir->filePath(QStringLiteral("anahtar.txt"));
    LineFile::write(keyPath, {a, a, a, a});
    args << QStringLiteral("--duzen") << workDir->filePath(QStringLiteral("TAy.ayr"))
         << QStringLiteral("--anahtar") << keyPath << QStringLiteral("--json")
         << workDir->filePath(QStringLiteral("sonuc.json"));
    return [args] {
        return timed([&] {
            QProcess p;
            p.start(QStringLiteral(PUSULA_PROGRAM), args);
            if (!p.waitForFinished(300000) || p.exitCode() != 0)
                std::abort();
        });
    };
}

double timed(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

Workload workload(const QString &name, int size, std::unique_ptr<TestWindow> &test,
                  std::unique_ptr<KlasikFrm> &klasik)
{
    if (name == QStringLiteral("refresh")) {
        // One cell-leave refresh after a changed answer: scoring, statistics, distribution
        // and chart data, as while a teacher types.
        test = std::make_unique<TestWindow>(100);
        test->import(size, 100);
        Sheet *s = test->frm->findChild<Sheet *>("GridCevaplar");
        s->setCurrent(size / 2, 9);
        return [s, n = 0]() mutable {
            ++n;
            const int row = 1 + (n * 7919) % (s->rows() - 1);
            const int q = 1 + n % 100;
            // Right becomes wrong and wrong right, so the score and every statistic change.
            const QString right(QChar(u"ABCDE"[(q - 1) % 5]));
            s->setCurrent(row, 8 + q);
            s->setText(row, 8 + q, s->text(row, 8 + q) == right ? QStringLiteral("X") : right);
            return timed([&] { s->setCurrent(row == 1 ? 2 : 1, 9); });
        };
    }
    if (name == QStringLiteral("import")) {
        const int questions = size <= 40 ? 20 : 100;
        test = std::make_unique<TestWindow>(questions);
        const QString path = opticalFile(size, questions);
        return [&test, path] {
            test->prompts.queueFile(path);
            return timed([&] { test->frm->CevaplarıAl(); });
        };
    }
    if (name == QStringLiteral("check")) {
        test = std::make_unique<TestWindow>(100);
        test->import(size, 100);
        return [&test] {
            return timed([&] { test->frm->findChild<QPushButton *>("BtnCevapKontrol")->click(); });
        };
    }
    if (name == QStringLiteral("itemgroup")) {
        test = std::make_unique<TestWindow>(100);
        test->import(size, 100);
        TestMaddeAnalizFrm *w = test->frm->MaddeAnaliziAç(true);
        auto *combo = w->findChild<QComboBox *>("CBoxGrup");
        return [combo, n = 0]() mutable {
            ++n;
            return timed([&] { combo->setCurrentIndex(n % 2 ? 1 : 0); });
        };
    }
    if (name == QStringLiteral("schoolmem")) {
        // A school of classes of about thirty, through 'pusula okul' with its JSON: the peak
        // memory is the program's, so it is the process's own that is reported.
        QStringList args{QStringLiteral("okul"), QStringLiteral("--optik"),
                         opticalFile(size, 100, std::max(1, size / 30)), QStringLiteral("--ders"),
                         QStringLiteral("Fizik")};
        return commandLine(args, 100);
    }
    if (name == QStringLiteral("schooljson") || name == QStringLiteral("schoolall")) {
        // A school of 30 classes in one optical file, through 'pusula okul' as a process.
        QStringList args{QStringLiteral("okul"), QStringLiteral("--optik"), opticalFile(size, 100, 30),
                         QStringLiteral("--ders"), QStringLiteral("Fizik")};
        if (name == QStringLiteral("schoolall"))
            args << QStringLiteral("--cikti") << workDir->filePath(QStringLiteral("okul"));
        return commandLine(args, 100);
    }
    if (name == QStringLiteral("clijson") || name == QStringLiteral("clipdf")) {
        // The command line on a school's optical file, as a whole process: start, read,
        // score, analyse, write, exit.
        QStringList args{QStringLiteral("analiz"), QStringLiteral("--optik"), opticalFile(size, 100)};
        if (name == QStringLiteral("clipdf"))
            args << QStringLiteral("--pdf") << workDir->filePath(QStringLiteral("pdf"));
        return commandLine(args, 100);
    }
    if (name == QStringLiteral("quality")) {
        // The whole computation of one group from the exam model: its answer codes, item table
        // and item quality, no window.
        test = std::make_unique<TestWindow>(100);
        test->import(size, 100);
        auto sınav = std::make_shared<const Sınav>(test->frm->sınav());
        auto sonuçlar = std::make_shared<const std::vector<ÖğrenciSonucu>>(HepsiniPuanla(*sınav));
        return [sınav, sonuçlar] {
            return timed([&] {
                const Madde::GrupCevapları g = Madde::GrupCevaplarıAl(*sınav, *sonuçlar, 0);
                const Madde::MaddeTablosu t = Madde::MaddeTablosuHesapla(g);
                const Madde::KaliteSonucu k = Madde::KaliteHesapla(g);
                if (k.maddeler.size() != 100 || t.maddeler.size() != 100)
                    std::abort();
            });
        };
    }
    if (name == QStringLiteral("pooled")) {
        // The whole class of four booklets (each a permutation of A's questions) put in A's
        // order through the question map: answer codes, item table and item quality.
        auto sınav = std::make_shared<Sınav>(dörtKitapçık(size, 100));
        auto sonuçlar = std::make_shared<std::vector<ÖğrenciSonucu>>(HepsiniPuanla(*sınav));
        if (!TümKitapçıklarVar(*sınav))
            std::abort();
        return [sınav, sonuçlar] {
            return timed([&] {
                const std::optional<GrupAnalizi> a = Madde::TümKitapçıklarAnaliziHesapla(*sınav, *sonuçlar);
                if (!a || a->tablo.n != int(sonuçlar->size()) || a->kalite.maddeler.size() != 100)
                    std::abort();
            });
        };
    }
    if (name == QStringLiteral("classicopen")) {
        static ScriptedPrompts prompts;
        static QWidget menu;
        setPrompts(&prompts);
        Windows::setMainMenu(&menu);
        klasik = std::make_unique<KlasikFrm>();
        klasik->setAttribute(Qt::WA_DeleteOnClose, false);
        klasik->show();
        QStringList lines;
        QRandomGenerator rng(7);
        for (int i = 1; i <= size; ++i) {
            QString line = QStringLiteral("\"%1**%2*9A*Öğrenci %1**").arg(i).arg(1000 + i);
            for (int q = 0; q < 20; ++q)
                line += QString::number(rng.bounded(6)) + QStringLiteral("*");
            lines << line + QStringLiteral("\"");
        }
        const QString path = workDir->filePath(QStringLiteral("sinif.kls2"));
        LineFile::write(path, lines);
        return [&klasik, path] {
            static_cast<ScriptedPrompts &>(::prompts()).queueFile(path);
            return timed([&] { klasik->SınıfıAç(); });
        };
    }
    if (name == QStringLiteral("scorelist")) {
        test = std::make_unique<TestWindow>(20);
        test->import(size, 20);
        return [&test] {
            return timed([&] {
                writeReportPdf(RaporÜret(RaporTürü::TestPuanlar, test->frm->raporVerisi()),
                               workDir->filePath(QStringLiteral("liste.pdf")));
            });
        };
    }
    if (name == QStringLiteral("slips")) {
        // Every student's result slip to PDF, as the window's button prints them.
        test = std::make_unique<TestWindow>(100);
        test->import(size, 100);
        return [&test] {
            return timed([&] {
                writeReportPdf(RaporÜret(RaporTürü::TestÖğrenciBelgesi, test->frm->raporVerisi()),
                               workDir->filePath(QStringLiteral("belgeler.pdf")));
            });
        };
    }
    if (name == QStringLiteral("loaded")) {
        // Peak memory with a whole school's exam loaded and checked.
        test = std::make_unique<TestWindow>(100);
        return [&test, size] {
            return timed([&] { test->import(size, 100); });
        };
    }
    return {};
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_bench WORKLOAD SIZE [REPEATS]\n");
        return 2;
    }
    if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("start")) {
        // From process start to the main menu on screen.
        QElapsedTimer t;
        t.start();
        QApplication app(argc, argv);
        Windows::installTurkishQtTranslation();
        AnaFrm menu;
        menu.show();
        QApplication::processEvents();
        std::printf("start 0 %.3f %ld\n", double(t.nsecsElapsed()) / 1e6, peakKiB());
        return 0;
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    workDir = &dir;
    setAyarYoluForTests(dir.filePath(QStringLiteral("TAy.ayr")));
    const QString name = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    std::unique_ptr<TestWindow> test;
    std::unique_ptr<KlasikFrm> klasik;
    Workload run = workload(name, size, test, klasik);
    if (!run) {
        std::fprintf(stderr, "unknown workload %s\n", argv[1]);
        return 2;
    }
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    // A workload run as a process reports the process's peak, not the bench's.
    const bool süreç = name == QStringLiteral("schoolmem");
    std::printf("%s %d %.4f %ld\n", argv[1], size, times[times.size() / 2], peakKiB(süreç));
    klasik.reset();
    test.reset();
    return 0;
}
