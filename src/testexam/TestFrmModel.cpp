// The window's exam as the model holds it: the header fields, the key and the students' sheet
// read at one boundary, and everything computed from it.
#include "analysis/Analysis.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "model/Scoring.h"
#include "core/Sheet.h"
#include "testexam/TestFrm.h"
#include "testexam/TestScoring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

const Sınav &TestFrm::sınav()
{
    Sınav &s = m_sınav;
    s.tür = SınavTürü::Test;
    SınavAyarlarınıOku(s, m_başlık, SoruSayısı, ComboGrafik->currentText());
    // The key is read again only when its sheet changed.
    std::array<quint64, 5> sürüm{};
    for (int c = 0; c < 5; ++c)
        sürüm[size_t(c)] = GridCevapAnahtari->revision(c);
    if (sürüm != m_anahtarSürümü) {
        m_anahtarSürümü = sürüm;
        for (int g = 0; g < 4; ++g) {
            QStringList anahtar;
            for (int q = 1; q < GridCevapAnahtari->rows(); ++q)
                anahtar.append(GridCevapAnahtari->textRef(q, g + 1));
            s.anahtarlar[size_t(g)] = anahtar;
        }
    }
    // Let go of the last copy first, so the rows read again do not copy the class.
    s.öğrenciler = {};
    s.öğrenciler = m_sayfa->öğrenciler();
    return s;
}

const std::vector<ÖğrenciSonucu> &TestFrm::sonuçlar()
{
    return m_sayfa->sonuçlar(sınav());
}

RaporVerisi TestFrm::raporVerisi(const QString &grup)
{
    const Anlık a = anlık();
    return RaporVerisiHazırla(a.sınav, a.sonuç, grup, CBoxSıra->isChecked());
}

void TestFrm::satırlarıGöster()
{
    const std::vector<ÖğrenciSonucu> &r = sonuçlar();
    const Sınav &s = m_sınav;
    for (int row = 1; row < GridCevaplar->rows() && size_t(row) <= r.size(); ++row)
        Puanlama::SatırıGöster(*GridCevaplar, row, s, r[size_t(row - 1)]);
}

void TestFrm::KitapçıkDışıUyarısı()
{
    const QStringList öğrenciler = KitapçıkDışıÖğrenciler(sınav(), sonuçlar());
    if (öğrenciler.isEmpty())
        return;
    prompts().message(Icon::Information, QStringLiteral("KİTAPÇIK"),
                      QStringLiteral("Şu öğrencilerin kitapçığı A, B, C ya da D değil (kırmızı "
                                     "GRUP hücreleri). Cevapları A kitapçığının anahtarıyla "
                                     "puanlandı ve madde analizinde A grubunda sayılıyorlar:\n") +
                          öğrenciler.join(QLatin1Char('\n')),
                      Buttons::Ok);
}
