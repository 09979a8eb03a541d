#include "fichierentier.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

int renommeParLeSysteme(const char* de, const char* vers, bool remplace)
{
    if (remplace)
        return ::rename(de, vers);
    if (::renameat2(AT_FDCWD, de, AT_FDCWD, vers, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system that cannot refuse by itself: a second name, refused when taken, then the
    // passing one dropped.
    if (::link(de, vers) != 0)
        return -1;
    ::unlink(de);
    return 0;
}

// Over a link, the file it leads to, as far as links lead (even to a name nothing holds yet): a save
// keeps the link. False after as many links as the system itself follows.
bool auBoutDesLiens(QString& chemin)
{
    for (int i = 0; i < 40; ++i) {
        const QFileInfo info(chemin);
        if (!info.isSymLink())
            return true;
        chemin = info.symLinkTarget();
    }
    return false;
}

// A passing name beside the file, hidden, short whatever the file's name, and new each time.
QByteArray nomDePassage(const QString& dossier)
{
    return QFile::encodeName(
        dossier +
        QStringLiteral("/.kova-%1.en-cours").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

} // namespace

AppelsFichier AppelsFichier::systeme()
{
    return {
        [](const char* chemin, int drapeaux, mode_t mode) { return ::open(chemin, drapeaux, mode); },
        [](int fd, const char* octets, size_t taille) { return ::write(fd, octets, taille); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        renommeParLeSysteme,
    };
}

bool ecritFichierEntier(const QString& chemin, const QByteArray& octets, SiLeFichierExiste siExiste, QString& raison,
                        const AppelsFichier& appels)
{
    QString cible = chemin;
    const bool remplace = siExiste == SiLeFichierExiste::LeRemplacer;
    std::optional<mode_t> modeExistant; // a new file's: as the user's mask allows, as for any document
    if (remplace) {
        if (!auBoutDesLiens(cible)) {
            raison = raisonSysteme(ELOOP);
            return false;
        }
        struct stat etat {};
        if (::stat(QFile::encodeName(cible).constData(), &etat) == 0 && S_ISREG(etat.st_mode))
            modeExistant = etat.st_mode & 07777;
    }
    const QString dossier = QFileInfo(cible).absolutePath();

    QByteArray passage;
    int fd = -1;
    // Private until it has the earlier file's mode; never through anything already there.
    for (int essai = 0; fd < 0 && essai < 100; ++essai) {
        passage = nomDePassage(dossier);
        fd = appels.ouvre(passage.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          modeExistant ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int erreur = errno;
        // A folder that is there yet takes no file: a pseudo-file system such as /proc.
        raison = erreur == ENOENT && QFileInfo(dossier).isDir()
                     ? QCoreApplication::translate("FichierEntier", "ce dossier ne peut pas recevoir de fichier")
                     : raisonSysteme(erreur);
        return false;
    }
    const auto echoue = [&](int erreur) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(passage.constData());
        raison = raisonSysteme(erreur);
        return false;
    };
    if (modeExistant)
        ::fchmod(fd, *modeExistant);

    const char* reste = octets.constData();
    size_t aEcrire = static_cast<size_t>(octets.size());
    while (aEcrire > 0) {
        const ssize_t n = appels.ecrit(fd, reste, aEcrire);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return echoue(n < 0 ? errno : EIO);
        reste += n;
        aEcrire -= static_cast<size_t>(n);
    }
    // The device holds every byte before the name moves: after a power cut the name gives the
    // earlier file or the whole new one.
    if (appels.synchronise(fd) != 0)
        return echoue(errno);
    // Some file systems (network ones) tell a full disk only here; the descriptor is gone either way.
    const int ferme = appels.ferme(fd);
    fd = -1;
    if (ferme != 0)
        return echoue(errno);
    if (appels.renomme(passage.constData(), QFile::encodeName(cible).constData(), remplace) != 0)
        return echoue(errno);
    return true;
}

bool litFichier(const QString& chemin, qsizetype tailleMax, QByteArray& octets, QString& raison)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        raison = raisonSysteme(errno);
        return false;
    }
    QByteArray lus;
    char bloc[16384];
    while (lus.size() < tailleMax) {
        const ssize_t n =
            ::read(fd, bloc, static_cast<size_t>(std::min<qsizetype>(sizeof bloc, tailleMax - lus.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int erreur = errno;
            ::close(fd);
            raison = raisonSysteme(erreur);
            return false;
        }
        if (n == 0)
            break;
        lus.append(bloc, n);
    }
    ::close(fd);
    octets = lus;
    return true;
}

QString raisonSysteme(int erreur)
{
    const std::initializer_list<std::pair<int, const char*>> raisons{
        {EACCES, QT_TRANSLATE_NOOP("FichierEntier", "accès refusé")},
        {EPERM, QT_TRANSLATE_NOOP("FichierEntier", "opération non permise")},
        {ENOENT, QT_TRANSLATE_NOOP("FichierEntier", "le dossier ou le fichier n'existe pas")},
        {ENOTDIR, QT_TRANSLATE_NOOP("FichierEntier", "un élément du chemin n'est pas un dossier")},
        {EISDIR, QT_TRANSLATE_NOOP("FichierEntier", "c'est un dossier")},
        {EEXIST, QT_TRANSLATE_NOOP("FichierEntier", "un fichier de ce nom existe déjà")},
        {ENOSPC, QT_TRANSLATE_NOOP("FichierEntier", "plus de place sur le disque")},
        {EDQUOT, QT_TRANSLATE_NOOP("FichierEntier", "quota de disque dépassé")},
        {EROFS, QT_TRANSLATE_NOOP("FichierEntier", "support en lecture seule")},
        {EFBIG, QT_TRANSLATE_NOOP("FichierEntier", "fichier trop grand pour le support")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("FichierEntier", "nom trop long")},
        {ELOOP, QT_TRANSLATE_NOOP("FichierEntier", "trop de liens symboliques")},
        {EIO, QT_TRANSLATE_NOOP("FichierEntier", "erreur de lecture ou d'écriture du support")},
        {EMFILE, QT_TRANSLATE_NOOP("FichierEntier", "trop de fichiers ouverts")},
        {ENFILE, QT_TRANSLATE_NOOP("FichierEntier", "trop de fichiers ouverts")},
        {EBUSY, QT_TRANSLATE_NOOP("FichierEntier", "fichier occupé")},
        {ETXTBSY, QT_TRANSLATE_NOOP("FichierEntier", "fichier occupé")},
        {ENXIO, QT_TRANSLATE_NOOP("FichierEntier", "périphérique absent")},
        {ENODEV, QT_TRANSLATE_NOOP("FichierEntier", "périphérique absent")},
    };
    for (const auto& [code, texte] : raisons)
        if (code == erreur)
            return QCoreApplication::translate("FichierEntier", texte);
    //: %1: the system's error number, when it has no text for it
    return QCoreApplication::translate("FichierEntier", "erreur du système (%1)").arg(qt_error_string(erreur));
}
