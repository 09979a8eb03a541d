#include "moteur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString nomBibliotheque = QStringLiteral("libcalcul.so");
constexpr auto nomFonction = "calculeAlcoolemie";
} // namespace

Moteur::Moteur(QString dossierProgramme) : dossierProgramme_(std::move(dossierProgramme)) {}

bool Moteur::lie()
{
    if (fonction_)
        return true;
    const QString dossier = dossierProgramme_.isEmpty() ? QCoreApplication::applicationDirPath() : dossierProgramme_;
    if (dossier.isEmpty())
        return false;
    const QDir programme(dossier);
    for (const QString& chemin : {programme.absoluteFilePath(nomBibliotheque),
                                  programme.absoluteFilePath(QStringLiteral("../lib/") + nomBibliotheque)}) {
        const QFileInfo fichier(chemin);
        if (!fichier.isFile())
            continue;
        bibliotheque_.setFileName(fichier.absoluteFilePath());
        if (!bibliotheque_.load())
            continue;
        fonction_ = reinterpret_cast<Fonction>(bibliotheque_.resolve(nomFonction));
        if (fonction_)
            return true;
        bibliotheque_.unload();
    }
    return false;
}

bool Moteur::calcule(const Session& session, int16_t consommateur, CourbeAlcool& sortie)
{
    if (!lie())
        return false;
    const EntreesMoteur& e = session.entreesMoteur[consommateur];
    fonction_(session.age[consommateur], session.poids[consommateur], session.taille[consommateur],
              session.sexe[consommateur], session.listeConsos[consommateur].nbConsos, e.heures.data(), e.natures.data(),
              e.doses.data(), sortie.data());
    return true;
}
