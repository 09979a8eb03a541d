#include "x11.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace x11 {

namespace {

// The application's own connection, on X11 only.
xcb_connection_t* connexionDeQt()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// libxcb writes the server's refusal ("Authorization required, …") straight to the error output,
// in English: kept off it while connecting, the reason being said in the program's language.
class ErreursTues {
public:
    ErreursTues()
    {
        std::fflush(stderr);
        const int vide = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (vide < 0)
            return;
        sauvee_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (sauvee_ >= 0)
            ::dup2(vide, STDERR_FILENO);
        ::close(vide);
    }
    ~ErreursTues()
    {
        if (sauvee_ < 0)
            return;
        ::dup2(sauvee_, STDERR_FILENO);
        ::close(sauvee_);
    }
    ErreursTues(const ErreursTues&) = delete;
    ErreursTues& operator=(const ErreursTues&) = delete;

private:
    int sauvee_ = -1;
};

class GardeDuRetrait : public QAbstractNativeEventFilter {
public:
    GardeDuRetrait(xcb_connection_t* connexion, xcb_window_t fenetre, std::function<void()> retour)
        : fenetre_(fenetre), retour_(std::move(retour))
    {
        static constexpr char nom[] = "WM_STATE";
        xcb_intern_atom_reply_t* reponse =
            xcb_intern_atom_reply(connexion, xcb_intern_atom(connexion, 0, sizeof nom - 1, nom), nullptr);
        if (reponse)
            etat_ = reponse->atom;
        std::free(reponse);
        qApp->installNativeEventFilter(this);
    }
    ~GardeDuRetrait() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || etat_ == XCB_ATOM_NONE)
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        if ((evenement->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* propriete = reinterpret_cast<const xcb_property_notify_event_t*>(evenement);
        if (propriete->window == fenetre_ && propriete->atom == etat_ && propriete->state == XCB_PROPERTY_DELETE)
            retour_();
        return false;
    }

private:
    xcb_window_t fenetre_;
    xcb_atom_t etat_ = XCB_ATOM_NONE;
    std::function<void()> retour_;
};

} // namespace

struct ConnexionX11 {
    xcb_connection_t* xcb;
};

void FermeConnexionX11::operator()(ConnexionX11* connexion) const
{
    xcb_disconnect(connexion->xcb);
    delete connexion;
}

EssaiDAcces essaieDAcceder()
{
    EssaiDAcces essai;
    xcb_connection_t* connexion = nullptr;
    {
        // The connection Qt would make, from DISPLAY, which refuses a screen the server lacks.
        const ErreursTues silence;
        connexion = xcb_connect(nullptr, &essai.ecran);
    }
    const int erreur = xcb_connection_has_error(connexion);
    if (erreur == 0) {
        essai.acces = Acces::Accepte;
        essai.connexion = ConnexionRetenue(new ConnexionX11{connexion});
        return essai;
    }
    xcb_disconnect(connexion); // also frees a connection that failed
    if (erreur == XCB_CONN_CLOSED_INVALID_SCREEN) {
        essai.acces = Acces::EcranAbsent;
        char* hote = nullptr;
        int numero = 0;
        xcb_parse_display(nullptr, &hote, &numero, &essai.ecran);
        std::free(hote);
    }
    return essai;
}

void colorieFondNatif(const QWindow& fenetre, QColor couleur)
{
    xcb_connection_t* connexion = connexionDeQt();
    if (!connexion)
        return;
    const uint32_t pixel = 0xFF000000u | couleur.rgb();
    const auto id = static_cast<xcb_window_t>(fenetre.winId());
    xcb_change_window_attributes(connexion, id, XCB_CW_BACK_PIXEL, &pixel);
    // What Qt draws: its logical size in device pixels, rounded down. A width or height of 0 runs
    // to the window's edge.
    const qreal ratio = fenetre.devicePixelRatio();
    const auto largeur = static_cast<int16_t>(std::floor(fenetre.width() * ratio));
    const auto hauteur = static_cast<int16_t>(std::floor(fenetre.height() * ratio));
    xcb_clear_area(connexion, 0, id, largeur, 0, 0, 0);
    xcb_clear_area(connexion, 0, id, 0, hauteur, 0, 0);
    xcb_flush(connexion);
}

std::unique_ptr<QAbstractNativeEventFilter> surveilleLeRetrait(const QWindow& fenetre, std::function<void()> retour)
{
    xcb_connection_t* connexion = connexionDeQt();
    if (!connexion)
        return {};
    return std::make_unique<GardeDuRetrait>(connexion, static_cast<xcb_window_t>(fenetre.winId()), std::move(retour));
}

} // namespace x11
