/*
 * Picks the Qt platform the program starts on, before any application object exists.
 * EnvironnementAffichage::courant() takes a snapshot of the display variables,
 * plateformesEssayees() orders the candidates, plateformeInstallee() checks each against the
 * plugin metadata in dossiersDesPlateformes(), and for xcb and wayland a live display or
 * compositor is also required. VerificationAffichage keeps the first candidate that passes: it
 * sets QT_QPA_PLATFORM to it and may hold an X11 connection. lache() must come after Qt has
 * started, to drop that connection and put the caller's variable back. When no candidate passes,
 * the reasons are printed to stderr and the check is marked refused.
 */
#include "affichage.h"

#include "langue.h"
#include "x11.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// The interface every platform plugin declares, whatever its minor version.
constexpr QStringView interfacePlateforme = u"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

// Matches by prefix, so a variant such as "wayland-egl" counts as Wayland too.
bool estWayland(const QString& nom) { return nom.startsWith(u"wayland", Qt::CaseInsensitive); }
bool estX11(const QString& nom) { return nom.compare(u"xcb", Qt::CaseInsensitive) == 0; }

// Whether a compositor listens on the Wayland socket, as libwayland would reach it; the
// connection is closed at once (a compositor keeps no state for a client that leaves).
bool compositeurEcoute(const EnvironnementAffichage& environnement)
{
    // WAYLAND_SOCKET takes precedence over any path: a number naming an open socket descriptor
    // counts as a listening compositor, and anything non-numeric fails toInt and gives false.
    if (!environnement.waylandSocket.isEmpty()) {
        // A connection handed over by whoever started the program: libwayland takes it as it is.
        bool nombre = false;
        const int descripteur = environnement.waylandSocket.toInt(&nombre);
        struct stat etat {};
        return nombre && ::fstat(descripteur, &etat) == 0 && S_ISSOCK(etat.st_mode);
    }
    // The address is zero-filled, so the path must leave room for a terminating NUL in sun_path,
    // hence >=; an empty path comes from priseWayland() when no runtime folder is known.
    const QByteArray chemin = QFile::encodeName(priseWayland(environnement));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (chemin.isEmpty() || static_cast<size_t>(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.constData(), static_cast<size_t>(chemin.size()));
    // SOCK_CLOEXEC keeps this probe descriptor out of any process started later.
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0)
        return false;
    // Succeeds only if something accepts on that path; a missing file or a refused connection both
    // give false.
    const bool ecoute = ::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(prise);
    return ecoute;
}

QString texte(const char* source) { return texteTraduit("Affichage", source); }

// Why the X11 display DISPLAY names cannot be used, or nothing when it can (its connection then
// in `connexion`).
QString raisonX11(const QString& display, x11::ConnexionRetenue& connexion)
{
    // With no DISPLAY, X11 is not tried at all.
    if (display.isEmpty())
        return texte(QT_TRANSLATE_NOOP("Affichage", "DISPLAY n'est pas défini"));
    x11::EssaiDAcces essai = x11::essaieDAcceder();
    switch (essai.acces) {
    case x11::Acces::Accepte:
        // The accepted connection moves into the caller's holder; the empty string returned means
        // X11 is usable.
        connexion = std::move(essai.connexion);
        return {};
    case x11::Acces::EcranAbsent:
        //: %1: the X11 display's name, %2: the screen number it names
        return texte(QT_TRANSLATE_NOOP("Affichage", "l'affichage « %1 » (DISPLAY) n'a pas d'écran %2"))
            .arg(display, QString::number(essai.ecran));
    // Refuse falls through to the generic message after the switch.
    case x11::Acces::Refuse:
        break;
    }
    //: %1: the X11 display's name, as in DISPLAY
    return texte(QT_TRANSLATE_NOOP("Affichage", "l'affichage « %1 » (DISPLAY) ne répond pas ou refuse la connexion"))
        .arg(display);
}

} // namespace

EnvironnementAffichage EnvironnementAffichage::courant()
{
    EnvironnementAffichage environnement;
    environnement.plateforme = qEnvironmentVariable("QT_QPA_PLATFORM");
    environnement.display = qEnvironmentVariable("DISPLAY");
    // Kept apart from the value because an unset WAYLAND_DISPLAY falls back to "wayland-0", while
    // one set but empty gives an empty socket name and so no compositor.
    environnement.waylandDisplayDefini = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    environnement.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    environnement.typeDeSession = qEnvironmentVariable("XDG_SESSION_TYPE");
    environnement.dossierDExecution = qEnvironmentVariable("XDG_RUNTIME_DIR");
    environnement.waylandSocket = qEnvironmentVariable("WAYLAND_SOCKET");
    return environnement;
}

QStringList plateformesEssayees(const EnvironnementAffichage& environnement)
{
    QStringList plateformes;
    // An explicit list is taken as it stands, with nothing added: "wayland; xcb;" gives
    // ["wayland", "xcb"], and blank entries are dropped.
    if (!environnement.plateforme.isEmpty()) {
        for (const QString& plateforme : environnement.plateforme.split(u';', Qt::SkipEmptyParts)) {
            if (!plateforme.trimmed().isEmpty())
                plateformes << plateforme.trimmed();
        }
        return plateformes;
    }
    // Otherwise Wayland comes first when the session looks like one, and xcb is always the last
    // resort.
    if (environnement.waylandDisplayDefini || environnement.typeDeSession == u"wayland")
        plateformes << QStringLiteral("wayland");
    plateformes << QStringLiteral("xcb");
    return plateformes;
}

// Options after the first colon are dropped for the checks, e.g. "vnc:size=800x600" gives "vnc";
// retient() still receives the whole string.
QString nomDePlateforme(const QString& plateforme) { return plateforme.section(u':', 0, 0).trimmed(); }

QStringList dossiersDesPlateformes()
{
    // Search order: the explicit plugin folder, each QT_PLUGIN_PATH entry, Qt's installed plugins,
    // then the program's folder; removeDuplicates() keeps the first occurrence.
    QStringList dossiers;
    if (const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.isEmpty())
        dossiers << direct;
    const QString platforms = QStringLiteral("/platforms");
    for (const QString& dossier :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        dossiers << dossier + platforms;
    dossiers << QLibraryInfo::path(QLibraryInfo::PluginsPath) + platforms;
    // The program's own folder, which Qt adds once the application object knows it.
    const QFileInfo programme(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    // An unreadable /proc/self/exe link gives an empty path, and that folder is skipped.
    if (!programme.filePath().isEmpty())
        dossiers << programme.absolutePath() + platforms;
    dossiers.removeDuplicates();
    return dossiers;
}

bool plateformeInstallee(const QString& nom, const QStringList& dossiers)
{
    for (const QString& dossier : dossiers) {
        const QDir repertoire(dossier);
        for (const QString& fichier : repertoire.entryList(QDir::Files | QDir::Readable)) {
            const QJsonObject meta = QPluginLoader(repertoire.filePath(fichier)).metaData();
            // Files that are not plugins give empty metadata and fail this prefix test; the prefix
            // match accepts any minor version of the interface.
            if (!meta.value(QStringLiteral("IID")).toString().startsWith(interfacePlateforme))
                continue;
            const QJsonArray cles =
                meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue& cle : cles) {
                if (cle.toString().compare(nom, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

QString priseWayland(const EnvironnementAffichage& environnement)
{
    const QString nom = environnement.waylandDisplayDefini ? environnement.waylandDisplay : QStringLiteral("wayland-0");
    // An absolute WAYLAND_DISPLAY is used as it is; otherwise "wayland-1" with runtime folder
    // "/run/user/1000" gives "/run/user/1000/wayland-1".
    if (nom.startsWith(u'/'))
        return nom;
    if (environnement.dossierDExecution.isEmpty() || nom.isEmpty())
        return {};
    return environnement.dossierDExecution + u'/' + nom;
}

QString texteSansAffichage(const QStringList& raisons)
{
    // Said before the application object exists: looked up in the program's translation directly.
    QString raison = raisons.value(0);
    // Reasons are joined left to right: A, B, C give "A ; B", then "A ; B ; C"; an empty list
    // leaves an empty reason.
    for (qsizetype i = 1; i < raisons.size(); ++i)
        //: two reasons why no display could be used, one after the other
        raison = texte(QT_TRANSLATE_NOOP("Affichage", "%1 ; %2")).arg(raison, raisons.at(i));
    return texte(QT_TRANSLATE_NOOP("Affichage", "KOVA n'a trouvé aucun affichage graphique : %1. "
                                                "Lancez KOVA depuis une session de bureau.\n"))
        .arg(raison);
}

VerificationAffichage::VerificationAffichage(const EnvironnementAffichage& environnement, const QStringList& dossiers)
{
    // Candidates are tried in order, and the first with no reason is retained at once, so later
    // ones are never checked.
    for (const QString& plateforme : plateformesEssayees(environnement)) {
        const QString nom = nomDePlateforme(plateforme);
        QString raison;
        if (!plateformeInstallee(nom, dossiers)) {
            raison = estWayland(nom) ? texte(QT_TRANSLATE_NOOP("Affichage", "la prise en charge de Wayland par Qt "
                                                                            "n'est pas installée (paquet qt6-wayland)"))
                                     : texte(QT_TRANSLATE_NOOP("Affichage", "la plateforme « %1 » de Qt n'est pas "
                                                                            "installée"))
                                           .arg(nom);
        } else if (estX11(nom)) {
            // For xcb with DISPLAY empty but WAYLAND_DISPLAY set, raisonX11() reports that DISPLAY
            // is not defined.
            raison = environnement.display.isEmpty() && !environnement.waylandDisplayDefini
                         ? texte(QT_TRANSLATE_NOOP("Affichage", "ni DISPLAY ni WAYLAND_DISPLAY n'est défini"))
                         : raisonX11(environnement.display, connexionX11_);
        } else if (estWayland(nom) && !compositeurEcoute(environnement)) {
            raison = texte(QT_TRANSLATE_NOOP("Affichage", "le compositeur Wayland « %1 » (WAYLAND_DISPLAY) ne "
                                                          "répond pas"))
                         .arg(environnement.waylandDisplayDefini ? environnement.waylandDisplay
                                                                 : QStringLiteral("wayland-0"));
        }
        // Any other platform found (offscreen, vnc, eglfs…) is taken as it is.
        if (raison.isEmpty()) {
            retient(plateforme);
            return;
        }
        // The same reason given by two candidates is listed once.
        if (!raisons_.contains(raison))
            raisons_ << raison;
    }
    // Reached when every candidate had a reason, or when the list was empty, as QT_QPA_PLATFORM
    // set to ";" gives.
    refusee_ = true;
    const QByteArray texteRefus = texteSansAffichage(raisons_).toUtf8();
    std::fwrite(texteRefus.constData(), 1, static_cast<size_t>(texteRefus.size()), stderr);
    // Flushed so the message appears even if the program stops right after.
    std::fflush(stderr);
}

void VerificationAffichage::retient(const QString& plateforme)
{
    // Whether the variable was set and its earlier value are both kept, so that lache() can tell
    // an empty value from an unset one.
    plateforme_ = plateforme;
    plateformeDefinie_ = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    plateformeAvant_ = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", plateforme.toLocal8Bit());
    plateformeRetenue_ = true;
}

// Safe to call twice: the flag is cleared after the first restore, so a second call only resets
// the connection.
void VerificationAffichage::lache()
{
    connexionX11_.reset();
    // The caller's own value again, for whatever the program starts (Qt has read it).
    if (plateformeRetenue_) {
        if (plateformeDefinie_)
            qputenv("QT_QPA_PLATFORM", plateformeAvant_);
        else
            qunsetenv("QT_QPA_PLATFORM");
        plateformeRetenue_ = false;
    }
}
