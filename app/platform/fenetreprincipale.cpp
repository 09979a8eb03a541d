#include "fenetreprincipale.h"

#include "apparence.h"
#include "bulle.h"
#include "echelle.h"
#include "fenetre.h"
#include "x11.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <utility>

namespace {
// The size in Qt's pixels of `disposition` pixels of the layout: the view's part of the factor
// applied, whole pixels covering it all.
QSize tailleALEchelle(QSize disposition)
{
    const double echelle = echelleDeLaVue();
    return {static_cast<int>(std::ceil(disposition.width() * echelle - 1e-9)),
            static_cast<int>(std::ceil(disposition.height() * echelle - 1e-9))};
}

// What the panes stand on: the backdrop around them, the keys no pane took, a click outside them.
class Plateau : public QWidget {
public:
    // Without a parent when it is shown through a view.
    Plateau(FenetrePrincipale* fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("plateau"));
        setFocusPolicy(Qt::NoFocus); // a click on the backdrop leaves the focus where it is
        setAttribute(Qt::WA_AlwaysShowToolTips);
        setAttribute(Qt::WA_OpaquePaintEvent);
        installeBulles(this);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), couleurDuFond); }
    void keyReleaseEvent(QKeyEvent* evenement) override
    {
        if (!evenement->isAutoRepeat())
            Q_EMIT fenetre_->toucheRelachee(codeTouche(evenement));
    }
    void mousePressEvent(QMouseEvent*) override { Q_EMIT fenetre_->fondClique(); }

private:
    FenetrePrincipale* fenetre_;
};

// Does `faire` once, when the window is first exposed on the display, and goes.
class ALaPremiereExposition : public QObject {
public:
    ALaPremiereExposition(QWindow& fenetre, std::function<void()> faire) : QObject(&fenetre), faire_(std::move(faire))
    {
        fenetre.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Expose && static_cast<QWindow*>(objet)->isExposed() && faire_) {
            objet->removeEventFilter(this);
            std::exchange(faire_, {})();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> faire_;
};

// Below a factor of 1: the plateau drawn at the factor, and the mouse mapped back to it. Qt's own
// painters then draw every widget at the factor, its fonts and pens included, with no widget
// knowing it. Pictures are kept at the display's resolution (ratioDePixels), so they are shown
// pixel for pixel, never smoothed.
class VueReduite : public QGraphicsView {
public:
    VueReduite(QWidget* fenetre, QWidget* plateau, double echelle) : QGraphicsView(fenetre), plateau_(plateau)
    {
        setObjectName(QStringLiteral("vue"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackgroundBrush(couleurDuFond);
        setFocusPolicy(Qt::StrongFocus); // the keys reach the panes through it
        setScene(new QGraphicsScene(this));
        setTransform(QTransform::fromScale(echelle, echelle));
    }

    // The plateau goes into the view when the window first shows: a widget put in a view shows at
    // once, and its children with it, as they would with a window shown.
    void montrePlateau()
    {
        if (plateau_ && !plateau_->graphicsProxyWidget())
            scene()->addWidget(plateau_); // which owns it from then on
    }

    ~VueReduite() override
    {
        if (plateau_ && !plateau_->graphicsProxyWidget())
            delete plateau_; // never shown
    }

private:
    QPointer<QWidget> plateau_;
};
} // namespace

FenetrePrincipale::FenetrePrincipale() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KOVA"));
    setWindowTitle(QStringLiteral("KOVA"));
    setFocusPolicy(Qt::NoFocus); // a click on the backdrop leaves the focus where it is
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const double echelle = echelleDeLaVue();
    plateau_ = new Plateau(this, echelle < 1 ? nullptr : this);
    if (echelle < 1)
        vue_ = new VueReduite(this, plateau_, echelle);
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::place(QScreen* ecran, bool ajustee)
{
    setScreen(ecran);
    const double echelle = echelleDeLaVue();
    const QRect zone = ecran->geometry();
    const QRect libre = ecran->availableGeometry();
    const QSize taille = tailleALEchelle(tailleDeLaDisposition);
    pleinEcran_ = ajustee || taille.width() > libre.width() || taille.height() > libre.height();
    if (!pleinEcran_) {
        origine_ = QPoint(0, 0);
        setGeometry(QRect(libre.topLeft(), taille));
        return;
    }
    // The plateau's size: the screen's in pixels of the layout.
    const QSize plateau(static_cast<int>(zone.width() / echelle), static_cast<int>(zone.height() / echelle));
    origine_ = ajustee ? QPoint((plateau.width() - tailleDeLaDisposition.width()) / 2,
                                (plateau.height() - tailleDeLaDisposition.height()) / 2)
                       : QPoint(0, 0);
    setGeometry(zone);
}

void FenetrePrincipale::showEvent(QShowEvent*)
{
    if (vue_)
        static_cast<VueReduite*>(vue_)->montrePlateau();
}

void FenetrePrincipale::dimensionne(QSize disposition) { resize(tailleALEchelle(disposition)); }

void FenetrePrincipale::resizeEvent(QResizeEvent*)
{
    if (!vue_) {
        plateau_->setGeometry(rect());
        return;
    }
    vue_->setGeometry(rect());
    const double echelle = echelleDeLaVue();
    // Whole pixels of the layout over the whole window: its last column may fall inside one.
    plateau_->resize(static_cast<int>(std::ceil(width() / echelle)), static_cast<int>(std::ceil(height() / echelle)));
    vue_->scene()->setSceneRect(QRectF(QPointF(0, 0), plateau_->size()));
}

void FenetrePrincipale::montre()
{
    create();
    // Keys reach the panes through the window: a key held down acts once there.
    windowHandle()->installEventFilter(&relaches_);
    // At a fractional factor the window's size in pixels of the layout is rounded down, and Qt
    // draws no further: a full-screen window of 3840 pixels at 2.8125 draws 3839 of them. The
    // native window's own background fills what is left in the backdrop's colour. It is given once
    // the window is on the display: given before, the X server would first fill the whole window
    // with it, a screen of pixels that Qt paints over at once (a quarter of the start-up at 2.8125).
    new ALaPremiereExposition(*windowHandle(), [this] { x11::colorieFondNatif(*windowHandle(), couleurDuFond); });
    // A window withdrawn from outside comes back at once.
    garde_ =
        x11::surveilleLeRetrait(*windowHandle(), [this] { QTimer::singleShot(0, this, &FenetrePrincipale::revient); });
    affiche();
    if (vue_)
        vue_->setFocus();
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

QWidget* fenetreDuBureau(QWidget* widget)
{
    QWidget* fenetre = widget ? widget->window() : nullptr;
    while (fenetre && fenetre->graphicsProxyWidget() && fenetre->graphicsProxyWidget()->scene()) {
        const QList<QGraphicsView*> vues = fenetre->graphicsProxyWidget()->scene()->views();
        if (vues.isEmpty())
            break;
        fenetre = vues.constFirst()->window();
    }
    return fenetre;
}
