// What the program asks of an X11 display that Qt has no word for: whether the display can be
// reached before Qt tries it, the native window's own background, and a window withdrawn from
// outside brought back. Built without libxcb (x11_aucun.cpp), or run on another platform, each
// call does nothing and finds nothing.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QWindow>

#include <functional>
#include <memory>

namespace x11 {

enum class Acces {
    Accepte,     // the server answers and lets the program in
    EcranAbsent, // the server answers, but has not the screen DISPLAY names
    Refuse,      // no server answers, or it refuses the program
};

// A connection to the display, closed when its owner lets it go.
struct ConnexionX11;
struct FermeConnexionX11 {
    void operator()(ConnexionX11* connexion) const;
};
using ConnexionRetenue = std::unique_ptr<ConnexionX11, FermeConnexionX11>;

struct EssaiDAcces {
    Acces acces = Acces::Refuse;
    int ecran = 0; // the screen DISPLAY names
    // Accepte: the connection, kept open until the application object has its own. An X server
    // left without clients resets itself and refuses connections for a moment (half of those
    // made at once after, on Xvfb): a server started for the program alone would refuse Qt.
    ConnexionRetenue connexion;
};

// Connects to the display DISPLAY names as Qt would. libxcb's own words on a refusal (in English,
// on the error output) are kept off it. Without libxcb: Accepte, Qt's own connection deciding.
EssaiDAcces essaieDAcceder();

// The X server's own background of `fenetre`: what the display shows where Qt draws nothing. Given
// once the window is on the display, it paints at once only the edge past what Qt draws.
void colorieFondNatif(const QWindow& fenetre, QColor couleur);

// Calls `retour` whenever `fenetre` is withdrawn from the desktop by another X client (as
// `xdotool windowunmap` does): no task-bar entry, nothing on screen, no key reaching the program.
// The window manager then deletes its WM_STATE, which it keeps for a window it minimises or hides
// with the desktop. Watches as long as the object returned lives; nullptr off X11.
std::unique_ptr<QAbstractNativeEventFilter> surveilleLeRetrait(const QWindow& fenetre, std::function<void()> retour);

} // namespace x11
