// The four screens of 749 x 768 px: the one shown (ecranCourant), switching between them,
// and the End key that quits from any window.
#pragma once

#include "fenetre.h"
#include "image.h"

#include <QRect>

inline constexpr QSize tailleEcran(749, 768);

// A screen: the shared background and a title image.
class Ecran : public Fenetre {
    Q_OBJECT

public:
    // `imageTitre`: the artwork's name of the title picture.
    Ecran(const QString& nom, const QString& imageTitre, QRect placeTitre);
    Image* titre() const { return titre_; }

private:
    Image* titre_;
};

class Ecrans {
public:
    // The screen shown, null before start-up shows the first one.
    Fenetre* courant() const { return courant_; }
    bool courantEst(const char* nom) const;

    // Shows `ecran` at the place of the current one (where it stands, for the first screen),
    // activates it and hides the current one; nothing when it is already shown.
    void afficheEcran(Fenetre& ecran);
    // Gives the focus back to the current screen so that it redraws itself from the session;
    // the home screen has nothing to redraw.
    void reactive() const;

private:
    Fenetre* courant_ = nullptr;
};

// The End key (35) ends the program at once; every other key is ignored.
void testeToucheFin(int16_t code);
