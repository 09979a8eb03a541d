// The level strip at the left of the curve: g/l from 0 at its foot, on the curve area's vertical
// scale, with a tick every tenth, the graduation labels, the legal limit, and the moving label
// of each curve shown.
#pragma once

#include "etiquette.h"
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
    // (those above the top fall outside) and the legal limit.
    void dessine(double hauteur, double tauxLegal);

    // The moving label of curve 0 (the consumer shown) or 1 (the other one) shows `texte` at a
    // level: centred on it, or standing on the zero line for zero; never lower than its foot.
    void montreNiveau(int courbe, const QString& texte, double taux);
    void cacheNiveau(int courbe);

private:
    // The pixel row of a level.
    double y(double taux) const;

    ZoneDessin* Picture3;
    Etiquette* niveau0gr;                // the lowest place of the moving labels
    std::array<Etiquette*, 8> Labelgr{}; // 1 to 7 g/l; item 0 is not made
    Etiquette* LabelTauxLegal;
    std::array<Etiquette*, 2> niveaux_{}; // niveau1, niveau2
};
