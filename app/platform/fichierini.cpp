#include "fichierini.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The profile functions copy into a 255-character buffer, terminator included.
constexpr qsizetype longueurMax = 254;

bool estBlanc(QChar c) { return c == u' ' || c == u'\t'; }

// A NUL ends a line as it would end a C string, so it never reaches a returned text.
bool estFinDeLigne(QChar c) { return c == u'\n' || c == u'\r' || c == u'\0'; }

QStringView sansBlancs(QStringView s)
{
    while (!s.isEmpty() && estBlanc(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && estBlanc(s.back()))
        s.chop(1);
    return s;
}

QStringView sansGuillemets(QStringView s)
{
    if (s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front())
        return s.sliced(1, s.size() - 2);
    return s;
}

QString tronque(QStringView s)
{
    if (s.size() > longueurMax) {
        s.truncate(longueurMax);
        if (s.back().isHighSurrogate())
            s.chop(1); // never half a character
    }
    return s.toString();
}

// Hand-written files come as UTF-8 or as the old 8-bit encoding; Latin-1 decodes any byte, so garbage never
// stops the reading.
QString decode(QByteArray octets)
{
    if (octets.startsWith("\xEF\xBB\xBF"))
        octets.remove(0, 3);
    // Stateless, so that a sequence cut short at the end counts as an error instead of being dropped.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString texte = utf8.decode(octets);
    return utf8.hasError() ? QString::fromLatin1(octets) : texte;
}

} // namespace

QString litValeurIni(const QString& chemin, QStringView section, QStringView cle, const QString& defaut)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return tronque(defaut);
    const QString texte = decode(fichier.readAll());
    if (fichier.error() != QFileDevice::NoError)
        return tronque(defaut);

    const QStringView tout(texte);
    bool dansLaSection = false;
    for (qsizetype debut = 0, fin = 0; debut < tout.size(); debut = fin + 1) {
        fin = debut;
        while (fin < tout.size() && !estFinDeLigne(tout[fin]))
            ++fin;
        const QStringView ligne = sansBlancs(tout.sliced(debut, fin - debut));
        if (ligne.isEmpty() || ligne.front() == u';')
            continue;
        if (ligne.front() == u'[') {
            QStringView nom = ligne.sliced(1);
            const qsizetype crochet = nom.indexOf(u']');
            if (crochet >= 0)
                nom.truncate(crochet);
            dansLaSection = sansBlancs(nom).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (dansLaSection && egal >= 0 && sansBlancs(ligne.first(egal)).compare(cle, Qt::CaseInsensitive) == 0)
            return tronque(sansGuillemets(sansBlancs(ligne.sliced(egal + 1))));
    }
    return tronque(defaut);
}
