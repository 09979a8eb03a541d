// Files written whole or not at all, and files read with a bound, through the system's own calls:
// a failure is known at the call that fails, and its reason is that call's error (errno), in the
// program's language.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>

// The calls a whole write goes through, as the C library has them: -1 and errno on failure. The
// system's by default; tests put in place calls that fail as a full disk, a failing device or a
// refused name do.
struct AppelsFichier {
    std::function<int(const char* chemin, int drapeaux, mode_t mode)> ouvre;
    std::function<ssize_t(int fd, const char* octets, size_t taille)> ecrit;
    std::function<int(int fd)> synchronise;
    std::function<int(int fd)> ferme;
    // Gives `de` the name `vers`: over a file of that name when `remplace`, else never over anything.
    std::function<int(const char* de, const char* vers, bool remplace)> renomme;

    static AppelsFichier systeme();
};

enum class SiLeFichierExiste {
    LeRemplacer, // a save: the earlier file is replaced whole, keeping its permissions (through a link, its target)
    Refuser,     // a new document: never written over anything of that name, nor through a link
};

// Writes `octets` into a new file beside `chemin`, has the device hold them (fsync), then gives that
// file the name. Whatever fails (making the file, writing, syncing, closing, naming), nothing of it
// stays behind, an earlier file of the name is as it was, and `raison` says why.
bool ecritFichierEntier(const QString& chemin, const QByteArray& octets, SiLeFichierExiste siExiste, QString& raison,
                        const AppelsFichier& appels = AppelsFichier::systeme());

// Reads the file, at most `tailleMax` bytes of it. False with the reason when it cannot be read.
bool litFichier(const QString& chemin, qsizetype tailleMax, QByteArray& octets, QString& raison);

// A system error (errno) in the program's words, such as "plus de place sur le disque", or the
// system's own words when the program has none for it.
QString raisonSysteme(int erreur);
