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
// The exam's reliability, the one the interpretation reads. A test exam: KR-20 of its booklet
// groups of at least güvenilirGrupEnAz students (one such group: its KR-20; several: their
// KR-20s weighted by their students). A classic exam: Cronbach's alpha of the points per
// question, read from as many students. No value, with the reason, otherwise. Under the question
// map (`tümKitapçıklar` given) the KR-20 of the whole class in booklet A's order.
Güvenirlik SınavGüvenirliği(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar,
                            const std::array<std::optional<GrupAnalizi>, 4> &gruplar,
                            const GrupAnalizi *tümKitapçıklar = nullptr);
// The interpretation: a test exam's from the difficulty classes of an item table (the whole
// class's when the question map gives it, else group A's; none when that group has no
// students; the questions without a key are no items), a classic exam's from its statistics
// alone; both with the exam's reliability.
QString Açıklama(const Sınav &s, const İstatistikler &i, const Madde::MaddeTablosu *grupA,
                 const Güvenirlik &güvenirlik = {});
