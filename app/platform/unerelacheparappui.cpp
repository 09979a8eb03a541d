#include "unerelacheparappui.h"

#include <QKeyEvent>

bool UneRelacheParAppui::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress && evenement->type() != QEvent::KeyRelease)
        return QObject::eventFilter(objet, evenement);
    const auto* cle = static_cast<const QKeyEvent*>(evenement);
    Touche& touche = touches_[cle->key()];
    const quint64 instant = cle->timestamp();
    if (evenement->type() == QEvent::KeyPress) {
        const bool repetition = cle->isAutoRepeat() || (instant != 0 && instant == touche.derniereRelache);
        if (!repetition)
            touche.relachee = false;
        return false; // presses pass as they come: a held arrow may repeat
    }
    touche.derniereRelache = instant;
    if (cle->isAutoRepeat())
        return false; // marked: whoever takes it leaves it
    if (touche.relachee)
        return true; // a repeat Qt did not tell
    touche.relachee = true;
    return false;
}
