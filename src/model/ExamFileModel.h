#pragma once
// The exam file (.pusula) read into the exam model and written from it; the windows and the
// engines both go through these.
#include "core/ExamFile.h"
#include "model/Exam.h"

// An exam file's exam. A maximum or pass mark the file does not give takes a new exam's value
// (100, 50).
Sınav SınavDosyasındanModel(const SınavDosyası &d);
// The exam file of an exam, with the window's optical layout and auto-save choice.
SınavDosyası ModeldenSınavDosyası(const Sınav &s, const OptikDüzen &düzen, bool otomatikKayıt);
