/*
 * Builds the glass selector and keeps its picture, liquid and volume label in step with verre_.
 * The host first hands over the glasses with setVerres, then picks one with setIndexVerre, which
 * copies that glass's liquid column and volumes and resets the volume; setContenance changes only
 * the volume. The minus and plus buttons step the volume by 1 cl between contenanceMin and the
 * glass's maximum. A press steps at once and starts Timer1, whose ticks repeat the stored
 * direction until release. afficheVerreCourant redraws after each change, and key releases go out
 * as KeyUp.
 */
#include "selecteurverre.h"

#include "apparence.h"
#include "fenetre.h"

#include <QKeyEvent>

#include <cmath>

namespace {

// The layout of the glass selector: name and place (x, y, width, height).
namespace disposition {
constexpr QSize taille{121, 187};
constexpr QRect Shape2{0, 0, 121, 187};
constexpr QRect Image4{22, 148, 77, 34};
constexpr QRect Image3{66, 108, 34, 34};
constexpr QRect Image2{22, 108, 34, 34};
constexpr QRect Label1{34, 4, 53, 17};
constexpr QRect Image1{0, 0, 120, 100};
constexpr int gaucheLiquide = 8;
constexpr int largeurLiquide = 109;
} // namespace disposition

constexpr int16_t versLeBas = -1;
constexpr int16_t versLeHaut = 0;

} // namespace

UserControl1::UserControl1(QWidget* parent) : QWidget(parent)
{
    resize(disposition::taille);
    // Click focus lets the selector receive the key releases that keyReleaseEvent passes on, once
    // it has been clicked.
    setFocusPolicy(Qt::ClickFocus);

    // Made from the bottom of the stack up: the liquid shows through the glass picture.
    Shape1 = new Forme(this, Forme::Rectangle);
    Shape1->setObjectName(nomDePartie(QStringLiteral("Shape1")));
    Shape1->setBordure(QColor(0xC0, 0x40, 0x00), 1);
    Shape1->setRemplissage(QColor(0xB4, 0x28, 0x46));
    // Hidden until a glass with a maximum volume is shown.
    Shape1->hide();
    Image1 = new Image(this);
    Image1->setObjectName(nomDePartie(QStringLiteral("Image1")));
    Image1->setGeometry(disposition::Image1);
    Label1 = Etiquette::cree(this, disposition::Label1, police(QStringLiteral("Trebuchet MS"), 9.75, true), "#C0C000");
    Label1->setObjectName(nomDePartie(QStringLiteral("Label1")));
    const auto bouton = [this](const QRect& place, const QString& nom, const QString& dessin) {
        Image* i = Image::cree(this, place, dessin, true);
        i->setObjectName(nomDePartie(nom));
        return i;
    };
    Image* Image2 = bouton(disposition::Image2, QStringLiteral("Image2"), QStringLiteral("moins34"));
    Image* Image3 = bouton(disposition::Image3, QStringLiteral("Image3"), QStringLiteral("plus34"));
    Image* Image4 = bouton(disposition::Image4, QStringLiteral("Image4"), QStringLiteral("ok"));
    // Made last, so the yellow border stays above every other part.
    auto* Shape2 = new Forme(this, Forme::Rectangle);
    Shape2->setObjectName(nomDePartie(QStringLiteral("Shape2")));
    Shape2->setGeometry(disposition::Shape2);
    Shape2->setBordure(QColor(0xFF, 0xFF, 0x00), 1);

    // Held down, a button steps at once, 300 + 100 ms later, then every 100 ms.
    Timer1 = new MinuterieRepetee(300, 100, this);
    Timer1->setObjectName(nomDePartie(QStringLiteral("Timer1")));
    // Each tick repeats the direction set by the last press.
    connect(Timer1, &MinuterieRepetee::pas, this, [this] { pas(direction_); });
    connect(Image2, &Image::appui, this, [this] { appui(versLeBas); });
    connect(Image3, &Image::appui, this, [this] { appui(versLeHaut); });
    connect(Image2, &Image::relache, Timer1, &MinuterieRepetee::arrete);
    connect(Image3, &Image::relache, Timer1, &MinuterieRepetee::arrete);
    // A double click steps once, without starting the repeat.
    connect(Image2, &Image::doubleClic, this, [this] { pas(versLeBas); });
    connect(Image3, &Image::doubleClic, this, [this] { pas(versLeHaut); });
    connect(Image4, &Image::clic, this, &UserControl1::valideVerre);
}

// The number is kept even before setVerres, but then nothing is shown and the volumes stay as they
// were. With six glasses, index 7 takes an empty DessinVerre: its maximum is 0, so the liquid
// hides and the label reads 0cl.
void UserControl1::setIndexVerre(int16_t index)
{
    verre_.index = index;
    if (verres_.isEmpty())
        return;
    // A number outside the glasses shows an empty place, holding nothing.
    const DessinVerre dessin = index >= 1 && index <= verres_.size() ? verres_[index - 1] : DessinVerre{};
    Image1->setImage(dessin.image);
    nomVerre_ = dessin.nom;
    Image1->setToolTip(nomVerre_);
    hautLiquide_ = dessin.hautLiquide;
    hauteurLiquide_ = dessin.hauteurLiquide;
    verre_.contenanceMax = dessin.contenanceMax;
    verre_.contenance = dessin.contenanceParDefaut;
    afficheVerreCourant();
}

void UserControl1::setContenance(int32_t contenance)
{
    verre_.contenance = contenance;
    afficheVerreCourant();
}

// The liquid's bottom stays at the bottom of the column; its surface rises with the volume.
void UserControl1::afficheVerreCourant()
{
    if (verre_.contenanceMax > 0) {
        // Example: column top 4, height 43, half the maximum volume gives hauteur 21.5 and haut
        // 25.5, so y0 is 26 and y1 is 47, a 21 px liquid. Rounding both edges from the same values
        // keeps the bottom at 47 for every volume.
        const double hauteur = static_cast<double>(hauteurLiquide_) * verre_.contenance / verre_.contenanceMax;
        const double haut = hautLiquide_ + hauteurLiquide_ - hauteur;
        const auto y0 = static_cast<int>(std::lround(haut));
        const auto y1 = static_cast<int>(std::lround(haut + hauteur));
        Shape1->setGeometry(disposition::gaucheLiquide, y0, disposition::largeurLiquide, y1 - y0);
        // Zero volume gives y1 == y0, so no liquid is shown.
        Shape1->setVisible(y1 > y0);
    } else {
        Shape1->hide(); // no glass yet, or a glass without volumes
    }
    Label1->setTexte(QString::number(verre_.contenance) + QStringLiteral("cl"));
}

bool UserControl1::pas(int16_t sens)
{
    // At either bound the volume stays and false comes back; otherwise each step is 1 cl.
    if (sens == versLeBas ? verre_.contenance <= verre_.contenanceMin : verre_.contenance >= verre_.contenanceMax)
        return false;
    verre_.contenance += sens == versLeBas ? -1 : 1;
    afficheVerreCourant();
    return true;
}

void UserControl1::appui(int16_t sens)
{
    // A press at the bound neither steps nor starts the repeat. Later ticks that reach the bound
    // change nothing, since pas refuses them.
    if (sens == versLeBas ? verre_.contenance <= verre_.contenanceMin : verre_.contenance >= verre_.contenanceMax)
        return;
    direction_ = sens;
    pas(sens);
    Timer1->start();
}

// White under the glass picture, so any transparent part of it shows white.
void UserControl1::paintEvent(QPaintEvent*) { Peintre(this).fillRect(rect(), Qt::white); }

// Example of the modifier bits: Shift and Ctrl held give 0x06000000, which the shift by 25 turns
// into 3.
void UserControl1::keyReleaseEvent(QKeyEvent* evenement)
{
    if (evenement->isAutoRepeat())
        return; // a key held down is released once
    // Shift, Ctrl and Alt as bits 1, 2 and 4.
    Q_EMIT KeyUp(codeTouche(evenement), static_cast<int16_t>((evenement->modifiers().toInt() >> 25) & 7));
}
