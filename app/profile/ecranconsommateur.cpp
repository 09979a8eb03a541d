#include "ecranconsommateur.h"

#include "apparence.h"

#include <QCoreApplication>

namespace {

// The layout of the profile screen: name and place (x, y, width, height).
// The four captions (Image1, 4, 7, 8) take the room left of the buttons, 120 wide, so that a
// language's four words stand at one size, the longest one ("Geschlecht") included.
namespace disposition {
constexpr QRect titre{50, 90, 285, 40};
constexpr QRect Image1{53, 291, 120, 36};
constexpr QRect Imagefemme{190, 274, 56, 56};
constexpr QRect Imagehomme{274, 274, 56, 56};
constexpr QRect LabelSexe{395, 286, 201, 40};
constexpr QRect Image4{53, 376, 120, 40};
constexpr QRect ImageAgeMoins{190, 363, 56, 56};
constexpr QRect ImageAgePlus{274, 364, 56, 56};
constexpr QRect LabelAge{395, 380, 121, 29};
constexpr QRect Image7{53, 468, 120, 36};
constexpr QRect ImagePoidsMoins{190, 455, 56, 56};
constexpr QRect ImagepoidsPlus{273, 455, 56, 56};
constexpr QRect LabelPoids{395, 468, 121, 29};
constexpr QRect Image8{53, 564, 120, 36};
constexpr QRect ImageTailleMoins{190, 547, 56, 56};
constexpr QRect ImageTaillePlus{273, 547, 56, 56};
constexpr QRect LabelTaille{395, 560, 121, 29};
} // namespace disposition

// Action codes of the press-and-hold repeat.
constexpr int16_t codePoidsPlus = 3;
constexpr int16_t codePoidsMoins = 4;
constexpr int16_t codeAgePlus = 5;
constexpr int16_t codeAgeMoins = 6;
constexpr int16_t codeTaillePlus = 7;
constexpr int16_t codeTailleMoins = 8;

QString masculin() { return QCoreApplication::translate("EcranConsommateur", "MASCULIN"); }
QString feminin() { return QCoreApplication::translate("EcranConsommateur", "FEMININ"); }

} // namespace

EcranConsommateur::EcranConsommateur(ModeleSession& modele, Repetition& repetition, QWidget* plateau)
    : Ecran(QStringLiteral("consommateur"), QStringLiteral("titre_consommateur"), disposition::titre, plateau),
      modele_(modele)
{
    const auto image = [this](const QRect& place, const char* nom, const char* dessin, bool cliquable) {
        Image* i = Image::cree(this, place, QLatin1String(dessin), cliquable);
        i->setObjectName(QLatin1String(nom));
        return i;
    };
    const auto label = [this](const QRect& place, const char* nom, const QString& texte) {
        Etiquette* l = Etiquette::cree(this, place, police(QStringLiteral("Trebuchet MS"), 21.75, true), "#FFFFFF",
                                       Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QLatin1String(nom));
        // A value longer in another language ("120 JAHRE") takes the room up to the sex's right edge.
        l->setLargeurMax(disposition::LabelSexe.right() + 1 - place.x());
        l->setTexte(texte);
        return l;
    };

    Image1 = image(disposition::Image1, "Image1", "legende_sexe", false);
    Imagefemme = image(disposition::Imagefemme, "Imagefemme", "femme", true);
    Imagehomme = image(disposition::Imagehomme, "Imagehomme", "homme", true);
    LabelSexe = label(disposition::LabelSexe, "LabelSexe", masculin());
    Image4 = image(disposition::Image4, "Image4", "legende_age", false);
    ImageAgeMoins = image(disposition::ImageAgeMoins, "ImageAgeMoins", "moins", true);
    ImageAgePlus = image(disposition::ImageAgePlus, "ImageAgePlus", "plus", true);
    LabelAge = label(disposition::LabelAge, "LabelAge", QString());
    Image7 = image(disposition::Image7, "Image7", "legende_poids", false);
    ImagePoidsMoins = image(disposition::ImagePoidsMoins, "ImagePoidsMoins", "moins", true);
    ImagepoidsPlus = image(disposition::ImagepoidsPlus, "ImagepoidsPlus", "plus", true);
    LabelPoids = label(disposition::LabelPoids, "LabelPoids", QString());
    Image8 = image(disposition::Image8, "Image8", "legende_taille", false);
    ImageTailleMoins = image(disposition::ImageTailleMoins, "ImageTailleMoins", "moins", true);
    ImageTaillePlus = image(disposition::ImageTaillePlus, "ImageTaillePlus", "plus", true);
    LabelTaille = label(disposition::LabelTaille, "LabelTaille", QString());

    // The values, shown by redessine(): capitals, as the screen's labels write them.
    //: an age in years, on the profile screen
    age_ = {LabelAge, &Session::age, &ModeleSession::setAge, QT_TR_NOOP("%1 ANS")};
    //: a weight in kilograms, on the profile screen
    poids_ = {LabelPoids, &Session::poids, &ModeleSession::setPoids, QT_TR_NOOP("%1 KG")};
    //: a height in centimetres, on the profile screen
    taille_ = {LabelTaille, &Session::taille, &ModeleSession::setTaille, QT_TR_NOOP("%1 CM")};

    connect(Imagefemme, &Image::relache, this, [this] { modele_.setSexe(modele_.courant(), sexeFemme); });
    connect(Imagehomme, &Image::relache, this, [this] { modele_.setSexe(modele_.courant(), sexeHomme); });

    // A step at a bound changes nothing, and the repeat goes on until the release.
    const auto toujours = [] { return true; };
    const QList<std::tuple<int16_t, Image*, const Ligne*, int16_t>> pas{
        {codePoidsPlus, ImagepoidsPlus, &poids_, +1},    {codePoidsMoins, ImagePoidsMoins, &poids_, -1},
        {codeAgePlus, ImageAgePlus, &age_, +1},          {codeAgeMoins, ImageAgeMoins, &age_, -1},
        {codeTaillePlus, ImageTaillePlus, &taille_, +1}, {codeTailleMoins, ImageTailleMoins, &taille_, -1}};
    for (const auto& [code, bouton, ligne, sens] : pas) {
        repetition.enregistre(code, toujours, [this, ligne, sens] { this->pas(*ligne, sens); });
        repetition.branche(bouton, code);
    }
    suit(modele_, ModeleSession::Profil | ModeleSession::Courant | ModeleSession::Soiree);
}

void EcranConsommateur::redessine()
{
    const int16_t k = modele_.courant();
    LabelSexe->setTexte(modele_.session().sexe[k] == sexeHomme ? masculin() : feminin());
    for (const Ligne* ligne : {&age_, &poids_, &taille_})
        montre(*ligne);
}

void EcranConsommateur::montre(const Ligne& ligne)
{
    ligne.label->setTexte(tr(ligne.texte).arg((modele_.session().*ligne.valeurs)[modele_.courant()]));
}

void EcranConsommateur::pas(const Ligne& ligne, int16_t sens)
{
    const int16_t k = modele_.courant();
    (modele_.*ligne.change)(k, (modele_.session().*ligne.valeurs)[k] + sens);
}
