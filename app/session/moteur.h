// The binding of the engine library, made at the first computation. The library is looked
// for by absolute path beside the program, then in ../lib (the installed layout); never in
// the current directory or the system's search path. A file that is not a whole ELF library
// (an interrupted copy), or one that needs a symbol nothing defines, counts as missing: the
// first would crash at the first call, the second end the program there. An engine that gives
// a level that is not a finite number is failing just the same.
#pragma once

#include "session.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <functional>

class Moteur {
public:
    using Signature = void(int32_t, int32_t, int32_t, int32_t, int32_t, const int32_t*, const int32_t*, const double*,
                           double*);
    // The library's function, or any stand-in a test gives, state and all.
    using Fonction = std::function<Signature>;

    // Looks beside the running program (QCoreApplication::applicationDirPath()).
    Moteur() = default;
    // Looks beside a program that lives in `dossierProgramme`.
    explicit Moteur(QString dossierProgramme);
    // Already bound, to this function: for tests that want curves of their own.
    explicit Moteur(Fonction fonction) : fonction_(std::move(fonction)) {}

    // Computes the curve of `consommateur` from his profile, his count and his engine inputs
    // into `sortie`. False, with `sortie` untouched, when the library or its function is
    // missing or unusable, or when a level comes out that is not a finite number (the library
    // is then let go); the next call tries again.
    bool calcule(const Session& session, int16_t consommateur, CourbeAlcool& sortie);
    bool estLie() const { return static_cast<bool>(fonction_); }

    // Called once, at the first computation that fails, with the library files concerned: the
    // places looked at, in the order looked at, when none could be bound; the bound file when
    // its levels were not finite.
    void setSurEchec(std::function<void(const QStringList& fichiers)> surEchec) { surEchec_ = std::move(surEchec); }

private:
    bool lie();
    void delie();
    void echoue(const QStringList& fichiers);
    QString dossier() const;
    QStringList emplacements() const;

    QString dossierProgramme_;
    QLibrary bibliotheque_;
    Fonction fonction_;
    std::function<void(const QStringList&)> surEchec_;
    bool echecSignale_ = false;
};
