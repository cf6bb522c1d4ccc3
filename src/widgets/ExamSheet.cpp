#include "widgets/ExamSheet.h"

#include "core/Sheet.h"
#include "analysis/Analysis.h"
#include "core/StudentRow.h"
#include "model/Scoring.h"

#include <QHash>

Öğrenci SatırÖğrencisi(const Sheet &s, int r, const SınavSütunları &c)
{
    const int soruSayısı = std::max(0, s.cols() - c.ilkSoru);
    Öğrenci ö;
    ö.no = s.textRef(r, c.no);
    ö.sınıf = s.textRef(r, c.sınıf);
    ö.ad = s.textRef(r, c.ad);
    if (c.grup >= 0)
        ö.grup = s.textRef(r, c.grup);
    ö.cevaplar.reserve(soruSayısı);
    for (int q = 0; q < soruSayısı; ++q)
        ö.cevaplar.append(s.textRef(r, c.ilkSoru + q));
    ö.girmedi = StudentRows::Girmedi(s, r, c.no);
    return ö;
}

void ÖğrencileriYaz(Sheet &s, const QList<Öğrenci> &öğrenciler, const SınavSütunları &c)
{
    s.setRows(1);
    s.setRows(int(öğrenciler.size()) + 1);
    for (int i = 0; i < öğrenciler.size(); ++i) {
        const Öğrenci &ö = öğrenciler.at(i);
        const int r = i + 1;
        s.setText(r, 0, QString::number(r));
        s.setText(r, c.no, ö.no);
        s.setText(r, c.sınıf, ö.sınıf);
        s.setText(r, c.ad, ö.ad);
        if (c.grup >= 0)
            s.setText(r, c.grup, ö.grup);
        for (int q = 0; q < ö.cevaplar.size() && c.ilkSoru + q < s.cols(); ++q)
            s.setText(r, c.ilkSoru + q, ö.cevaplar.at(q));
        if (ö.girmedi)
            StudentRows::GirmediYap(s, r, c.no, true);
    }
}

const QList<Öğrenci> &SayfaÖğrencileri::öğrenciler()
{
    // A cursor walking the sheet asks on every cell: nothing changed is one comparison.
    if (m_içerikSürümü == m_sheet.contentRevision() && m_sütunSayısı == m_sheet.cols())
        return m_öğrenciler;
    m_içerikSürümü = m_sheet.contentRevision();
    const int n = std::max(0, m_sheet.rows() - 1);
    // Columns added or removed change every row without touching its cells.
    if (m_sheet.cols() != m_sütunSayısı) {
        m_sütunSayısı = m_sheet.cols();
        m_sürüm.clear();
        m_puanSürümü.clear(); // the same revisions now stand for other answers
    }
    m_sürüm.resize(size_t(n), 0);
    if (m_öğrenciler.size() != n)
        m_öğrenciler.resize(n); // resizing to the same size would unshare it
    for (int i = 0; i < n; ++i) {
        const quint64 sürüm = m_sheet.rowRevision(i + 1);
        if (m_sürüm[size_t(i)] != sürüm) {
            // A row written without a change to its student (its score shown, its colours)
            // leaves the list as it was: shared copies of it stay equal at a glance.
            Öğrenci ö = SatırÖğrencisi(m_sheet, i + 1, m_sütunlar);
            if (!(ö == m_öğrenciler.at(i)))
                m_öğrenciler[i] = std::move(ö);
            m_sürüm[size_t(i)] = sürüm;
        }
    }
    return m_öğrenciler;
}

const std::vector<ÖğrenciSonucu> &SayfaÖğrencileri::sonuçlar(const Sınav &s)
{
    // What scores a row besides the row itself. Kept as shared copies: unchanged lists compare
    // by their data at once, without reading a key.
    PuanBağlamı bağlam{s.tür, SoruSayısı(s), s.enFazlaPuan, s.anahtarlar, s.puanDeğerleri};
    if (!(bağlam == m_puanBağlamı)) {
        m_puanBağlamı = std::move(bağlam);
        m_puanSürümü.clear();
    } else if (m_puanlananSürüm == m_içerikSürümü && m_sonuçlar.size() == size_t(s.öğrenciler.size())) {
        return m_sonuçlar;
    }
    m_puanlananSürüm = m_içerikSürümü;
    const size_t n = std::min(size_t(s.öğrenciler.size()), m_sürüm.size());
    m_puanSürümü.resize(n, 0);
    m_sonuçlar.resize(n);
    for (size_t i = 0; i < n; ++i)
        if (m_puanSürümü[i] != m_sürüm[i]) {
            m_sonuçlar[i] = Puanla(s, s.öğrenciler[qsizetype(i)]);
            m_puanSürümü[i] = m_sürüm[i];
        }
    return m_sonuçlar;
}

SınavAnlığı AnlığıAl(const Sınav &s)
{
    auto sınav = std::make_shared<const Sınav>(s);
    auto sonuç = std::make_shared<const SınavSonucu>(SonuçlarıHesapla(*sınav));
    return {sınav, sonuç};
}
