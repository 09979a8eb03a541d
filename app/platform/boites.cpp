#include "boites.h"

#include "apparence.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
// An empty title would show the program's name instead.
QString titreVide() { return QStringLiteral(" "); }
// Readable from the back of the room.
QFont policeDesBoites() { return police(QStringLiteral("MS Sans Serif"), 12); }
} // namespace

QList<bool> Boites::reponses_;
QStringList Boites::textes_;
bool Boites::simule_ = false;

bool Boites::demande(QWidget* parent, const QString& question, const QString& titre)
{
    if (simule_) {
        textes_.append(question);
        return !reponses_.isEmpty() && reponses_.takeFirst();
    }
    QMessageBox boite(QMessageBox::Question, titre.isEmpty() ? titreVide() : titre, question,
                      QMessageBox::Yes | QMessageBox::No, parent);
    boite.setFont(policeDesBoites());
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    boite.setDefaultButton(QMessageBox::Yes);
    return boite.exec() == QMessageBox::Yes;
}

void Boites::signaleErreur(QWidget* parent, const QString& message, const QString& titre)
{
    if (simule_) {
        textes_.append(message);
        return;
    }
    QMessageBox boite(QMessageBox::Critical, titre.isEmpty() ? titreVide() : titre, message, QMessageBox::Ok, parent);
    boite.setFont(policeDesBoites());
    boite.exec();
}

void Boites::repondra(const QList<bool>& reponses)
{
    simule_ = true;
    reponses_ = reponses;
}

QStringList Boites::textesMontres() { return textes_; }

void Boites::remetAZero()
{
    simule_ = false;
    reponses_.clear();
    textes_.clear();
}
