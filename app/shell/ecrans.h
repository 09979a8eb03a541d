// The four screens of 749 x 768 px: the one shown, switching between them (the panel's menu, a
// presentation remote's page keys, a screen that shows itself), and the End key that quits from
// any window.
#pragma once

#include "fenetre.h"
#include "image.h"
#include "modelesession.h"

#include <QList>
#include <QObject>
#include <QRect>

inline constexpr QSize tailleEcran(749, 768);

// A screen: the shared background and a title image.
class Ecran : public Fenetre {
    Q_OBJECT

public:
    // `imageTitre`: the artwork's name of the title picture, at its place on every screen.
    Ecran(const QString& nom, const QString& imageTitre, QRect placeTitre, QWidget* plateau = nullptr);
    Image* titre() const { return titre_; }

    // Draws the screen from the session: when it becomes the screen shown, and whenever the session
    // changes under it. The one way a screen is brought up to date.
    void rafraichit();

Q_SIGNALS:
    void rafraichi();
    // The screen asks to be the one shown (a key of its own, F5 for the curve screen).
    void affichageDemande();

protected:
    // What a screen draws from the session; the home screen has nothing to draw.
    virtual void redessine() {}
    // Draws the screen again after each change of `modele` in `quoi` while it is shown; a screen
    // not shown is drawn when it becomes the screen shown.
    void suit(const ModeleSession& modele, ModeleSession::Changements quoi);

private:
    Image* titre_;
};

class Ecrans : public QObject {
    Q_OBJECT

public:
    explicit Ecrans(QObject* parent = nullptr);

    // The screens in the order the remote walks them: home, profile, consumption, curve. A screen
    // added is shown when it asks to be, and its keys walk the screens.
    void ajoute(Ecran& ecran);
    // A screen by its name ("consommateur"); null when there is none.
    Ecran* ecran(const QString& nom) const;

    // The screen shown, null before start-up shows the first one.
    Ecran* courant() const { return courant_; }

    // Shows `ecran` at the place of the current one (where it stands, for the first screen), gives
    // it the keys, has it drawn from the session, and hides the current one; nothing when it is
    // already shown.
    void afficheEcran(Ecran& ecran);
    // A presentation remote's keys, from any window: Page Down (34) shows the next screen and Page
    // Up (33) the previous one, in the order of the screens; the first and the last go no further.
    void toucheDeTelecommande(int16_t code);
    // The screen shown takes the keys back.
    void rendLesTouches() const;

Q_SIGNALS:
    // Another screen is shown.
    void ecranChange();

private:
    QList<Ecran*> ecrans_;
    Ecran* courant_ = nullptr;
};

// The End key (35) ends the program at once; every other key is ignored.
void testeToucheFin(int16_t code);
