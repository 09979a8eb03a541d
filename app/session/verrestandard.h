// Counting drinks: the grams of pure alcohol of an entry, and their count in the country's standard drinks, as
// prevention material counts them ("1,6 verre standard", "2.0 units").
#pragma once

#include "pays.h"
#include "session.h"

#include <QString>

// Grams of pure alcohol of an entry: centilitres x % vol / 100 x 10 ml/cl x 0.8 g/ml, the engine's dose (doseDe);
// 0 for a meal, a sandwich or an empty entry.
double grammesAlcoolPur(const Conso& conso);

// `grammes` in the country's standard drinks, to one decimal (exact ties away from zero: 10 g are 1.3 units of 8 g).
double verresStandard(double grammes, const Pays& pays);

// The count and the words for it in `langue`, the country's own words where it has them: 16 g give
// "1,6 verre standard" in France, "2.0 units" in England, "1,6 Standardgläser" in Germany. The plural is the
// language's for a number written with one decimal: French keeps the singular below 2, the others take the plural
// for every such number, 1.0 included.
QString texteVerresStandard(double grammes, const Pays& pays, const QString& langue);
