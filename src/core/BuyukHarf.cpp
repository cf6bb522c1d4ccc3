#include "core/BuyukHarf.h"

int BüyükHarf(int &key)
{
    // Tried in this order; the first match wins.
    switch (key) {
    case 231: key = 199; break; // ç → Ç
    case 254: key = 222; break; // ş → Ş
    case 240: key = 208; break; // ğ → Ğ
    case 252: key = 220; break; // ü → Ü
    case 253: key = 73; break;  // ı → I
    case 105: key = 221; break; // i → İ
    case 246: key = 214; break; // ö → Ö
    default:
        if (key >= 97 && key <= 122)
            key -= 32;
    }
    return key;
}

QChar BüyükHarf(QChar c)
{
    switch (c.unicode()) {
    case u'ç': return u'Ç';
    case u'ş': return u'Ş';
    case u'ğ': return u'Ğ';
    case u'ü': return u'Ü';
    case u'ı': return u'I';
    case u'i': return u'İ';
    case u'ö': return u'Ö';
    default:
        if (c >= u'a' && c <= u'z')
            return QChar(c.unicode() - 32);
        return c;
    }
}

QString BüyükHarf(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = BüyükHarf(c);
    return out;
}
