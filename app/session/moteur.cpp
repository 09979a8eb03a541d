#include "moteur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <elf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
const QString nomBibliotheque = QStringLiteral("libcalcul.so");
constexpr auto nomFonction = "calculeAlcoolemie";

// The loader maps every loadable segment from the file: one that reaches past the end of a
// file cut short is a crash at the first touch, not an error. A library of this program's own
// kind whose program headers and loadable segments lie inside the file is whole enough to load.
bool bibliothequeEntiere(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const quint64 taille = static_cast<quint64>(fichier.size());
    Elf64_Ehdr entete{};
    if (fichier.read(reinterpret_cast<char*>(&entete), sizeof entete) != sizeof entete)
        return false;
    if (std::memcmp(entete.e_ident, ELFMAG, SELFMAG) != 0 || entete.e_ident[EI_CLASS] != ELFCLASS64 ||
        entete.e_ident[EI_DATA] != ELFDATA2LSB || entete.e_type != ET_DYN || entete.e_phentsize != sizeof(Elf64_Phdr))
        return false;
    const quint64 finTable = entete.e_phoff + quint64{entete.e_phnum} * sizeof(Elf64_Phdr);
    if (entete.e_phnum == 0 || entete.e_phoff > taille || finTable > taille || !fichier.seek(entete.e_phoff))
        return false;
    for (int i = 0; i < entete.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (fichier.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment)
            return false;
        if (segment.p_type == PT_LOAD && (segment.p_offset > taille || segment.p_filesz > taille - segment.p_offset))
            return false;
    }
    return true;
}
} // namespace

Moteur::Moteur(QString dossierProgramme) : dossierProgramme_(std::move(dossierProgramme)) {}

QString Moteur::dossier() const
{
    return dossierProgramme_.isEmpty() ? QCoreApplication::applicationDirPath() : dossierProgramme_;
}

QStringList Moteur::emplacements() const
{
    const QDir programme(dossier());
    return {QDir::cleanPath(programme.absoluteFilePath(nomBibliotheque)),
            QDir::cleanPath(programme.absoluteFilePath(QStringLiteral("../lib/") + nomBibliotheque))};
}

bool Moteur::lie()
{
    if (fonction_)
        return true;
    if (dossier().isEmpty())
        return false;
    for (const QString& chemin : emplacements()) {
        if (!QFileInfo(chemin).isFile() || !bibliothequeEntiere(chemin))
            continue;
        bibliotheque_.setFileName(chemin);
        // Every symbol now: bound lazily, one that nothing defines would end the program at the
        // first call that needs it, in the middle of a session.
        bibliotheque_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!bibliotheque_.load())
            continue;
        if (auto* fonction = reinterpret_cast<Signature*>(bibliotheque_.resolve(nomFonction)))
            fonction_ = fonction;
        if (fonction_)
            return true;
        bibliotheque_.unload();
    }
    return false;
}

// Lets the library go, so that it is looked for and judged again at the next call; a function
// given at construction (tests) stays.
void Moteur::delie()
{
    if (!bibliotheque_.isLoaded())
        return;
    fonction_ = nullptr;
    bibliotheque_.unload();
}

void Moteur::echoue(const QStringList& fichiers)
{
    if (surEchec_ && !echecSignale_) {
        echecSignale_ = true;
        surEchec_(fichiers);
    }
}

bool Moteur::calcule(const Session& session, int16_t consommateur, CourbeAlcool& sortie)
{
    if (!lie()) {
        echoue(emplacements());
        return false;
    }
    // Derived here, from the table as it stands: no caller has a step to remember.
    const EntreesMoteur e = entreesMoteur(session.listeConsos[consommateur]);
    CourbeAlcool courbe;
    fonction_(session.age[consommateur], session.poids[consommateur], session.taille[consommateur],
              session.sexe[consommateur], session.listeConsos[consommateur].nbConsos, e.heures.data(), e.natures.data(),
              e.doses.data(), courbe.data());
    // A level that is no number would be drawn as nothing, its labels piled up: the engine is failing.
    if (!std::all_of(courbe.cbegin(), courbe.cend(), [](double x) { return std::isfinite(x); })) {
        const QString fichier = bibliotheque_.fileName();
        delie();
        echoue({fichier});
        return false;
    }
    sortie = courbe;
    return true;
}
