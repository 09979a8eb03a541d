// A file that exists but cannot be read, even by root. Root reads any file whatever its mode,
// through two capabilities of its effective set: while the fixture lives, the calling thread
// puts them down (they stay permitted, and are taken up again at its end), so that the mode
// 000 holds for it as for anyone. Tests read the file on that thread.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class FichierIllisible {
public:
    FichierIllisible(const QString& chemin, const QByteArray& contenu) : chemin_(chemin)
    {
        QFile fichier(chemin);
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write(contenu);
        fichier.close();
        fichier.setPermissions({});
        if (syscall(SYS_capget, &entete_, avant_) != 0)
            return;
        __user_cap_data_struct sans[2] = {avant_[0], avant_[1]};
        sans[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        abaisse_ = syscall(SYS_capset, &entete_, sans) == 0;
    }
    ~FichierIllisible()
    {
        if (abaisse_)
            syscall(SYS_capset, &entete_, avant_);
    }
    FichierIllisible(const FichierIllisible&) = delete;
    FichierIllisible& operator=(const FichierIllisible&) = delete;

    // Whether the file really is there and unreadable here; a test skips otherwise.
    bool illisible() const
    {
        QFile fichier(chemin_);
        return fichier.exists() && !fichier.open(QIODevice::ReadOnly);
    }
    const QString& chemin() const { return chemin_; }

private:
    QString chemin_;
    __user_cap_header_struct entete_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct avant_[2]{};
    bool abaisse_ = false;
};
