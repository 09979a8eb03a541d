#include "affichage.h"

#include "langue.h"

#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>

bool seulementX11(QStringView plateforme, bool sessionWayland)
{
    if (plateforme.trimmed().isEmpty())
        return !sessionWayland; // in a Wayland session Qt tries Wayland first
    for (const QStringView extension : plateforme.split(u';')) {
        if (extension.split(u':').constFirst().trimmed() != u"xcb")
            return false;
    }
    return true;
}

QString texteSansAffichage(const QString& display)
{
    // Said before the application object exists: looked up in the program's translation directly.
    const QString raison =
        display.isEmpty()
            ? texteTraduit("Affichage", QT_TRANSLATE_NOOP("Affichage", "ni DISPLAY ni WAYLAND_DISPLAY n'est défini"))
            : texteTraduit(
                  "Affichage",
                  QT_TRANSLATE_NOOP("Affichage", "l'affichage « %1 » (DISPLAY) ne répond pas ou refuse la connexion"))
                  .arg(display);
    return texteTraduit("Affichage", QT_TRANSLATE_NOOP("Affichage", "KOVA n'a trouvé aucun affichage graphique : %1. "
                                                                    "Lancez KOVA depuis une session de bureau.\n"))
        .arg(raison);
}

VerificationAffichage::VerificationAffichage()
{
    const bool sessionWayland =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
    if (!seulementX11(qEnvironmentVariable("QT_QPA_PLATFORM"), sessionWayland))
        return;
    // The connection Qt would make, from DISPLAY.
    connexion_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connexion_) == 0)
        return;
    lache();
    refusee_ = true;
    const QByteArray texte = texteSansAffichage(qEnvironmentVariable("DISPLAY")).toUtf8();
    std::fwrite(texte.constData(), 1, static_cast<size_t>(texte.size()), stderr);
    std::fflush(stderr);
}

void VerificationAffichage::lache()
{
    if (connexion_)
        xcb_disconnect(connexion_); // also frees a connection that failed
    connexion_ = nullptr;
}
