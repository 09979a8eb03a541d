// A drawing surface that draws nothing and keeps what was asked of it: the scale, and each line
// with the pen it was drawn in, in order.
#pragma once

#include "surfacedessin.h"

#include <QList>
#include <QPointF>

#include <array>

class SurfaceEnregistree : public SurfaceDessin {
public:
    using Couleur = std::array<int, 3>;
    struct Trait {
        QPointF de, a;
        Couleur couleur;
        int style, epaisseur;
        qsizetype ordre;
    };

    void efface() override;
    void setLargeurEchelle(float l) override { largeur = l; }
    void setHauteurEchelle(float h) override { hauteur = h; }
    float largeurEchelle() const override { return largeur; }
    float hauteurEchelle() const override { return hauteur; }
    void setGaucheEchelle(float g) override { gauche = g; }
    void setHautEchelle(float h) override { haut = h; }
    void setCouleur(int r, int v, int b) override { couleur = {r, v, b}; }
    void setStyle(int s) override { style = s; }
    void setEpaisseur(int e) override { epaisseur = e; }
    void setPointCourant(float x, float y) override { point = {x, y}; }
    void ligneVers(float x, float y) override;
    void retiensFond() override { fond = traits.size(); }

    // The lines drawn in this colour, in order.
    QList<Trait> traitsDe(Couleur c) const;

    int effacements = 0;
    QList<Trait> traits;
    qsizetype fond = -1; // the lines of the background, the first ones, once it is retained
    float largeur = 0, hauteur = 0, gauche = 0, haut = 0;
    Couleur couleur{};
    int style = 0, epaisseur = 1;
    QPointF point;
};
