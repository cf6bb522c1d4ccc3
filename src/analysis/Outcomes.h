#pragma once
// The learning outcomes of an exam: per outcome its questions, the share of what the class
// got of it, and which students reached it. A test exam's outcomes come through its question
// map (each student's answers put in booklet A's order and scored against his own booklet's
// key), a classic exam's from the points of its questions, so both speak the same language.
#include "model/Results.h"

#include <vector>

std::vector<KazanımSonucu> KazanımlarıHesapla(const Sınav &s,
                                              const std::vector<ÖğrenciSonucu> &sonuçlar);

// Whether `alınan` of `olası` reaches `eşik` percent (nothing reaches an outcome worth
// nothing).
bool KazanımaUlaştı(double alınan, double olası, double eşik);
