// Whether the windows can open at all. Qt ends the program with an abort and a message in
// English when it cannot reach the X11 display it means to use: this looks first, before the
// application object exists, and says it in French.
#pragma once

#include <QString>
#include <QStringView>

struct xcb_connection_t;

inline constexpr int codeSansAffichage = 1;

// Whether Qt will open its windows on X11 alone, for these values of QT_QPA_PLATFORM (its
// plugins, ';' between them, each with its options after ':') and for a Wayland session or not.
bool seulementX11(QStringView plateforme, bool sessionWayland);

// What is said when the X11 display `display` (the value of DISPLAY, maybe empty) cannot be reached.
QString texteSansAffichage(const QString& display);

// Made before the application object: when Qt would use X11, connects to the display as Qt will,
// and when that fails prints why on the error output. The connection is kept until `lache()`,
// once the application object holds its own: an X server left without clients resets itself,
// and refuses the connections that come meanwhile (a bare server started for the program alone).
class VerificationAffichage {
public:
    VerificationAffichage();
    ~VerificationAffichage() { lache(); }
    VerificationAffichage(const VerificationAffichage&) = delete;
    VerificationAffichage& operator=(const VerificationAffichage&) = delete;

    // No display to be reached: the program ends, with `codeSansAffichage`.
    bool refusee() const { return refusee_; }
    void lache();

private:
    xcb_connection_t* connexion_ = nullptr;
    bool refusee_ = false;
};
