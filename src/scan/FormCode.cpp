/*
 * Builds and reads the text carried in each answer form's QR code and renders that text as an
 * image. Kod::metin joins six slash-separated fields: the fixed prefix, an exam id, the question
 * count, the digit count, the page and the percent-encoded student number. Kod::çöz checks each
 * field and returns nothing on any mismatch. SınavKimliği produces the eight-hex-digit exam id
 * that çöz requires.
 */
#include "scan/FormCode.h"

#include "scan/FormGeometry.h"

#include <QCryptographicHash>
#include <QStringList>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace Form {

namespace {

const QString kÖnek = QStringLiteral("PSL1");

bool düzYazı(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

bool onaltılıkRakam(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Digits and upper-case ASCII letters are kept as they are, and every other UTF-8 byte becomes %XX
// in upper-case hex, for example "12a" becomes "12%61". Because a '/' in the number is encoded,
// splitting the code on '/' always yields six fields.
QString yüzdeKodla(const QString &metin)
{
    QString out;
    for (const char c : metin.toUtf8()) {
        if (düzYazı(c))
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%1").arg(uchar(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

std::optional<QString> yüzdeÇöz(const QString &metin)
{
    QByteArray bytes;
    for (int i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // Only upper-case hex digits may follow '%', as yüzdeKodla writes them. A '%' within the
        // last two characters fails the size check.
        if (c == QLatin1Char('%')) {
            const QString onaltılık = metin.mid(i + 1, 2);
            if (onaltılık.size() != 2)
                return std::nullopt;
            for (const QChar h : onaltılık)
                if (!onaltılıkRakam(h))
                    return std::nullopt;
            bytes += char(onaltılık.toInt(nullptr, 16));
            i += 2;
        } else if (c.unicode() < 128 && düzYazı(char(c.unicode()))) {
            bytes += char(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    const QString text = QString::fromUtf8(bytes);
    // A byte sequence that is not UTF-8 is no number this program printed.
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

// The six-character limit keeps toInt from overflowing. Signs are rejected, but leading zeros
// pass, so "007" reads as 7.
std::optional<int> tamSayı(const QString &metin, int enAz, int enÇok)
{
    if (metin.isEmpty() || metin.size() > 6)
        return std::nullopt;
    for (const QChar c : metin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int v = metin.toInt();
    if (v < enAz || v > enÇok)
        return std::nullopt;
    return v;
}

} // namespace

QString Kod::metin() const
{
    return QStringList{kÖnek, sınav, QString::number(soruSayısı), QString::number(haneSayısı),
                       QString::number(sayfa), yüzdeKodla(no)}
        .join(QLatin1Char('/'));
}

std::optional<Kod> Kod::çöz(const QString &metin)
{
    const QStringList parça = metin.split(QLatin1Char('/'));
    // The exam id must be exactly eight upper-case hex digits, which is the form SınavKimliği
    // produces.
    if (parça.size() != 6 || parça.at(0) != kÖnek || parça.at(1).size() != 8)
        return std::nullopt;
    for (const QChar c : parça.at(1))
        if (!onaltılıkRakam(c))
            return std::nullopt;
    const auto soru = tamSayı(parça.at(2), 1, kEnFazlaSoru);
    const auto hane = tamSayı(parça.at(3), 1, kEnFazlaHane);
    const auto sayfa = tamSayı(parça.at(4), 1, 999999);
    const auto no = yüzdeÇöz(parça.at(5));
    if (!soru || !hane || !sayfa || !no)
        return std::nullopt;
    // The fields are assigned in the same order Kod::metin writes them.
    return Kod{parça.at(1), *soru, *hane, *sayfa, *no};
}

QString SınavKimliği(const QString &okul, const QString &öğretimYılı, const QString &dönem,
                     const QString &sınavAdı, const QString &sınıf, const QString &ders)
{
    // Blanks around a field do not make another exam.
    QStringList alanlar;
    // The six fields are trimmed and joined with the 0x1f separator, so the boundary between two
    // fields cannot be moved without changing the hash.
    for (const QString &a : {okul, öğretimYılı, dönem, sınavAdı, sınıf, ders})
        alanlar << a.trimmed();
    const QByteArray özet = QCryptographicHash::hash(alanlar.join(QChar(0x1f)).toUtf8(),
                                                     QCryptographicHash::Sha256);
    // The first four bytes of the SHA-256 digest give eight upper-case hex characters.
    return QString::fromLatin1(özet.left(4).toHex()).toUpper();
}

QImage KodResmi(const QString &metin)
{
    // Error correction M: a quarter of a smudged or badly copied code is still read.
    const ZXing::BitMatrix m = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                   .setMargin(0)
                                   .setEccLevel(4)
                                   .encode(metin.toStdString(), 0, 0);
    // Each set module is stored as 0 (black) and each clear one as 255 (white). The image is built
    // at the matrix's own size with no quiet zone. Rows are written through scanLine because each
    // row of a Grayscale8 image may be padded beyond its width.
    QImage resim(m.width(), m.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < m.height(); ++y) {
        uchar *satır = resim.scanLine(y);
        for (int x = 0; x < m.width(); ++x)
            satır[x] = m.get(x, y) ? 0 : 255;
    }
    return resim;
}

} // namespace Form
