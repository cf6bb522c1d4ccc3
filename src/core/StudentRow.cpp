/*
 * Reads and sets the "Girmedi" mark on exam-sheet rows. A row is numbered when its number cell has
 * text. It is marked when the check box two columns right of the number is ticked, and it sat the
 * exam when it is numbered and unmarked. Marking ticks the box and greys the row. Unmarking
 * removes the box rather than unticking it.
 */
#include "core/StudentRow.h"

#include "core/Sheet.h"

#include <algorithm>

namespace StudentRows {

bool NumaralıSatır(const Sheet &s, int row, int noSütunu)
{
    return !s.textRef(row, noSütunu).isEmpty();
}

bool Girmedi(const Sheet &s, int row, int noSütunu)
{
    return s.isChecked(row, İşaretSütunu(noSütunu));
}

bool SınavaGirdi(const Sheet &s, int row, int noSütunu)
{
    return NumaralıSatır(s, row, noSütunu) && !Girmedi(s, row, noSütunu);
}

QColor GirmediYazıRengi()
{
    return QColor(128, 128, 128);
}

QColor GirmediZeminRengi()
{
    return QColor(224, 224, 224);
}

void GirmediYap(Sheet &s, int row, int noSütunu, bool girmedi, int ilkSütun)
{
    // Fixed rows and rows past the end are left untouched.
    if (row < s.fixedRows() || row >= s.rows())
        return;
    if (girmedi)
        s.setChecked(row, İşaretSütunu(noSütunu), true);
    else
        s.removeCheckBox(row, İşaretSütunu(noSütunu));
    for (int c = std::max(ilkSütun, s.fixedCols()); c < s.cols(); ++c) {
        s.setForeground(row, c, girmedi ? GirmediYazıRengi() : QColor());
        if (girmedi)
            s.setBackground(row, c, GirmediZeminRengi());
        else if (s.background(row, c) == GirmediZeminRengi())
            s.setBackground(row, c, QColor());
    }
}

int GirmeyenSayısı(const Sheet &s, int noSütunu)
{
    int n = 0;
    for (int r = s.fixedRows(); r < s.rows(); ++r)
        n += NumaralıSatır(s, r, noSütunu) && Girmedi(s, r, noSütunu);
    return n;
}

} // namespace StudentRows
