#pragma once
// The item quality report's layout; the report table in Reports.cpp owns its one object.
#include "reports/Reports.h"

// Lays out `r` and its events over `veri`, which outlives the run.
void KaliteRaporuKur(Report &r, const RaporVerisi &veri);
