#pragma once
// The students' result slips of both exams: one slip per student in sheet order, two to an
// A4 page with a cut line between them, or one to a page when a slip is taller than half.
// The report table in Reports.cpp owns the two report objects.
#include "reports/Reports.h"

namespace Belge {

// The height of half a page's body, in twips: a slip no taller than this shares its page.
int YarımSayfa();
// A test slip's own height for `soruSayısı` questions (the question table has four columns
// of questions side by side).
int TestBelgesiYüksekliği(int soruSayısı);
// The questions of the test slip's table per column: the rows it takes.
int TestSoruSatırları(int soruSayısı);

// The rows a slip is printed for: every student who counts, in table order. The rank counts
// the same students.
QList<int> ÖğrenciSatırları(const SınavSonucu &r);
// A student's rank in class by score: one more than the number of students with a higher
// score (equal scores share a rank), and the class size, "5 / 32".
QString SıraMetni(const SınavSonucu &r, int satır);

// The pass or fail word for a score against the pass mark (a score equal to the mark passes,
// as the statistics count it).
QString SonuçMetni(double puan, double başarıSınırı);

} // namespace Belge

// Lays out `r` and its events over `veri`, which outlives the run.
void TestBelgesiKur(Report &r, const RaporVerisi &veri);
void KlasikBelgesiKur(Report &r, const RaporVerisi &veri);
