// What the curve routines draw through: a picture area with a user scale, a pen and a
// current point. The widget that realises it lives in the platform layer.
#pragma once

class SurfaceDessin {
public:
    enum Style { Plein = 0, Tirets = 1, Pointilles = 2 };

    virtual ~SurfaceDessin() = default;

    // Erases to the background; the current point goes back to (0, 0).
    virtual void efface() = 0;

    // User scale: width and height in user units, and the user coordinates of the top-left corner.
    virtual void setLargeurEchelle(float largeur) = 0;
    virtual void setHauteurEchelle(float hauteur) = 0;
    virtual float largeurEchelle() const = 0;
    virtual float hauteurEchelle() const = 0;
    virtual void setGaucheEchelle(float gauche) = 0;
    virtual void setHautEchelle(float haut) = 0;

    // Pen: colour (0..255 each), line style, width in pixels whatever the scale.
    virtual void setCouleur(int rouge, int vert, int bleu) = 0;
    virtual void setStyle(int style) = 0;
    virtual void setEpaisseur(int pixels) = 0;

    virtual void setPointCourant(float x, float y) = 0;
    // A line from the current point, which then moves to (x, y).
    virtual void ligneVers(float x, float y) = 0;

    // What was drawn since the last erasing is the background, which a surface may show alone
    // where it hides what is drawn after it (the curves of the evening replayed, up to the cursor).
    virtual void retiensFond() {}
};
