// Whether the windows can open at all. Qt ends the program with an abort and a message in
// English when none of the platforms it tries can be used (no X11 display, no Wayland compositor,
// no plugin for the one named): this looks first, the way Qt will, before the application object
// exists, and says it in the program's language.
#pragma once

#include "x11.h"

#include <QString>
#include <QStringList>

inline constexpr int codeSansAffichage = 1;

// What Qt's choice of a platform depends on, read from the environment once; a test gives its own.
struct EnvironnementAffichage {
    QString plateforme; // QT_QPA_PLATFORM: plugins, ';' between them, each with ':' options
    QString display;    // DISPLAY
    bool waylandDisplayDefini = false;
    QString waylandDisplay;    // WAYLAND_DISPLAY: a socket's name in XDG_RUNTIME_DIR, or its path
    QString typeDeSession;     // XDG_SESSION_TYPE
    QString dossierDExecution; // XDG_RUNTIME_DIR
    QString waylandSocket;     // WAYLAND_SOCKET: a connection handed over, by its descriptor

    static EnvironnementAffichage courant();
};

// The platforms Qt tries, in its order, each as written (name and options): QT_QPA_PLATFORM's when
// set; otherwise Wayland first in a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE
// wayland), then X11.
QStringList plateformesEssayees(const EnvironnementAffichage& environnement);

// The plugin's name of a platform as written ("xcb" of "xcb:nograb").
QString nomDePlateforme(const QString& plateforme);

// The folders Qt looks for its platform plugins in: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms/
// of QT_PLUGIN_PATH's folders, of Qt's own plugins and of the program's folder.
QStringList dossiersDesPlateformes();

// Whether one of `dossiers` holds a platform plugin for `nom`, by the names its metadata gives it,
// as Qt finds one (whatever the case); the plugin is not loaded.
bool plateformeInstallee(const QString& nom, const QStringList& dossiers);

// The Wayland compositor's socket as libwayland finds it: WAYLAND_DISPLAY (wayland-0 when unset),
// a path or a name in XDG_RUNTIME_DIR; empty when it cannot be named.
QString priseWayland(const EnvironnementAffichage& environnement);

// What is said when no platform can be used, for the reasons found (one for each platform tried).
QString texteSansAffichage(const QStringList& raisons);

// Made before the application object: finds the first platform Qt would try that can be used (its
// plugin looked for in `dossiers`), and has Qt use that one alone (through QT_QPA_PLATFORM, given
// back by `lache()`), so that Qt neither tries the others first (and warns in English) nor decides
// otherwise; when there is none, prints why on the error output. An X11 connection that it made is
// kept until `lache()`, once the application object holds its own (x11::EssaiDAcces says why).
class VerificationAffichage {
public:
    explicit VerificationAffichage(const EnvironnementAffichage& environnement = EnvironnementAffichage::courant(),
                                   const QStringList& dossiers = dossiersDesPlateformes());
    ~VerificationAffichage() { lache(); }
    VerificationAffichage(const VerificationAffichage&) = delete;
    VerificationAffichage& operator=(const VerificationAffichage&) = delete;

    // No display to be reached: the program ends, with `codeSansAffichage`.
    bool refusee() const { return refusee_; }
    // The platform found, as written; empty when refused.
    const QString& plateforme() const { return plateforme_; }
    // Why each platform tried cannot be used, in the order tried.
    const QStringList& raisons() const { return raisons_; }
    // Once the application object is made: the X11 connection closed, QT_QPA_PLATFORM as the caller
    // had it.
    void lache();

private:
    void retient(const QString& plateforme);

    x11::ConnexionRetenue connexionX11_;
    bool refusee_ = false;
    QString plateforme_;
    QStringList raisons_;
    bool plateformeRetenue_ = false;
    bool plateformeDefinie_ = false;
    QByteArray plateformeAvant_;
};
