#include "programme.h"

#include "accueil.h"
#include "apparence.h"
#include "echelle.h"
#include "ecranconsommateur.h"
#include "ecranconsommation.h"
#include "ecrancourbe.h"
#include "ecrans.h"
#include "icone.h"
#include "langue.h"
#include "navigation.h"
#include "rideau.h"
#include "soirees.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

inline void initialiseRessources() { Q_INIT_RESOURCE(resources); }

QString texteMoteurAbsent(const QStringList& fichiers)
{
    // One file a line; the no-break space keeps the colon with its word when the box wraps.
    return QCoreApplication::translate("Programme", "Le moteur de calcul de KOVA est absent ou endommagé\u00a0:\n%1\n\n"
                                                    "Aucune courbe ni aucun taux ne peut être calculé. "
                                                    "Réinstallez KOVA pour retrouver les courbes.")
        .arg(fichiers.join(QLatin1Char('\n')));
}

void prepareApplication()
{
    initialiseRessources();
    installePolices();
    QApplication::setWindowIcon(iconeSvg(QStringLiteral(":/kova/icone.svg")));
    // The desktop ties the windows to the menu entry by its file's name under Wayland, and by the
    // windows' class (the entry's StartupWMClass) under X11, whatever name the program was started by.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOVA_ID));
    QCoreApplication::setApplicationName(QStringLiteral("kova"));
    // The language main() prepared from the settings (French when none was): the program's texts and Qt's.
    installeTraductions();
}

Programme::Programme(Parametres parametres, Interlocuteur& boites, FabriqueImprimante imprimante,
                     const QString& dossierMoteur)
    : parametres_(std::move(parametres)), moteur_(dossierMoteur), modele_(moteur_),
      fenetre_(std::make_unique<FenetrePrincipale>())
{
    // Levels in the audience's unit, in the language the program speaks; the limits in the model,
    // where the curve screen's L switches them and the report finds the one in force.
    modele_.setNotation(NotationTaux(*paysDuCode(parametres_.pays).pays, parametres_.unite, langueDuProgramme()));
    modele_.setLimites(parametres_.tauxLegal, parametres_.tauxNovice, parametres_.conducteurNovice);
    FenetrePrincipale* fenetre = fenetre_.get();
    QWidget* plateau = fenetre->plateau();
    auto* accueil = new Accueil;

    // Fitted to its screen, the window covers it and the layout stands centred in it.
    fenetre->place(ecranDeDepart(), parametres_.echelleAuto);

    auto* ecrans = new Ecrans(fenetre);
    auto* navigation = new Navigation(modele_, boites, parametres_, *ecrans, plateau);
    accueil->setParent(plateau);
    accueil->move(fenetre->origine());
    auto* consommateur = new EcranConsommateur(modele_, navigation->repetition(), plateau);
    auto* consommation = new EcranConsommation(modele_, boites, modele_.limite(), *paysDuCode(parametres_.pays).pays,
                                               navigation->repetition(), plateau);
    auto* courbe = new EcranCourbe(modele_, modele_.limite(), parametres_.rejeu, plateau);
    // A screen shows only when it becomes the current one, and the panel stays above them
    // (dragged over a screen, it is still the panel that shows).
    for (Ecran* ecran : std::initializer_list<Ecran*>{accueil, consommateur, consommation, courbe}) {
        ecran->hide();
        ecrans->ajoute(*ecran);
    }
    navigation->raise();
    QObject::connect(courbe, &EcranCourbe::panneauARelever, navigation, &QWidget::raise);

    const auto ecranMontre = [ecrans] { return static_cast<QWidget*>(ecrans->courant()); };
    auto* impression = new Impression(modele_, boites, parametres_, ecranMontre, std::move(imprimante), fenetre);
    QObject::connect(navigation, &Navigation::impressionDemandee, impression, &Impression::demande);
    soirees_ = new Soirees(modele_, boites, ecranMontre, fenetre);
    auto* rideau = new Rideau(fenetre);
    // Blanked, the evening stands still: it comes back as it was when the display went black.
    QObject::connect(rideau, &Rideau::descendu, courbe, &EcranCourbe::suspendRejeu);

    // Without its engine the program computes no curve: it says so once, after the activation
    // that found out, and shows no level until a computation succeeds.
    QObject::connect(&modele_, &ModeleSession::moteurEnEchec, fenetre,
                     [fenetre, ecrans, &boites](const QStringList& fichiers) {
                         QTimer::singleShot(0, fenetre, [ecrans, fichiers, &boites] {
                             boites.signaleErreur(ecrans->courant(), texteMoteurAbsent(fichiers), QStringLiteral("KOVA"));
                         });
                     });

    // End, and the remote's keys, on the window when no pane holds the keys; a click on the
    // backdrop gives the keys back to the screen shown; closing the window is quitting: the same
    // question, refused when quitting is switched off.
    QObject::connect(fenetre, &FenetrePrincipale::toucheRelachee, &testeToucheFin);
    QObject::connect(fenetre, &FenetrePrincipale::toucheRelachee, ecrans, &Ecrans::toucheDeTelecommande);
    QObject::connect(fenetre, &FenetrePrincipale::fondClique, ecrans, &Ecrans::rendLesTouches);
    QObject::connect(fenetre, &FenetrePrincipale::fermetureDemandee, navigation, &Navigation::demandeQuitter);

    ecrans->afficheEcran(*accueil);
    navigation->move(accueil->x() + accueil->width(), accueil->y());
    navigation->show();
    fenetre->montre();

    // A kova.ini that is there but cannot be read: said once, over the window shown.
    if (!parametres_.iniIllisible.isEmpty())
        QTimer::singleShot(0, fenetre, [this, ecrans, &boites] {
            boites.signaleErreur(ecrans->courant(), texteIniIllisible(parametres_.iniIllisible), QStringLiteral("KOVA"));
        });
}

void Programme::ouvreAuDemarrage(const QString& soiree)
{
    QTimer::singleShot(0, fenetre_.get(), [this, soiree] { soirees_->ouvreFichier(soiree); });
}
