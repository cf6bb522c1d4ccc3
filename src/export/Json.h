#pragma once
// The JSON of an exam's results, for other programs: the students, the statistics, the
// distribution, each booklet group's item table with its item quality, and the interpretation.
// Numbers are unrounded, texts carry no padding, and a value that is not defined is null.
#include "model/Results.h"

#include <QJsonArray>
#include <QJsonObject>

QJsonObject İstatistikJson(const İstatistikler &i);
QJsonArray DağılımJson(const QList<DağılımSütunu> &dağılım);
// The exam's reliability as the interpretation reads it: which coefficient, its value (null
// when none), the students behind it and why there is none.
QJsonObject GüvenirlikJson(const Güvenirlik &g);
// Per booklet group with students: reliability and every item.
QJsonObject GruplarJson(const SınavSonucu &r);
// The whole exam: test or classic.
QJsonObject SınavJson(const Sınav &s, const SınavSonucu &r);
