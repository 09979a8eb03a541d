// Every entry of a folder, hidden ones included, with the bytes of each file: what a failed save
// must leave as it was, to the byte, with nothing beside it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

inline QMap<QString, QByteArray> contenuDuDossier(const QString& dossier)
{
    QMap<QString, QByteArray> entrees;
    for (const QFileInfo& info :
         QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(info.filePath());
        entrees.insert(info.fileName(), info.isFile() && !info.isSymLink() && f.open(QIODevice::ReadOnly)
                                            ? f.readAll()
                                            : QByteArray("<pas un fichier>"));
    }
    return entrees;
}
