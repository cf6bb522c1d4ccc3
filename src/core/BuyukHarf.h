#pragma once
// Turkish upper-casing of typed keys: ı becomes I and i becomes İ, which a plain
// toUpper() would get wrong under a non-Turkish locale.
#include <QChar>
#include <QString>

// On a Windows-1254 character code: stores the result back into `key` and returns it.
int BüyükHarf(int &key);
// The same table on a Unicode character.
QChar BüyükHarf(QChar c);
QString BüyükHarf(const QString &text);
