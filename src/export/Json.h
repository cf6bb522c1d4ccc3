#pragma once
// The JSON of an exam's results, for other programs: the students, the statistics, the
// distribution, each booklet group's item table with its item quality, the whole class's
// through the question map, the learning outcomes, and the interpretation.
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
// The whole class's analysis in booklet A's order, in a group's shape; null without one.
QJsonValue TümKitapçıklarJson(const SınavSonucu &r);
// The learning outcomes in their order: code, text, questions, share right, reached.
QJsonArray KazanımlarJson(const SınavSonucu &r);
// The question map as the exam holds it, one entry per question of booklet A; null without one.
QJsonValue SoruHaritasıJson(const Sınav &s);
// The whole exam: test or classic.
QJsonObject SınavJson(const Sınav &s, const SınavSonucu &r);
