#include "rideau.h"

#include "raccourci.h"
#include "sortie.h"
#include "temoin.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

Rideau::Rideau(QWidget* fenetre) : QWidget(fenetre, Qt::Popup | Qt::FramelessWindowHint), fenetre_(fenetre)
{
    setObjectName(QStringLiteral("rideau"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    for (const QKeySequence& noir :
         {QKeySequence(Qt::Key_Period), QKeySequence(Qt::KeypadModifier | Qt::Key_Period), QKeySequence(Qt::Key_B)})
        ajouteRaccourci(fenetre, noir, [this] { baisse(); });
}

void Rideau::baisse()
{
    if (isVisible())
        return;
    touches_.clear();
    boutonAppuye_ = false;
    QScreen* ecran = fenetre_->screen();
    setGeometry(ecran ? ecran->geometry() : fenetre_->geometry());
    show();
    raise();
    activateWindow();
    setFocus();
    temoigne(QStringLiteral("rideau baisse"));
    Q_EMIT descendu();
}

void Rideau::leve()
{
    if (!isVisible())
        return;
    hide();
    fenetre_->activateWindow();
    temoigne(QStringLiteral("rideau leve"));
}

void Rideau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void Rideau::keyPressEvent(QKeyEvent* evenement)
{
    if (!evenement->isAutoRepeat())
        touches_.insert(evenement->key());
}

void Rideau::keyReleaseEvent(QKeyEvent* evenement)
{
    if (evenement->isAutoRepeat() || !touches_.contains(evenement->key()))
        return;
    if (evenement->key() == Qt::Key_End)
        quitteProgramme();
    else
        leve();
}

void Rideau::mousePressEvent(QMouseEvent*) { boutonAppuye_ = true; }

void Rideau::mouseReleaseEvent(QMouseEvent*)
{
    if (boutonAppuye_)
        leve();
}

void Rideau::mouseDoubleClickEvent(QMouseEvent*) { boutonAppuye_ = true; }
void Rideau::wheelEvent(QWheelEvent*) {}
