// How blood-alcohol levels are written for an audience: in its unit, with its language's decimal sign, and in
// French for France, Belgium and Luxembourg with the program's own "gr/l" and "gr".
#pragma once

#include "pays.h"

#include <QLocale>
#include <QString>

// The number's pattern, as the program's texts use them. Milligrams per 100 ml are always whole: the level to two
// decimals in g/l, without its decimal sign (0.685 gives 0.69 g/l and 69 mg/100 ml, never 68).
enum class Chiffres {
    deuxDecimales,       // "0.50": the readouts, the limit on the report
    auPlusDeuxDecimales, // "0.5", "2.67": the peak on the report
    lePlusCourt,         // "0.5", "1", "0.125": the level strip, whose limit is any number taux= gives
};

class NotationTaux {
public:
    // `langue` is one of the program's languages ("fr", "en", "de", "nl", "it"); any other writes as French does.
    NotationTaux(const Pays& pays, Unite unite, const QString& langue);

    Unite unite() const { return unite_; }

    // "gr/l" (French, the program's own), "g/l", "‰" or "mg/100 ml".
    QString symbole() const;

    // The level strip's shorter symbol: "gr" where the symbol is "gr/l", else the symbol itself.
    QString symboleGraduation() const;

    // The number alone, in the unit: 0.69 g/l gives "0,69" in French, "69" in mg/100 ml.
    QString chiffres(double taux, Chiffres motif) const;

    // Readouts and the report: 0.69 g/l gives "0,69 gr/l", "0.69 g/l", "0,69 ‰" or "69 mg/100 ml".
    QString texte(double taux, Chiffres motif = Chiffres::deuxDecimales) const;

    // The level strip: 1 and 0.5 g/l give "1 gr" and "0,5 gr", "1 ‰" and "0,5 ‰", "100 mg/100 ml" and "50 mg/100 ml".
    QString texteGraduation(double taux) const;

private:
    Unite unite_;
    bool gr_;
    QLocale locale_;
};
