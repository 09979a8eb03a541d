// The six bottles of the consumption screen, numbered 1 to 6 as an entry's `typeAlcool`.
#pragma once

#include <QString>

// The word for a bottle's drink, as its tooltip, the strip, the curve's markers and the report
// name it (bottle 4 is labelled "vin cuit" but named "cocktail"); empty outside 1..6.
QString nomBouteille(int typeAlcool);
