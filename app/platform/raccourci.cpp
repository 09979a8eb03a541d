#include "raccourci.h"

#include "boites.h"

#include <QShortcut>
#include <QWidget>

void ajouteRaccourci(QWidget* fenetre, const QKeySequence& touches, std::function<void()> action)
{
    auto* raccourci = new QShortcut(touches, fenetre);
    raccourci->setContext(Qt::WindowShortcut);
    raccourci->setAutoRepeat(false);
    QObject::connect(raccourci, &QShortcut::activated, fenetre, [action = std::move(action)] {
        if (!Boites::boiteOuverte())
            action();
    });
}
