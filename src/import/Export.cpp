/*
 * Supplies the export file filter (.xlsx, .ods and semicolon-separated .csv) and the functions
 * that build and write export tables. Each table builder returns an empty list, and
 * GeçerliSayfaAdı returns its argument unchanged. TablolarıYaz writes nothing: it sets *hata to a
 * fixed message when hata is given and returns false.
 */
#include "import/Export.h"

#include "classic/ClassicExam.h"
#include "core/Sheet.h"
#include "testexam/TestExam.h"

bool TablolarıYaz(const QString &, const QList<DışaTablo> &, QString *hata)
{
    if (hata)
        *hata = QStringLiteral("Dışa aktarım henüz yazılamıyor.");
    return false;
}

QString DışaAktarımSüzgeci()
{
    return QStringLiteral("Excel Çalışma Kitabı (*.xlsx);;OpenDocument Hesap Tablosu (*.ods);;"
                          "CSV, noktalı virgülle ayrılmış (*.csv)");
}

QString GeçerliSayfaAdı(const QString &ad)
{
    return ad;
}

QList<DışaTablo> TestTabloları(const Sheet &, const Sheet &, const Sheet &, const Sheet &)
{
    return {};
}

QList<DışaTablo> TestTabloları(const TestSınavı &)
{
    return {};
}

QList<DışaTablo> KlasikTabloları(const Sheet &, const Sheet &, const Sheet &, int)
{
    return {};
}

QList<DışaTablo> KlasikTabloları(const KlasikSınavı &)
{
    return {};
}
