#pragma once
// The whole analysis of an exam, from its model alone: every row scored, the class statistics
// and distribution, the item analysis and item quality of each booklet group, the classic
// topic bands and the interpretation. The windows, the command line, the school run, the
// reports and the exports all take their numbers from here.
#include "model/Results.h"

#include <vector>

SınavSonucu SonuçlarıHesapla(const Sınav &s);

// The parts a window computes on its own schedule (a cell leave does not need the item
// analysis); each is what SonuçlarıHesapla puts in its result.
std::array<std::optional<GrupAnalizi>, 4> GrupAnalizleri(const Sınav &s,
                                                         const std::vector<ÖğrenciSonucu> &sonuçlar);
// A classic question's band counts over the counted students (1-based question).
PuanBantları PuanBandı(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar, int soru);
// The interpretation: a test exam's from the difficulty classes of an item table (the whole
// class's when the question map gives it, else group A's; none when that group has no
// students), a classic exam's from its statistics alone.
QString Açıklama(const Sınav &s, const İstatistikler &i, const Madde::MaddeTablosu *grupA);
