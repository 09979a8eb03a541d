// The six bottles of the consumption screen, numbered 1 to 6 as an entry's `typeAlcool`, and what
// each can pour: with the glass selector's volumes and the strength steps, every drink an entry
// can hold. The screen and the evening file's reader both take them from here.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Strengths the screen's steps reach, in % vol, whatever the bottle.
inline constexpr int32_t titrageMin = 1;
inline constexpr int32_t titrageMax = 62;
// The smallest volume the glass selector goes down to, in cl, whatever the glass.
inline constexpr int32_t contenanceMin = 1;

// A bottle pours into one glass, glass picture `indexVerre` of the selector, which holds from
// contenanceMin to `contenanceMax` cl and is shown at `contenanceParDefaut` when chosen; the bottle
// starts at `titrageInitial` % vol. The glass's name, its tooltip, is in French: translated where shown.
struct Bouteille {
    int32_t indexVerre = 0;
    const char* nomVerre = "";
    int32_t contenanceMax = 0;
    int32_t contenanceParDefaut = 0;
    int32_t titrageInitial = 0;
};

inline constexpr int nbBouteilles = 6;
inline constexpr std::array<Bouteille, nbBouteilles + 1> bouteilles{{
    {}, // bottles count from 1
    {1, QT_TRANSLATE_NOOP("Bouteilles", "verre à vin"), 15, 12, 12},
    {2, QT_TRANSLATE_NOOP("Bouteilles", "verre à whisky"), 25, 5, 43},
    {3, QT_TRANSLATE_NOOP("Bouteilles", "verre à digestif"), 5, 2, 43},
    {4, QT_TRANSLATE_NOOP("Bouteilles", "verre à cocktail"), 15, 12, 16},
    {5, QT_TRANSLATE_NOOP("Bouteilles", "verre à bière"), 50, 25, 4},
    {6, QT_TRANSLATE_NOOP("Bouteilles", "verre à prémix"), 50, 25, 12},
}};

// Bottle 1..6; nullptr outside.
inline const Bouteille* donneesBouteille(int typeAlcool)
{
    return typeAlcool >= 1 && typeAlcool <= nbBouteilles ? &bouteilles[static_cast<size_t>(typeAlcool)] : nullptr;
}

// The word for a bottle's drink in the program's language, as its tooltip, the strip, the curve's
// markers and the report name it (bottle 4 is labelled "vin cuit" but named "cocktail"); empty outside 1..6.
QString nomBouteille(int typeAlcool);
