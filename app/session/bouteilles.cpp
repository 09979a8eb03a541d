/*
 * Gives the word for each of the six bottles' drinks in the program's language, looked up from a
 * table of French words marked for translation.
 */
#include "bouteilles.h"

#include <QCoreApplication>

QString nomBouteille(int typeAlcool)
{
    static const char* const noms[] = {
        QT_TRANSLATE_NOOP("Bouteilles", "vin"),      QT_TRANSLATE_NOOP("Bouteilles", "apéritif"),
        QT_TRANSLATE_NOOP("Bouteilles", "digestif"), QT_TRANSLATE_NOOP("Bouteilles", "cocktail"),
        QT_TRANSLATE_NOOP("Bouteilles", "bière"),    QT_TRANSLATE_NOOP("Bouteilles", "prémix")};
    // Bottles count from 1, so bottle 5 reads noms[4], "bière".
    return typeAlcool >= 1 && typeAlcool <= 6 ? QCoreApplication::translate("Bouteilles", noms[typeAlcool - 1])
                                              : QString();
}
