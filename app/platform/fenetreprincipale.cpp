#include "fenetreprincipale.h"

#include "apparence.h"
#include "bulle.h"
#include "echelle.h"
#include "fenetre.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {
xcb_connection_t* connexionX11()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
} // namespace

// A window withdrawn from outside (an X client unmapping it, as `xdotool windowunmap` does) leaves
// the desktop: no task-bar entry, nothing on screen, no key reaching the program. The window
// manager then deletes its WM_STATE; a window it minimises or hides with the desktop keeps it.
// The window then comes back at once.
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
        free(reponse);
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

FenetrePrincipale::FenetrePrincipale() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KOVA"));
    setWindowTitle(QStringLiteral("KOVA"));
    setFocusPolicy(Qt::NoFocus); // a click on the backdrop leaves the focus where it is
    setAttribute(Qt::WA_AlwaysShowToolTips);
    installeBulles(this);
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::place(QScreen* ecran, bool pleinEcran)
{
    pleinEcran_ = pleinEcran;
    setScreen(ecran);
    const QRect zone = ecran->geometry();
    if (pleinEcran) {
        origine_ = QPoint((zone.width() - tailleDeLaDisposition.width()) / 2,
                          (zone.height() - tailleDeLaDisposition.height()) / 2);
        setGeometry(zone);
    } else {
        origine_ = QPoint(0, 0);
        setGeometry(QRect(zone.topLeft(), tailleDeLaDisposition));
    }
}

void FenetrePrincipale::montre()
{
    create();
    // Keys reach the panes through the window: a key held down acts once there.
    windowHandle()->installEventFilter(&relaches_);
    colorieFondNatif();
    if (xcb_connection_t* x11 = connexionX11())
        garde_ = std::make_unique<GardeDuRetrait>(x11, static_cast<xcb_window_t>(winId()),
                                                  [this] { QTimer::singleShot(0, this, &FenetrePrincipale::revient); });
    affiche();
}

void FenetrePrincipale::affiche()
{
    if (pleinEcran_)
        showFullScreen();
    else
        show();
    activateWindow();
}

void FenetrePrincipale::revient()
{
    if (!isVisible())
        return; // hidden by the program itself
    hide();
    affiche();
}

// At a fractional factor the window's size in pixels of the layout is rounded down, and Qt draws
// no further: a full-screen window of 3840 pixels at 2.8125 draws 3839 of them. The native
// window's own background, painted by the X server, fills what is left in the backdrop's colour.
void FenetrePrincipale::colorieFondNatif()
{
    xcb_connection_t* x11 = connexionX11();
    if (!x11)
        return;
    const uint32_t pixel = 0xFF000000u | couleurDuFond.rgb();
    xcb_change_window_attributes(x11, static_cast<xcb_window_t>(winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(x11);
}

void FenetrePrincipale::paintEvent(QPaintEvent*)
{
    Peintre p(this);
    p.fillRect(rect(), couleurDuFond);
}

void FenetrePrincipale::keyReleaseEvent(QKeyEvent* evenement)
{
    if (!evenement->isAutoRepeat())
        Q_EMIT toucheRelachee(codeTouche(evenement));
}

void FenetrePrincipale::mousePressEvent(QMouseEvent*) { Q_EMIT fondClique(); }

// Nothing of the program closes on the window manager's word: it asks, as the quit button does.
void FenetrePrincipale::closeEvent(QCloseEvent* evenement)
{
    evenement->ignore();
    Q_EMIT fermetureDemandee();
}
