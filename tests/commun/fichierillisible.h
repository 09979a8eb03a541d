// A file that exists but cannot be read, even by root (SansPassePartout while the fixture lives).
#pragma once

#include "sanspassepartout.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

class FichierIllisible {
public:
    FichierIllisible(const QString& chemin, const QByteArray& contenu) : chemin_(chemin)
    {
        QFile fichier(chemin);
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write(contenu);
        fichier.close();
        fichier.setPermissions({});
        sansPassePartout_.emplace();
    }

    // Whether the file really is there and unreadable here; a test skips otherwise.
    bool illisible() const
    {
        QFile fichier(chemin_);
        return fichier.exists() && !fichier.open(QIODevice::ReadOnly);
    }
    const QString& chemin() const { return chemin_; }

private:
    QString chemin_;
    std::optional<SansPassePartout> sansPassePartout_;
};
