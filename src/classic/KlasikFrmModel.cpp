// The window's exam as the model holds it: the header fields, the point values and the
// students' sheet read at one boundary, and everything computed from it.
#include "analysis/Analysis.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "model/Scoring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

const Sınav &KlasikFrm::sınav()
{
    Sınav &s = m_sınav;
    s.tür = SınavTürü::Klasik;
    SınavAyarlarınıOku(s, m_başlık, SoruSayısı, ComboGrafik->currentText());
    // A threshold that is no share (being typed, or cleared) leaves the last one in force.
    const QString eşik = TxtKazanımEşiği->text().trimmed();
    if (NumberText::isNumber(eşik) && NumberText::value(eşik) >= 0 && NumberText::value(eşik) <= 100)
        s.kazanımEşiği = NumberText::value(eşik);
    // The point values are read again only when their sheet changed.
    std::array<quint64, 3> sürüm{};
    for (int c = 0; c < 3; ++c)
        sürüm[size_t(c)] = GridKazanımlar->revision(c);
    if (sürüm != m_kazanımSürümü) {
        m_kazanımSürümü = sürüm;
        s.puanDeğerleri.clear();
        s.kazanımlar.clear();
        for (int q = 1; q < GridKazanımlar->rows(); ++q) {
            s.puanDeğerleri.append(GridKazanımlar->textRef(q, 1));
            s.kazanımlar.append(GridKazanımlar->textRef(q, 2));
        }
    }
    // Let go of the last copy first, so the rows read again do not copy the class.
    s.öğrenciler = {};
    s.öğrenciler = m_sayfa->öğrenciler();
    return s;
}

const std::vector<ÖğrenciSonucu> &KlasikFrm::sonuçlar()
{
    return m_sayfa->sonuçlar(sınav());
}

RaporVerisi KlasikFrm::raporVerisi()
{
    const Anlık a = anlık();
    return RaporVerisiHazırla(a.sınav, a.sonuç, QString(), CBoxSıra->isChecked());
}

void KlasikFrm::satırlarıGöster()
{
    const std::vector<ÖğrenciSonucu> &r = sonuçlar();
    const Sınav &s = m_sınav;
    for (int row = 1; row < GridCevaplar->rows() && size_t(row) <= r.size(); ++row) {
        if (SoruSayısı > 0)
            GridCevaplar->setText(row, Klasik::SütunPuan, Klasik::PuanHücresi(r[size_t(row - 1)]));
        for (int c = Klasik::SütunİlkSoru; c < GridCevaplar->cols(); ++c)
            aşımRengi(s, row, c);
    }
}
