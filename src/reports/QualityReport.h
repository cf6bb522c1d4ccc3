#pragma once
// The item quality report's layout; the report table in Reports.cpp owns its one object.
#include "reports/Reports.h"

// Lays out `r` and its events: each run reads the window through `kaynak` into `veri`.
void KaliteRaporuKur(Report &r, RaporKaynağı &kaynak, RaporVerisi &veri);
