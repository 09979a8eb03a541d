#include "programme.h"

#include "apparence.h"
#include "boites.h"
#include "courbe.h"
#include "echelle.h"
#include "icone.h"
#include "imprimante.h"
#include "langue.h"
#include "raccourci.h"
#include "rapport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include <array>

inline void initialiseRessources() { Q_INIT_RESOURCE(resources); }

namespace {
constexpr QPoint placeTitre(50, 90);
} // namespace

// The report of the current consumer on the printer given (tests), as a PDF file in the folder
// kova.ini names, or on the default printer. His curve is computed now from the session as it
// stands, whatever screen was shown before.
void Programme::imprimeLeRapport()
{
    QWidget* ecran = ecrans_.courant();
    const int16_t c = modele_.courant();
    const Courbe* courbe = modele_.aDesEntrees(c) ? modele_.courbe(c) : nullptr;
    if (modele_.aDesEntrees(c) && !courbe) {
        Boites::signaleErreur(
            ecran,
            QCoreApplication::translate("Programme", "Erreur d'impression : le moteur de calcul n'est pas chargé"),
            QStringLiteral("kova"));
        return;
    }
    QString fichier;
    std::unique_ptr<Imprimante> imprimante;
    if (fabriqueImprimante_) {
        imprimante = fabriqueImprimante_();
    } else if (!parametres_.dossierPdf.isEmpty()) {
        fichier = fichierDuRapport(parametres_.dossierPdf, QDateTime::currentDateTime(), c);
        imprimante = std::make_unique<ImprimanteQt>(fichier);
    } else {
        imprimante = std::make_unique<ImprimanteQt>();
    }
    if (imprime(*imprimante, modele_.session(), courbe ? *courbe : Courbe{}, parametres_, ecran) && !fichier.isEmpty())
        Boites::informe(ecran,
                        QCoreApplication::translate("Programme", "Le rapport est enregistré dans le fichier :\n%1")
                            .arg(QDir::toNativeSeparators(fichier)),
                        QStringLiteral("KOVA"));
}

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

Programme::Programme(Parametres parametres, FabriqueImprimante imprimante, const QString& dossierMoteur)
    : fabriqueImprimante_(std::move(imprimante)), parametres_(std::move(parametres)), moteur_(dossierMoteur),
      modele_(moteur_)
{
    fenetre_ = std::make_unique<FenetrePrincipale>();
    accueil_ = std::make_unique<Accueil>();

    // Fitted to its screen, the window covers it and the layout stands centred in it.
    fenetre_->place(ecranDeDepart(), parametres_.echelleAuto);

    navigation_ = std::make_unique<Navigation>(modele_, parametres_, ecrans_);

    accueil_->move(fenetre_->origine());
    accueil_->labelTitre()->move(placeTitre);

    consommateur_ = std::make_unique<EcranConsommateur>(modele_, navigation_->repetition());
    consommateur_->titre()->move(placeTitre);

    consommation_ = std::make_unique<EcranConsommation>(modele_, parametres_.tauxLegal, navigation_->repetition());
    consommation_->titre()->move(placeTitre);

    courbe_ = std::make_unique<EcranCourbe>(modele_, parametres_.tauxLegal, parametres_.rejeu);
    courbe_->titre()->move(placeTitre);

    // The five panes of the one window; a screen shows only when it becomes the current one, and
    // the panel stays above them (dragged over a screen, it is still the panel that shows).
    const std::array<Ecran*, 4> ecrans{accueil_.get(), consommateur_.get(), consommation_.get(), courbe_.get()};
    for (Ecran* ecran : ecrans) {
        ecran->setParent(fenetre_->plateau());
        ecran->hide();
    }
    navigation_->setParent(fenetre_->plateau());
    navigation_->raise();

    navigation_->setEcrans(accueil_.get(), consommateur_.get(), consommation_.get(), courbe_.get());
    QObject::connect(courbe_.get(), &EcranCourbe::panneauARelever, navigation_.get(), &QWidget::raise);
    QObject::connect(navigation_.get(), &Navigation::impressionDemandee, navigation_.get(),
                     [this] { imprimeLeRapport(); });
    QObject::connect(navigation_.get(), &Navigation::deplace, navigation_.get(),
                     [this](QPoint decalage) { deplaceDisposition(decalage); });
    // Without its engine the program computes no curve: it says so once, after the activation
    // that found out, and shows no level until a computation succeeds.
    QObject::connect(&modele_, &ModeleSession::moteurEnEchec, navigation_.get(), [this](const QStringList& fichiers) {
        QTimer::singleShot(0, navigation_.get(), [this, fichiers] {
            Boites::signaleErreur(ecrans_.courant(), texteMoteurAbsent(fichiers), QStringLiteral("KOVA"));
        });
    });

    // End, and the remote's keys, from whatever holds the keys: the screen shown (which handles End
    // itself), the glass selector, or the window when nothing in it does.
    for (Ecran* ecran : ecrans)
        QObject::connect(ecran, &Fenetre::toucheRelachee, navigation_.get(), &Navigation::toucheDeTelecommande);
    QObject::connect(consommation_.get(), &EcranConsommation::toucheVerreRelachee, navigation_.get(),
                     &Navigation::toucheDeTelecommande);
    QObject::connect(fenetre_.get(), &FenetrePrincipale::toucheRelachee, &testeToucheFin);
    QObject::connect(fenetre_.get(), &FenetrePrincipale::toucheRelachee, navigation_.get(),
                     &Navigation::toucheDeTelecommande);
    // The keys of the presentation, from whatever holds the keys (ajouteRaccourci).
    soirees_ = std::make_unique<Soirees>(modele_, [this] { return static_cast<QWidget*>(ecrans_.courant()); });
    ajouteRaccourci(fenetre_.get(), QKeySequence::Save, [this] { soirees_->enregistre(); });
    ajouteRaccourci(fenetre_.get(), QKeySequence::Open, [this] { soirees_->ouvre(); });
    rideau_ = new Rideau(fenetre_.get());
    for (const QKeySequence& noir :
         {QKeySequence(Qt::Key_Period), QKeySequence(Qt::KeypadModifier | Qt::Key_Period), QKeySequence(Qt::Key_B)})
        ajouteRaccourci(fenetre_.get(), noir, [this] {
            // Blanked, the evening stands still: it comes back as it was when the display went black.
            courbe_->arreteRejeu();
            rideau_->baisse();
        });
    ajouteRaccourci(fenetre_.get(), QKeySequence(Qt::Key_F5), [this] {
        if (courbe_->enRejeu())
            return courbe_->arreteRejeu();
        ecrans_.afficheEcran(*courbe_);
        courbe_->demarreRejeu();
    });
    ajouteRaccourci(fenetre_.get(), QKeySequence(Qt::Key_Escape), [this] { courbe_->arreteRejeu(); });

    // A click on the backdrop gives the keys back to the screen shown.
    QObject::connect(fenetre_.get(), &FenetrePrincipale::fondClique, navigation_.get(), [this] {
        if (Ecran* ecran = ecrans_.courant())
            ecran->setFocus();
    });
    // Closing the window is quitting: the same question, refused when quitting is switched off.
    QObject::connect(fenetre_.get(), &FenetrePrincipale::fermetureDemandee, navigation_.get(),
                     &Navigation::demandeQuitter);

    ecrans_.afficheEcran(*accueil_);
    navigation_->move(accueil_->x() + accueil_->width(), accueil_->y());
    navigation_->show();
    fenetre_->montre();

    // A kova.ini that is there but cannot be read: said once, over the window shown.
    if (!parametres_.iniIllisible.isEmpty())
        QTimer::singleShot(0, navigation_.get(), [this] {
            Boites::signaleErreur(ecrans_.courant(), texteIniIllisible(parametres_.iniIllisible),
                                  QStringLiteral("KOVA"));
        });
}

void Programme::ouvreAuDemarrage(const QString& soiree)
{
    QTimer::singleShot(0, navigation_.get(), [this, soiree] { soirees_->ouvreFichier(soiree); });
}

void Programme::deplaceDisposition(QPoint decalage)
{
    if (!fenetre_->pleinEcran()) {
        // The window moves on the desktop by as many of its pixels.
        const QWidget* plateau = fenetre_->plateau();
        fenetre_->move(fenetre_->pos() + plateau->mapToGlobal(decalage) - plateau->mapToGlobal(QPoint(0, 0)));
        return;
    }
    for (QWidget* volet : std::initializer_list<QWidget*>{navigation_.get(), accueil_.get(), consommateur_.get(),
                                                          consommation_.get(), courbe_.get()})
        volet->move(volet->pos() + decalage);
}
