// A real file system of 64 KiB of its own (a tmpfs mounted on a temporary folder) that a test fills
// to the last byte, for saves on a full disk. Only root may mount one: monte() says whether it is
// there, and a test skips otherwise. Unmounted when the fixture goes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

class PetitDisque {
public:
    PetitDisque()
    {
        if (::geteuid() == 0 && dossier_.isValid())
            monte_ = ::mount("tmpfs", QFile::encodeName(dossier_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                             "size=64k,mode=0755") == 0;
    }
    ~PetitDisque()
    {
        if (monte_)
            ::umount2(QFile::encodeName(dossier_.path()).constData(), MNT_DETACH);
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;

    bool monte() const { return monte_; }
    QString dossier() const { return dossier_.path(); }
    QString chemin(const QString& nom) const { return dossier_.filePath(nom); }

    // Fills what is left with a file of its own (remplissage), until the system answers that the disk
    // is full (ENOSPC) even for one byte; then gives back `libres` bytes (whole pages of 4 KiB).
    bool remplit(qint64 libres = 0) const
    {
        const int fd = ::open(QFile::encodeName(chemin(QStringLiteral("remplissage"))).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray bloc(4096, 'x');
        int erreur = 0;
        for (qsizetype taille : {bloc.size(), qsizetype(1)}) {
            while (::write(fd, bloc.constData(), static_cast<size_t>(taille)) > 0) {
            }
            erreur = errno;
        }
        const off_t taille = ::lseek(fd, 0, SEEK_END);
        const bool rendus = libres == 0 || ::ftruncate(fd, taille - libres) == 0;
        ::close(fd);
        return erreur == ENOSPC && rendus;
    }

private:
    QTemporaryDir dossier_;
    bool monte_ = false;
};
