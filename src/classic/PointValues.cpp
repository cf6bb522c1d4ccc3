#include "classic/PointValues.h"

#include "core/NumberText.h"
#include "core/Sheet.h"

#include <cmath>

namespace Klasik {

void KazanımlarHazırla(Sheet &k, int n)
{
    k.setCols(3);
    k.setFixedRows(1);
    k.setFixedCols(1);
    k.setRows(1);
    k.setRows(std::max(0, n) + 1);
    const QString headers[3] = {QStringLiteral("SORU"), QStringLiteral("PUAN DEĞERİ"),
                                QStringLiteral("KAZANIMLAR")};
    for (int c = 0; c < 3; ++c) {
        k.setText(0, c, headers[c]);
        k.setAlignment(0, c, Sheet::Align::Center);
    }
    k.setRowHeight(0, 480); // room for "PUAN DEĞERİ" on two lines in its narrow column
    k.setColAlignment(0, Sheet::Align::Center);
    k.setColAlignment(1, Sheet::Align::Center);
    for (int q = 1; q <= n; ++q)
        k.setText(q, 0, QString::number(q));
    if (n != 0)
        k.setCurrent(1, 1);
}

void GridAyarıKazanımlar(Sheet &k, int genişlik)
{
    const int u = std::max(1, (k.rows() >= 8 ? genişlik - 300 : genişlik) / 26);
    // The question numbers' column is never narrower than its header "SORU"; the outcomes'
    // column gives what it takes.
    const int soru = std::max(2 * u, 500);
    k.setColWidth(0, soru);
    k.setColWidth(1, 4 * u);
    k.setColWidth(2, std::max(u, 20 * u - (soru - 2 * u)));
}

double PuanDegeriTopla(const Sheet &k)
{
    // Kept in a double rather than the old 16-bit integer, so no sum of values can overflow.
    double total = 0;
    for (int i = 1; i < k.rows(); ++i)
        total = NumberText::roundHalfEven(total + k.number(i, 1));
    return total;
}

QString EşitPuan(double enFazlaPuan, int soruSayısı)
{
    return NumberText::plain(std::trunc(enFazlaPuan / soruSayısı));
}

} // namespace Klasik
