#include "bouteilles.h"

QString nomBouteille(int typeAlcool)
{
    static const char* const noms[] = {"vin", "apéritif", "digestif", "cocktail", "bière", "prémix"};
    return typeAlcool >= 1 && typeAlcool <= 6 ? QString::fromUtf8(noms[typeAlcool - 1]) : QString();
}
