// The boxes a test hands the program in place of its own: no box is shown; each question gets the
// next answer the test gave (Non once they are used up), and every text the program said is kept.
// A test of the boxes as the program shows them lets them through (montreLesBoites).
#pragma once

#include "boites.h"
#include "interlocuteur.h"

#include <QList>
#include <QStringList>

class BoitesDeTest : public Interlocuteur {
public:
    // The next questions get these answers, in order.
    void repondra(const QList<bool>& reponses) { reponses_ = reponses; }
    // Every question, error and piece of news said since the start, or since oublie().
    QStringList textesMontres() const { return textes_; }
    void oublie()
    {
        textes_.clear();
        reponses_.clear();
    }
    // From now on the program's own boxes show, and wait for their answer.
    void montreLesBoites() { montre_ = true; }

    bool demande(QWidget* dessus, const QString& question, const QString& titre = {}) override
    {
        textes_.append(question);
        if (montre_)
            return Boites().demande(dessus, question, titre);
        return !reponses_.isEmpty() && reponses_.takeFirst();
    }
    void signaleErreur(QWidget* dessus, const QString& message, const QString& titre = {}) override
    {
        textes_.append(message);
        if (montre_)
            Boites().signaleErreur(dessus, message, titre);
    }
    void informe(QWidget* dessus, const QString& message, const QString& titre = {}) override
    {
        textes_.append(message);
        if (montre_)
            Boites().informe(dessus, message, titre);
    }

private:
    QList<bool> reponses_;
    QStringList textes_;
    bool montre_ = false;
};
