#pragma once
// The test exam without a window: the answer key and the students' answers read from their
// files into the exam model, the whole analysis computed from it, and every report. No window
// and no display are needed, so the command line and the school run work on it.
#include "core/ExamFile.h"
#include "model/Exam.h"
#include "model/Results.h"
#include "reports/Reports.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFiles.h"

#include <QStringList>
#include <functional>
#include <memory>

// The file loaders of a test exam: a key file's keys (and its question count), an optical or
// results file's students.
void AnahtarıModeleYükle(Sınav &s, const AnahtarDosyası &anahtar);
QList<Öğrenci> OptiktenÖğrenciler(const QList<OptikSatır> &satırlar);

class TestSınavı
{
public:
    TestSınavı() { sınav.tür = SınavTürü::Test; }

    Sınav sınav;
    bool sıraGöster = false; // the result slips print each student's rank in class

    // The answer key file. false: `hata` says why, in Turkish, and nothing changed.
    bool AnahtarıOku(const QString &yol, QString *hata);
    // A results or optical reader's file under a layout; only the class `sınıf` when given.
    // false: `hata` says why, and nothing changed.
    bool CevaplarıOku(const QString &yol, const OptikDüzen &düzen, const QString &sınıf,
                      QString *hata);
    // A test exam's exam file (.pusula). false: `hata` says why (a file not read, or a classic
    // exam), and nothing changed.
    bool SınavDosyasınıOku(const QString &yol, QString *hata);
    // A question map file (.csv, .xlsx, .ods) for the exam's keys and questions as they stand.
    // false: `hata` names the first problem that stops the map, and nothing changed.
    bool HaritayıOku(const QString &yol, QString *hata);

    // The whole analysis of the exam as it stands.
    void Hesapla();
    const SınavSonucu &sonuç() const { return *m_sonuç; }

    int soruSayısı() const { return SoruSayısı(sınav); }
    int öğrenciSayısı() const { return m_sonuç->istatistik.kayıt.ÖğrenciSayısı; }

    // What the reports read; the item reports print `grup`.
    RaporVerisi raporVerisi(const QString &grup = QStringLiteral("A")) const;
    // Every report of the exam, each under the name its save dialog proposes (without ".pdf"):
    // the analysis and the score list, the learning outcomes (with a question map), and the
    // item, topic and item quality reports of the whole class (with a map) and of each group
    // with students.
    QList<QPair<QString, ReportDocument>> raporlar() const;
    // The same, each handed to `her` as soon as it is built (so it can be written meanwhile);
    // the result slips only when `belgeler` asks for them.
    void raporlarıÜret(const std::function<void(const QString &, ReportDocument)> &her,
                       bool belgeler = true) const;

private:
    std::shared_ptr<const Sınav> m_hesaplanan = std::make_shared<Sınav>();
    std::shared_ptr<const SınavSonucu> m_sonuç = std::make_shared<SınavSonucu>();
};
