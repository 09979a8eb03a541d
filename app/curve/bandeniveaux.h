// The level strip at the left of the curve: g/l from 0 at its foot, on the curve area's vertical
// scale, with a tick every tenth, the graduation labels and the legal limit in the audience's unit,
// and the moving label of each curve shown. The strip is narrow: in milligrams per 100 ml its labels
// read the number alone, and the unit stands once at its top.
#pragma once

#include "etiquette.h"
#include "notationtaux.h"
#include "zonedessin.h"

#include <QWidget>

#include <array>

class BandeNiveaux : public QWidget {
    Q_OBJECT

public:
    // At its place on the curve screen.
    explicit BandeNiveaux(QWidget* ecran);

    // Clears the drawing; the labels stay as they are.
    void efface();
    // The strip's height in g/l, for the levels placed from now on, without drawing anything.
    void setHauteur(double hauteur);
    // Clears the strip and draws it from 0 to `hauteur` g/l: the ticks, the graduation labels
    // (those above the top fall outside) and the legal limit, written by `notation`.
    void dessine(double hauteur, double tauxLegal,
                 const NotationTaux& notation = NotationTaux(paysParDefaut(), Unite::grammesParLitre,
                                                             QStringLiteral("fr")));

    // The moving label of curve 0 (the consumer shown) or 1 (the other one) shows `texte` at a
    // level: centred on it, or standing on the zero line for zero; never lower than its foot.
    void montreNiveau(int courbe, const QString& texte, double taux);
    void cacheNiveau(int courbe);

    // A level as the strip's moving labels read it: the readout's text, or the number alone where
    // the unit's symbol is too long for the strip.
    static QString texteNiveau(const NotationTaux& notation, double taux);

private:
    // The pixel row of a level.
    double y(double taux) const;

    ZoneDessin* Picture3;
    Etiquette* niveau0gr;                // the lowest place of the moving labels
    std::array<Etiquette*, 8> Labelgr{}; // 1 to 7 g/l; item 0 is not made
    Etiquette* LabelTauxLegal;
    Etiquette* LabelUnite; // the unit, where the labels read the number alone
    std::array<Etiquette*, 2> niveaux_{}; // niveau1, niveau2
};
