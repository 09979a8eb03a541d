// The four screens of 749 x 768 px: the one shown (ecranCourant), switching between them,
// and the End key that quits from any window.
#pragma once

#include "fenetre.h"
#include "image.h"

#include <QObject>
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

class Ecrans : public QObject {
    Q_OBJECT

public:
    // The screen shown, null before start-up shows the first one.
    Fenetre* courant() const { return courant_; }
    bool courantEst(const char* nom) const;

    // Shows `ecran` at the place of the current one (where it stands, for the first screen), gives
    // it the keys, lets it redraw itself from the session (`Fenetre::activee`), and hides the current
    // one; nothing when it is already shown.
    void afficheEcran(Fenetre& ecran);
    // The current screen redraws itself from the session, which changed under it, and has the keys;
    // the home screen has nothing to redraw.
    void reactive() const;

Q_SIGNALS:
    // Another screen is shown.
    void ecranChange();

private:
    Fenetre* courant_ = nullptr;
};

// The End key (35) ends the program at once; every other key is ignored.
void testeToucheFin(int16_t code);
