#include "evenements.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Counts every event the application delivers while it lives.
class Compteur : public QObject {
public:
    Compteur() { QCoreApplication::instance()->installEventFilter(this); }
    ~Compteur() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++evenements;
        return false;
    }
    int evenements = 0;
};

} // namespace

bool jusquAuRepos()
{
    Compteur compteur;
    // A pass delivers only what was posted before it began, so a chain of N posted events takes
    // N passes; a program that posts for ever is not at rest.
    for (int passe = 0; passe < 100; ++passe) {
        compteur.evenements = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (compteur.evenements == 0)
            return true;
    }
    return false;
}
