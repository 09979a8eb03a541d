#include "fenetre.h"

#include "apparence.h"

#include <QKeyEvent>

Fenetre::Fenetre(const QString& nom, QSize taille, QWidget* plateau) : QWidget(plateau), nom_(nom)
{
    setObjectName(nom);
    setWindowTitle(nom);
    setFixedSize(taille);
    setFocusPolicy(Qt::StrongFocus);
}

void Fenetre::setFondDessine(const QString& nom)
{
    fondDessine_ = nom;
    update();
}

void Fenetre::setCouleurFond(const QColor& couleur)
{
    couleurFond_ = couleur;
    update();
}

void Fenetre::paintEvent(QPaintEvent*)
{
    Peintre p(this);
    p.fillRect(rect(), couleurFond_);
    if (!fondDessine_.isEmpty())
        dessineArtwork(p, rect(), fondDessine_);
}

void Fenetre::keyReleaseEvent(QKeyEvent* evenement)
{
    if (!evenement->isAutoRepeat())
        Q_EMIT toucheRelachee(codeTouche(evenement));
}

void Fenetre::mousePressEvent(QMouseEvent* evenement) { Q_EMIT sourisAppuyee(evenement); }
void Fenetre::mouseMoveEvent(QMouseEvent* evenement) { Q_EMIT sourisDeplacee(evenement); }
void Fenetre::mouseReleaseEvent(QMouseEvent* evenement) { Q_EMIT sourisRelachee(evenement); }

int16_t codeTouche(const QKeyEvent* evenement)
{
    const int cle = evenement->key();
    switch (cle) {
    case Qt::Key_PageUp:
        return touche::pagePrecedente;
    case Qt::Key_PageDown:
        return touche::pageSuivante;
    case Qt::Key_End:
        return touche::fin;
    case Qt::Key_Home:
        return touche::debut;
    case Qt::Key_Left:
        return touche::gauche;
    case Qt::Key_Up:
        return touche::haut;
    case Qt::Key_Right:
        return touche::droite;
    case Qt::Key_Down:
        return touche::bas;
    default:
        break;
    }
    if ((cle >= Qt::Key_0 && cle <= Qt::Key_9) || (cle >= Qt::Key_A && cle <= Qt::Key_Z))
        return static_cast<int16_t>(cle);
    return 0;
}
