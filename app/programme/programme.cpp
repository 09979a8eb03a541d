#include "programme.h"

#include "apparence.h"
#include "imprimante.h"
#include "rapport.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

inline void initialiseRessources() { Q_INIT_RESOURCE(resources); }

namespace {
constexpr QPoint placeTitre(50, 90);
constexpr QPoint placeTitreKOVA(400, 90);
} // namespace

void prepareApplication()
{
    initialiseRessources();
    installePolices();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kova/icone.svg")));
    auto* traduction = new QTranslator(qApp);
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduction);
}

Programme::Programme(const QString& dossierCourant, FabriqueImprimante imprimante)
    : fabriqueImprimante_(imprimante ? std::move(imprimante) : [] { return std::make_unique<ImprimanteQt>(); })
{
    parametres_.version = versionDuProgramme();
    parametres_.titre = titreParDefaut();
    parametres_.web = webParDefaut();

    accueil_ = std::make_unique<Accueil>();
    accueil_->LabelCopyright->setTexte(mentionLegale());

    lireParametres(parametres_, dossierCourant);

    donneProfilParDefaut(session_, 0);
    donneProfilParDefaut(session_, 1);
    session_.consommateurCourant = 0;

    navigation_ = std::make_unique<Navigation>(session_, parametres_, ecrans_);
    navigation_->show();
    navigation_->raise();

    accueil_->move(0, 0);
    accueil_->labelTitre()->move(placeTitre);
    accueil_->ImageTitreKOVA->move(placeTitreKOVA);

    consommateur_ = std::make_unique<EcranConsommateur>(session_, navigation_->repetition());
    consommateur_->titre()->move(placeTitre);

    consommation_ =
        std::make_unique<EcranConsommation>(session_, moteur_, parametres_.tauxLegal, navigation_->repetition());
    consommation_->Titre()->move(placeTitre);

    courbe_ = std::make_unique<EcranCourbe>(session_, moteur_, parametres_.tauxLegal);
    courbe_->titre()->move(placeTitre);

    navigation_->setEcrans(accueil_.get(), consommateur_.get(), consommation_.get(), courbe_.get());
    QObject::connect(navigation_.get(), &Navigation::selectionAEffacer, consommation_.get(),
                     &EcranConsommation::effaceSelection);
    QObject::connect(navigation_.get(), &Navigation::listeConsosAAfficher, consommation_.get(),
                     &EcranConsommation::afficheListeConsos);
    // The glass selector keeps the panel above the screen when it takes the focus.
    QObject::connect(consommation_->ctlVerre, &UserControl1::focusRecu, navigation_.get(), &QWidget::raise);
    QObject::connect(courbe_.get(), &EcranCourbe::panneauARelever, navigation_.get(), &QWidget::raise);
    QObject::connect(navigation_.get(), &Navigation::impressionDemandee, navigation_.get(), [this] {
        const auto imprimante = fabriqueImprimante_();
        imprime(*imprimante, session_, parametres_, navigation_.get());
    });
    // A screen hands the focus on to the panel, so that keys reach the panel; the curve screen
    // keeps it, for its arrow keys.
    for (Fenetre* ecran : {static_cast<Fenetre*>(accueil_.get()), static_cast<Fenetre*>(consommateur_.get()),
                           static_cast<Fenetre*>(consommation_.get())}) {
        QObject::connect(ecran, &Fenetre::focusRecu, navigation_.get(), [this] { navigation_->activateWindow(); });
    }

    ecrans_.afficheEcran(*accueil_);
    navigation_->move(accueil_->x() + accueil_->width(), accueil_->y());
    navigation_->update();
}
