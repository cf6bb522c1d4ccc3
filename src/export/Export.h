#pragma once
// Exports: an exam's tables written as a spreadsheet the teacher opens in Excel or LibreOffice
// (.xlsx, .ods) or as the score sheet alone in a .csv file. The tables are built from an exam's
// results, so a window and the command line export the same.
#include "model/Results.h"

#include <QList>
#include <QString>
#include <QVariant>

// One table, one sheet of the workbook. A cell holding a double (or an int) is written as a
// number, anything else as its text; an invalid QVariant or an empty text leaves the cell
// empty. The first `başlıkSatırı` rows are headers (bold).
struct DışaTablo {
    QString ad; // the sheet's name; made valid and unique when written
    QList<QList<QVariant>> satırlar;
    int başlıkSatırı = 1;
};

// Writes the tables by the path's suffix: .xlsx, .ods, or .csv (the first table only: UTF-8
// with a byte-order mark, ";" between cells, CR LF line ends). The file is replaced whole or
// not at all. false: `hata` (when given) says why, in Turkish.
bool TablolarıYaz(const QString &yol, const QList<DışaTablo> &tablolar, QString *hata);

// The save dialog's filter of an export: .xlsx first.
QString DışaAktarımSüzgeci();

// The windows' "Tabloya Aktar": the save dialog (whose filter chooses the format; an existing
// file is replaced only when the teacher says so), then the tables written; a failure is told.
// true when the file was written.
bool TablolarıAktar(const QList<DışaTablo> &tablolar, const QString &önerilenAd);

// A sheet name a spreadsheet accepts: no []:*?/\, not empty, at most 31 characters.
QString GeçerliSayfaAdı(const QString &ad);

// An exam's tables from its results. Test: the score sheet (number, class, name, group,
// right, wrong, blank, score), the statistics, the distribution, and for the whole class (with
// a question map) and every booklet group with students its item table and item quality
// (reliability and the questions' values). Classic: the score sheet (number, class, name,
// group, the points of every question and the total), the statistics and the distribution.
// Both: the learning outcomes, when the exam has any.
QList<DışaTablo> SınavTabloları(const Sınav &s, const SınavSonucu &r);
