#include "soirees.h"

#include "boites.h"
#include "fenetreprincipale.h"
#include "soiree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>

namespace {
const QString suffixe = QStringLiteral("kova");

// The file a box speaks of, on a line of its own under the reason.
QString nomme(const QString& chemin)
{
    return QCoreApplication::translate("Soirees", "\n\nFichier : %1")
        .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath()));
}
} // namespace

Soirees::Soirees(Session& session, std::function<QWidget*()> dessus, std::function<void()> remplacee)
    : session_(session), dessus_(std::move(dessus)), remplacee_(std::move(remplacee)),
      demande_(demandeFichierParDialogue)
{
}

QString Soirees::dossier() const
{
    if (!dernierDossier_.isEmpty() && QFileInfo(dernierDossier_).isDir())
        return dernierDossier_;
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void Soirees::enregistre()
{
    QString chemin = demande_(dessus_(), Dialogue::Enregistrer, dossier());
    if (chemin.isEmpty())
        return;
    if (QFileInfo(chemin).suffix().compare(suffixe, Qt::CaseInsensitive) != 0)
        chemin += QLatin1Char('.') + suffixe;
    QString raison;
    if (!enregistreSoiree(session_, chemin, raison)) {
        Boites::signaleErreur(dessus_(),
                              QCoreApplication::translate("Soirees", "Erreur d'enregistrement : %1").arg(raison) +
                                  nomme(chemin),
                              QStringLiteral("KOVA"));
        return;
    }
    dernierDossier_ = QFileInfo(chemin).absolutePath();
}

void Soirees::ouvre()
{
    const QString chemin = demande_(dessus_(), Dialogue::Ouvrir, dossier());
    if (!chemin.isEmpty())
        ouvreFichier(chemin);
}

bool Soirees::ouvreFichier(const QString& chemin)
{
    // Read into a copy first: the evening in progress changes only once the whole file is good.
    Session lue = session_;
    QString probleme;
    if (!ouvreSoiree(chemin, lue, probleme)) {
        Boites::signaleErreur(
            dessus_(),
            QCoreApplication::translate("Soirees", "Impossible d'ouvrir la soirée : %1").arg(probleme) + nomme(chemin),
            QStringLiteral("KOVA"));
        return false;
    }
    const bool enCours = session_.listeConsos[0].nbConsos > 0 || session_.listeConsos[1].nbConsos > 0;
    if (enCours && !Boites::demande(dessus_(), QCoreApplication::translate("Soirees", "Remplacer la soirée en cours ?"),
                                    QStringLiteral("KOVA")))
        return false;
    session_ = lue;
    dernierDossier_ = QFileInfo(chemin).absolutePath();
    remplacee_();
    return true;
}

QString demandeFichierParDialogue(QWidget* dessus, Soirees::Dialogue dialogue, const QString& dossier)
{
    const bool enregistrer = dialogue == Soirees::Dialogue::Enregistrer;
    QFileDialog boite(fenetreDuBureau(dessus),
                      enregistrer ? QCoreApplication::translate("Soirees", "Enregistrer la soirée")
                                  : QCoreApplication::translate("Soirees", "Ouvrir une soirée"),
                      dossier, QCoreApplication::translate("Soirees", "Soirées KOVA (*.kova)"));
    boite.setObjectName(QStringLiteral("dialogueSoiree"));
    boite.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    boite.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    boite.setDefaultSuffix(suffixe);
    // Qt's own dialog, the same on every desktop, and in the program's language with Qt's translations.
    boite.setOption(QFileDialog::DontUseNativeDialog);
    // Whole on the screen it stands on, with a window manager's frame around it: at its natural
    // size where it fits, never below what its content needs unless the screen itself is smaller.
    if (const QScreen* ecran = boite.parentWidget() ? boite.parentWidget()->screen() : boite.screen()) {
        constexpr QSize cadreDuGestionnaire(8, 32);
        const QSize libre = ecran->availableGeometry().size() - cadreDuGestionnaire;
        boite.resize(boite.sizeHint().expandedTo(boite.minimumSizeHint()).boundedTo(libre));
    }
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().constFirst();
}
