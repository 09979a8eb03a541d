/*
 * Builds the navigation panel and wires it up. Picture controls are laid out from a table. The
 * consumer buttons and the visibility of the print and quit buttons follow the session model and
 * the current screen, and the menu buttons show screens by name. Copy, erase and quit ask a
 * question first. Dragging works in three steps: a press records the point, each move shifts the
 * window or the panes by whole layout pixels, and the release docks the shown screen to the
 * panel's left. The panel also forwards End and the page keys, as the screens do.
 */
#include "navigation.h"

#include "apparence.h"
#include "fenetreprincipale.h"
#include "sortie.h"
#include "temoin.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

// A control's rectangle and its tooltip source; null means no tooltip. The text is marked for
// translation in the "Navigation" context, which matches tr in this class, and is translated when
// the panel is built.
struct Place {
    QRect rect;
    const char* bulle;
};
// The layout of the panel: name, place (x, y, width, height) and tooltip (translated when shown).
namespace disposition {
// The logo's place: it gets no tooltip here, and is made not clickable at construction.
constexpr Place Image1{{42, 93, 191, 44}, nullptr};
constexpr Place ImageCourbe0{{66, 217, 54, 54}, QT_TRANSLATE_NOOP("Navigation", "Sélectionner le consommateur 1")};
constexpr Place ImageCourbe1{{156, 218, 55, 54}, QT_TRANSLATE_NOOP("Navigation", "Sélectionner le consommateur 2")};
constexpr Place supprimeCourbe1{{67, 284, 54, 53},
                                QT_TRANSLATE_NOOP("Navigation", "Effacer le consommateur 1 et ses consommations")};
constexpr Place supprimeCourbe2{{158, 282, 50, 55},
                                QT_TRANSLATE_NOOP("Navigation", "Effacer le consommateur 2 et ses consommations")};
constexpr Place copie1vers2{{42, 360, 193, 56},
                            QT_TRANSLATE_NOOP("Navigation", "Copie consommateur 1 et ses consommations vers 2")};
constexpr Place btn_Impression{{186, 450, 49, 49}, QT_TRANSLATE_NOOP("Navigation", "Impression")};
constexpr Place btn_consommateur{{37, 504, 204, 45}, QT_TRANSLATE_NOOP("Navigation", "Le consommateur")};
constexpr Place btn_consommation{{41, 552, 198, 45}, QT_TRANSLATE_NOOP("Navigation", "La consommation")};
constexpr Place btn_courbe{{41, 605, 198, 47}, QT_TRANSLATE_NOOP("Navigation", "La courbe")};
constexpr Place btn_infos{{42, 659, 199, 44}, QT_TRANSLATE_NOOP("Navigation", "Mode d'emploi")};
constexpr Place btn_quitter{{17, 706, 238, 47}, QT_TRANSLATE_NOOP("Navigation", "Quitter")};
constexpr QRect LabelVersion{184, 754, 77, 13};
} // namespace disposition

// Pictures of ImageListNCourbe, from 1.
constexpr int consommateur1Choisi = 1;
// These values must match the order of the ajoute calls in the constructor, where the first
// picture added is number 1.
constexpr int consommateur2Choisi = 2;
constexpr int consommateur1Libre = 3;
constexpr int consommateur2Libre = 4;

} // namespace

Navigation::Navigation(ModeleSession& modele, Interlocuteur& boites, const Parametres& parametres, Ecrans& ecrans,
                       QWidget* plateau)
    : Fenetre(QStringLiteral("Navigation"), tailleNavigation, plateau), modele_(modele), boites_(boites),
      parametres_(parametres),
      ecrans_(ecrans), repetition_(this)
{
    setFocusPolicy(Qt::NoFocus); // a click on the panel leaves the keys with the screen shown
    setFondDessine(QStringLiteral("navigation"));

    // Creates a picture control at the layout place and names it for lookup; it is clickable
    // unless told otherwise.
    const auto place = [this](const Place& p, const char* nom, const QString& dessin = {}, bool cliquable = true) {
        Image* image = Image::cree(this, p.rect, dessin, cliquable);
        image->setObjectName(QLatin1String(nom));
        if (p.bulle)
            image->setToolTip(tr(p.bulle));
        return image;
    };
    Image1 = place(disposition::Image1, "Image1", {}, false);
    ImageCourbe = {place(disposition::ImageCourbe0, "ImageCourbe(0)"),
                   place(disposition::ImageCourbe1, "ImageCourbe(1)")};
    supprimeCourbe1 = place(disposition::supprimeCourbe1, "supprimeCourbe1");
    supprimeCourbe2 = place(disposition::supprimeCourbe2, "supprimeCourbe2");
    copie1vers2 = place(disposition::copie1vers2, "copie1vers2");
    btn_Impression = place(disposition::btn_Impression, "btn_Impression", QStringLiteral("imprimante"));
    // Hidden at start; montreBoutons decides its visibility from then on.
    btn_Impression->hide();
    btn_consommateur = place(disposition::btn_consommateur, "btn_consommateur");
    btn_consommation = place(disposition::btn_consommation, "btn_consommation");
    btn_courbe = place(disposition::btn_courbe, "btn_courbe");
    btn_infos = place(disposition::btn_infos, "btn_infos");
    btn_quitter = place(disposition::btn_quitter, "btn_quitter", QStringLiteral("quitter"));
    // Hidden until montreBoutons checks noQuit.
    btn_quitter->hide();

    LabelVersion = Etiquette::cree(this, disposition::LabelVersion, police(QStringLiteral("Trebuchet MS"), 8.25),
                                   "#C0C0C0", Qt::AlignRight | Qt::AlignVCenter);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));

    // All four pictures are rendered at the first consumer button's size and used for both
    // buttons.
    const QSize tailleBouton = disposition::ImageCourbe0.rect.size();
    ImageListNCourbe.ajoute(imageSvg(QStringLiteral("consommateur1_choisi"), tailleBouton));
    ImageListNCourbe.ajoute(imageSvg(QStringLiteral("consommateur2_choisi"), tailleBouton));
    ImageListNCourbe.ajoute(imageSvg(QStringLiteral("consommateur1_libre"), tailleBouton));
    ImageListNCourbe.ajoute(imageSvg(QStringLiteral("consommateur2_libre"), tailleBouton));
    // Starting pictures show consumer 1 as chosen; from then on montreConsommateurChoisi sets them
    // at each model change.
    ImageCourbe[0]->setImage(ImageListNCourbe.image(consommateur1Choisi));
    ImageCourbe[1]->setImage(ImageListNCourbe.image(consommateur2Libre));

    // Load: the version, then the logo and its tooltip when a logo is configured.
    LabelVersion->setTexte(QStringLiteral("V") + parametres.version + QStringLiteral("b"));
    temoigne(QStringLiteral("version ") + LabelVersion->texte());
    if (!parametres.logo.isEmpty()) {
        // Scaled once to its place at the display's resolution, proportions kept.
        const qreal ratio = ratioDePixels();
        QPixmap logo =
            QPixmap(parametres.logo)
                .scaled(disposition::Image1.rect.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        logo.setDevicePixelRatio(ratio);
        Image1->setImage(logo);
        // The tooltip text is the configured web setting.
        Image1->setToolTip(parametres.web);
    }

    // The print button depends on the screen shown and on the session, so visibility is re-decided
    // on both signals.
    connect(&ecrans_, &Ecrans::ecranChange, this, &Navigation::montreBoutons);
    connect(&modele_, &ModeleSession::change, this, [this] {
        montreConsommateurChoisi();
        montreBoutons();
    });
    connect(this, &Fenetre::toucheRelachee, this, &testeToucheFin);
    connect(this, &Fenetre::toucheRelachee, &ecrans_, &Ecrans::toucheDeTelecommande);
    connect(this, &Fenetre::sourisAppuyee, this, &Navigation::demarreGlissement);
    connect(this, &Fenetre::sourisDeplacee, this, &Navigation::glisse);
    connect(this, &Fenetre::sourisRelachee, this, &Navigation::termineGlissement);

    // Only the model is changed here; the button pictures are updated from the model's change
    // signal.
    connect(ImageCourbe[0], &Image::clic, this, [this] { modele_.choisit(0); });
    connect(ImageCourbe[1], &Image::clic, this, [this] { modele_.choisit(1); });
    connect(copie1vers2, &Image::clic, this, &Navigation::copie);
    connect(supprimeCourbe1, &Image::clic, this, [this] { efface(0); });
    connect(supprimeCourbe2, &Image::clic, this, [this] { efface(1); });
    // Each menu button looks its screen up by name at click time; a name that matches no screen
    // does nothing.
    for (const auto& [bouton, ecran] :
         {std::pair{btn_consommateur, "consommateur"}, std::pair{btn_consommation, "consommation"},
          std::pair{btn_courbe, "courbe"}, std::pair{btn_infos, "Accueil"}})
        connect(bouton, &Image::clic, this, [this, nom = QLatin1String(ecran)] {
            if (Ecran* e = ecrans_.ecran(nom))
                ecrans_.afficheEcran(*e);
        });
    connect(btn_Impression, &Image::clic, this, &Navigation::impressionDemandee);
    connect(btn_quitter, &Image::clic, this, &Navigation::demandeQuitter);
    // Sets the initial visibility, before any screen or model change has fired.
    montreBoutons();
}

void Navigation::demandeQuitter()
{
    // noQuit is tested first, so no question is asked when quitting is switched off.
    if (!parametres_.noQuit && boites_.demande(ecrans_.courant(), tr("Voulez-vous quitter ?")))
        quitteProgramme();
}

void Navigation::montreBoutons()
{
    // True only on the screen named "courbe", when the current consumer has at least one entry,
    // and printing is not switched off.
    const bool imprimable = ecrans_.courant() && ecrans_.courant()->nom() == u"courbe" &&
                            modele_.session().listeConsos[modele_.courant()].nbConsos >= 1 && !parametres_.noPrint;
    btn_Impression->setVisible(imprimable);
    btn_quitter->setVisible(!parametres_.noQuit);
}

void Navigation::montreConsommateurChoisi()
{
    // Index 0 is the first consumer; any other value shows the second one as chosen.
    const bool premier = modele_.courant() == 0;
    ImageCourbe[0]->setImage(ImageListNCourbe.image(premier ? consommateur1Choisi : consommateur1Libre));
    ImageCourbe[1]->setImage(ImageListNCourbe.image(premier ? consommateur2Libre : consommateur2Choisi));
}

void Navigation::copie()
{
    // The question is asked over the current screen; the model is left untouched unless the user
    // agrees.
    if (!boites_.demande(ecrans_.courant(),
                         tr("Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2")))
        return;
    modele_.copieLe1Sur2();
}

void Navigation::efface(int16_t k)
{
    //: %1: the consumer's number, 1 or 2
    if (!boites_.demande(ecrans_.courant(), tr("Voulez-vous effacer le consommateur %1").arg(k + 1)))
        return;
    modele_.efface(k);
}

// The panel follows the mouse held on its background, unless dragging is switched off; when
// the button is released the visible screen docks again at its left.
void Navigation::demarreGlissement(QMouseEvent* evenement)
{
    // Only the left button starts a drag.
    if (evenement->button() != Qt::LeftButton)
        return;
    // With noMove the point is still recorded, but glisse ignores the moves.
    glissement_ = !parametres_.noMove;
    prise_ = evenement->globalPosition();
}

void Navigation::glisse(QMouseEvent* evenement)
{
    if (!glissement_)
        return;
    // In pixels of the layout, where the panel and the screens stand: the window may draw them at
    // another scale than the desktop's.
    const QPointF ici = evenement->globalPosition();
    // Both points are mapped into the parent's coordinates, so the offset is in layout pixels;
    // toPoint rounds it.
    const QPoint decalage = (parentWidget()->mapFromGlobal(ici) - parentWidget()->mapFromGlobal(prise_)).toPoint();
    // A move that rounds to zero leaves prise_ as it is, so small moves add up until they reach a
    // whole pixel.
    if (decalage.isNull())
        return;
    // prise_ advances by exactly the applied offset rather than to the mouse, so the rounding
    // remainder carries into the next step.
    prise_ = parentWidget()->mapToGlobal(parentWidget()->mapFromGlobal(prise_) + QPointF(decalage));
    deplaceDisposition(decalage);
}

void Navigation::deplaceDisposition(QPoint decalage)
{
    // Nothing moves unless the desktop window is a FenetrePrincipale.
    auto* fenetre = qobject_cast<FenetrePrincipale*>(fenetreDuBureau(this));
    if (!fenetre)
        return;
    const QWidget* plateau = parentWidget();
    if (!fenetre->pleinEcran()) {
        // The window moves on the desktop by as many of its pixels.
        fenetre->move(fenetre->pos() + plateau->mapToGlobal(decalage) - plateau->mapToGlobal(QPoint(0, 0)));
        return;
    }
    // In full screen the window stays put, and every direct Fenetre child of the plateau (the
    // panel and the screens) moves together.
    for (Fenetre* volet : plateau->findChildren<Fenetre*>(Qt::FindDirectChildrenOnly))
        volet->move(volet->pos() + decalage);
}

void Navigation::termineGlissement()
{
    // Any button release ends the drag.
    glissement_ = false;
    if (Ecran* ecran = ecrans_.courant()) {
        // Docks the shown screen flush to the panel's left at the same height, then gives it the
        // keys, since the panel takes no focus.
        ecran->move(x() - ecran->width(), y());
        ecran->setFocus();
    }
}
