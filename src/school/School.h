#pragma once
// A whole school's exam in one go: one optical reader's file (or several results files) and
// one key in; every class analysed by the test exam engine, its results file and reports
// written into a folder of its own, and a school summary that puts the classes side by side.
#include "core/OutputSet.h"
#include "export/Export.h"
#include "testexam/TestExam.h"

#include <QImage>
#include <functional>
#include <memory>

// One row of the summary: a class, or the whole school.
struct ÖzetSatırı {
    QString ad;
    int öğrenci = 0;
    double ortalama = 0, medyan = 0, sapma = 0, başarıOranı = 0, enYüksek = 0, enDüşük = 0;
    QString zorluk;  // the exam's difficulty class for that group of students
    QString not_;    // what the teacher should know: no key, no group…
};

class OkulSınavı
{
public:
    SınavBilgisi başlık; // the class field is set per class
    double enFazlaPuan = 100;
    double başarıSınırı = 50;
    // The question map every class shares (none: each booklet apart, no outcomes), and the
    // share of an outcome a student must get to reach it.
    SoruHaritası harita;
    double kazanımEşiği = 70;

    // The answer key file. false: `hata` says why.
    bool AnahtarıOku(const QString &yol, QString *hata);
    // A question map file (.csv, .xlsx, .ods) for the key read before. false: `hata` names the
    // first problem that stops it.
    bool HaritayıOku(const QString &yol, QString *hata);
    // The optical reader's file of the whole school under a layout: its students grouped by
    // their class field (blanks at the ends removed). A line that does not fit the layout is
    // skipped and counted. false: a file that cannot be read or holds no student.
    bool OptikOku(const QString &yol, const OptikDüzen &düzen, QString *hata);
    // The same from several results files (each read as a class's file under the layout).
    bool SonuçlarıOku(const QStringList &yollar, const OptikDüzen &düzen, QString *hata);

    // Analyses every class and the school as a whole. `ilerleme(i, n, sınıf)` is told before
    // each class; returning false stops between classes (then false is returned).
    bool Hesapla(const std::function<bool(int, int, const QString &)> &ilerleme = {});

    // The classes in natural order (9-A, 9-B, 10-A), as the file writes them, blanks removed.
    QStringList sınıflar() const;
    const TestSınavı &sınıf(const QString &ad) const;
    const TestSınavı &okul() const { return *m_okul; }
    int okunamayanSatır() const { return m_okunamayan; }

    // The summary: a row per class, then the school's row.
    QList<ÖzetSatırı> özet() const;
    // Share right of question q (1-based; booklet A's order under the question map) in a class,
    // or in one booklet of it (0–3, by the key that scored the student): students whose answer
    // is their group's key, of those students whose key has the question. Undefined (nullopt) without such students.
    std::optional<double> soruOranı(const QString &sınıf, int q,
                                    std::optional<int> kitapçık = std::nullopt) const;
    int soruSayısı() const { return m_anahtar.soruSayısı; }

    // An outcome's share (%) in a class (or "OKUL"), by its place among the school's outcomes;
    // undefined for a class without students in it.
    std::optional<double> kazanımOranı(const QString &sınıf, int kazanım) const;
    // The columns of the question table. Under a question map a class is one column of booklet
    // A's questions. Without one the questions are compared by their place in the booklet: a
    // class whose booklets with students have the same key is one column; one whose keys differ
    // (the order was shuffled) has a column per booklet, as "9A (B)", since its booklets'
    // question 5 are different questions.
    struct SoruSütunu {
        QString sınıf;
        std::optional<int> kitapçık;
        QString başlık;
    };
    QList<SoruSütunu> soruSütunları() const;
    // Whether the school's question map is in force for the question table.
    bool haritaylaKarşılaştırılır() const;
    // What the question table says of how its questions are matched.
    QString SoruTablosuNotu() const;
    static QString HaritasızSoruTablosuNotu();

    // The summary's tables for a workbook: classes, questions × classes, and outcomes ×
    // classes when the map gives outcomes.
    QList<DışaTablo> özetTabloları() const;
    // The chart of the class means with the school mean as a line.
    QImage ortalamaGrafiği(QSize boyut) const;
    // The summary report ("Okul Özeti"), the question × class table of shares right in the
    // item table's difficulty colours among it.
    ReportDocument özetRaporu() const;

    // Writes every class's folder (its results file and reports) and the summary (PDF and
    // .xlsx) for `klasör` into `çıktılar`: nothing is in place until the caller commits them,
    // so a failure or a stop between classes (`ilerleme` as above) leaves the folder as it
    // was. false: `hata` says why (empty for a stop).
    bool Yaz(OutputSet &çıktılar, const QString &klasör, QString *hata,
             const std::function<bool(int, int, const QString &)> &ilerleme = {}) const;
    // The folder of each class inside the output folder, in the order of sınıflar(): one of
    // its own for every class, whatever its name holds ("9/A" and "9:A" become "9_A" and
    // "9_A (2)"; ".." never leaves the output folder).
    QStringList klasörAdları() const;
    // The files read (the key and the students' files): no output may replace one of them.
    QStringList girdiler() const;

    // The JSON of every class (statistics and booklet groups) and of the school, handed to
    // `yaz` piece by piece as each class is written, so a school of any size needs the memory
    // of one class's JSON; compact unless `girintili`; with each class's folder name when
    // `klasörlerle`. false when `yaz` fails.
    bool JsonYaz(const std::function<bool(const QByteArray &)> &yaz, bool girintili,
                 bool klasörlerle = false) const;

    // A file name from a text: see FileNames::safe.
    static QString DosyaAdı(const QString &ad);

private:
    AnahtarDosyası m_anahtar;
    OptikDüzen m_düzen;
    QList<QPair<QString, QList<OptikSatır>>> m_sınıfÖğrencileri;
    std::vector<std::unique_ptr<TestSınavı>> m_sınıflar;
    std::unique_ptr<TestSınavı> m_okul;
    int m_okunamayan = 0;
    QString m_anahtarYolu;
    QStringList m_cevapYolları;
    bool m_anahtarVar = false;
};
