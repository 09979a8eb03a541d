// The data of a demonstration: two consumer slots with their profile and their table of timed
// consumptions, the current consumer and the both-curves mode. The program changes it through
// ModeleSession (modelesession.h), which computes the curves from it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int nbMaxConsos = 25;      // entries of a table, and of the engine's working state
inline constexpr int nbEchantillons = 3000; // samples of a curve, 5 minutes apart
inline constexpr int16_t minutesParJour = 1440;

// The entry times of the consumption screen's steps: 00:05 of the first day to 00:00 of the fourth,
// 5 minutes apart. After each entry the screen moves the time on by a quarter of an hour.
inline constexpr int16_t heureSaisieMin = 5;
inline constexpr int16_t heureSaisieMax = 4320;
inline constexpr int16_t pasHeureSaisie = 5;
inline constexpr int16_t avanceApresEntree = 15;

// The profile screen's values: `sexe`, and the bounds its steps keep age (years), weight (kg) and
// height (cm) within.
inline constexpr int16_t sexeHomme = 1;
inline constexpr int16_t sexeFemme = 2;
struct Bornes {
    int16_t bas;
    int16_t haut;
};
inline constexpr Bornes bornesAge{15, 120};
inline constexpr Bornes bornesPoids{40, 150};
inline constexpr Bornes bornesTaille{140, 250};

// One consumption. `heure` 0 marks an empty entry.
struct Conso {
    int32_t heure = 0;
    int32_t nature = 0;     // 0 drink, 7 meal, 8 sandwich; up to 5 reads as a drink, 6 and up as food
    int32_t indexVerre = 0; // glass picture, 1-based; 0 for food
    int32_t typeAlcool = 0; // bottle 1..6; 0 for food
    int32_t contenance = 0; // centilitres; 0 for food
    int32_t titrage = 0;    // % vol; 0 for food

    bool operator==(const Conso&) const = default;
};

// The kinds of an entry in a table.
inline constexpr int32_t natureBoisson = 0;
inline constexpr int32_t natureRepas = 7;
inline constexpr int32_t natureSandwich = 8;
// The same kinds as the engine codes them.
inline constexpr int32_t natureMoteurBoisson = 0;
inline constexpr int32_t natureMoteurRepas = 5;
inline constexpr int32_t natureMoteurSandwich = 6;

// The session's 16-bit flags.
inline constexpr int16_t drapeauVrai = -1;
inline constexpr int16_t drapeauFaux = 0;

inline bool estBoisson(const Conso& c) { return c.nature <= 5; }

// Used entries first, ordered by time (equal times in order of entry), then empty ones.
struct ListeConsos {
    std::array<Conso, nbMaxConsos> consos{};
    int32_t nbConsos = 0;

    bool operator==(const ListeConsos&) const = default;
};

// The engine's three input arrays, laid out as its arguments.
struct EntreesMoteur {
    std::array<int32_t, nbMaxConsos> heures{};
    std::array<int32_t, nbMaxConsos> natures{}; // 0 drink, 5 meal, 6 sandwich
    std::array<double, nbMaxConsos> doses{};    // grams of ethanol
};

// Sample k is the level in g/l at the consumer's first entry time + 5k minutes.
using CourbeAlcool = std::array<double, nbEchantillons>;

struct StatsCourbe {
    double tauxMax = 0;
    int32_t heureMax = 0;
    int32_t heureRetourZero = 0; // first sample of the final run of zeros; 0 if the curve ends positive
};

struct Session {
    int16_t consommateurCourant = 0;
    // drapeauVrai: the curve screen shows both consumers, while both have entries.
    int16_t deuxCourbes = drapeauFaux;

    // Profiles, indexed by consumer 0..1.
    std::array<int16_t, 2> sexe{}; // 1 male, 2 female
    std::array<int16_t, 2> age{};
    std::array<int16_t, 2> poids{};
    std::array<int16_t, 2> taille{};
    std::array<int16_t, 2> heureSaisie{}; // time of the next entry on the consumption screen

    std::array<ListeConsos, 2> listeConsos{};
};

// The other consumer of the two.
inline int16_t autre(int16_t consommateur) { return static_cast<int16_t>(1 - consommateur); }

// The time of a consumer's first entry, the origin of his curve; 0 when his table is empty.
inline int32_t premiereHeure(const Session& session, int16_t consommateur)
{
    return session.listeConsos[consommateur].consos[0].heure;
}

// Male, 30 years, 70 kg, 170 cm, next entry at 12:00 of the first day.
void donneProfilParDefaut(Session& session, int16_t consommateur);

// Grams of ethanol in a drink: centilitres x % give millilitres of ethanol / 10, at 0.8 g/ml.
double doseDe(int32_t contenance, int32_t titrage);

// The engine inputs of a table: all 25 positions, from its entries.
EntreesMoteur entreesMoteur(const ListeConsos& liste);
