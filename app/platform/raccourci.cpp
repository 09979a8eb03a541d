#include "raccourci.h"

#include "boites.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

// While a question box waits, every key is its own (Escape is its Non): a shortcut of the window
// would take the key before the box hears it, so the shortcuts give way, as a widget that wants
// a key for itself overrides them.
class CedeAuxBoites : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::ShortcutOverride || !Boites::boiteOuverte())
            return false;
        evenement->accept();
        return true;
    }
};

void cedeAuxBoites()
{
    static QPointer<QObject> filtre;
    if (filtre || !QCoreApplication::instance())
        return;
    filtre = new CedeAuxBoites(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtre);
}

} // namespace

void ajouteRaccourci(QWidget* fenetre, const QKeySequence& touches, std::function<void()> action)
{
    cedeAuxBoites();
    auto* raccourci = new QShortcut(touches, fenetre);
    raccourci->setContext(Qt::WindowShortcut);
    raccourci->setAutoRepeat(false);
    QObject::connect(raccourci, &QShortcut::activated, fenetre, [action = std::move(action)] {
        if (!Boites::boiteOuverte())
            action();
    });
}
