// The audience's country: the unit its prevention material writes blood-alcohol levels in, its legal limits, and
// the grams of pure alcohol of its standard drink. The figures and their sources are in README.md ("The
// audience's country").
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The three ways levels are written. Per mille shows the same number as grams per litre (the material of those
// countries treats them alike); milligrams per 100 ml are grams per litre times 100.
enum class Unite { grammesParLitre, pourMille, milligrammesPour100ml };

// A country's own name for its standard drink, in one language, where it is not that language's usual one.
struct MotsVerreStandard {
    const char* langue; // "fr", "en", "de", "nl" or "it"
    const char* un;     // UTF-8, as one drink is counted: "unit"
    const char* plusieurs;
};

struct Pays {
    const char* code;                   // as pays= names it, in lower case: "fr", "gb-sct"
    QLocale::Territory territoire;      // the desktop's territory that chooses it; AnyTerritory for none
    Unite unite;                        // the unit of its prevention material
    double limite;                      // the general legal limit, g/l
    std::optional<double> limiteNovice; // g/l, for novice, probationary or professional drivers; none in force
    double grammesVerreStandard;        // grams of pure alcohol in one standard drink
    bool grammesEnFrancais;             // in French, levels read as the program's own texts: "0,69 gr/l", "0,5 gr"
    std::span<const MotsVerreStandard> motsVerreStandard; // empty: each language's usual words
};

// Every country of the table, France first.
std::span<const Pays> lesPays();

// France: the country of the program's own texts, and the one chosen when nothing else names one.
const Pays& paysParDefaut();

// The country a pays= setting names.
struct PaysLu {
    const Pays* pays; // never null
    bool reconnu;     // false: the text named no country of the table, and `pays` is France
};

// The country of `code` whatever its case and the blanks around it ("DE", " gb-sct "); France, not recognised, for
// any other text, the empty one included.
PaysLu paysDuCode(QStringView code);

// The country of a locale's territory (that of de_AT is Austria); France for a territory not in the table.
// Scotland has no territory of its own: the United Kingdom's is England's, Wales' and Northern Ireland's.
const Pays& paysDuTerritoire(QLocale::Territory territoire);

// The unit levels are written in for `pays` in `langue`: the country's, except that German and Dutch always say
// per mille where a country writes grams per litre, as a Belgian audience reading Dutch does.
Unite uniteDuPays(const Pays& pays, QStringView langue);

// The unit an unite= setting names, whatever its case and blanks: "g/l"; "‰" or "promille"; "mg/100ml" (or
// "mg/100 ml"). `sinon` for any other text, the empty one included.
Unite uniteDuReglage(QStringView reglage, Unite sinon);

// The code of `pays` as a text: "gb-sct".
QString codeDe(const Pays& pays);
