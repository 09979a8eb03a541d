/*
 * Turns argv into one of two outcomes. Either it answers nothing, and the windows open, with an
 * absolute path for the evening file. Or it gives a finished answer: help or version text with
 * status 0, or a refusal on the error output with status 2. repondLigneDeCommande reads a list of
 * strings and never touches the streams; traiteLigneDeCommande decodes argv, calls it, then writes
 * both texts and hands back the status. Every text is translated through dit.
 */
#include "lignedecommande.h"

#include "affichage.h"
#include "langue.h"
#include "parametres.h"

#include <QFileInfo>

#include <cstdio>

namespace {
constexpr int codeUsage = 2; // the usual status of a command line that cannot be used

// Said before the application object exists: looked up in the program's translation directly.
QString dit(const char* texte) { return texteTraduit("LigneDeCommande", texte); }

// The exit statuses in the help come from the constants themselves: %2 becomes codeSansAffichage
// (1) and %3 codeUsage (2), so the text follows them if they change.
QString aide(const QString& programme)
{
    return dit(QT_TRANSLATE_NOOP("LigneDeCommande",
                                 "Utilisation : %1 [OPTION] [SOIRÉE.kova]\n"
                                 "KOVA, démonstrateur d'alcoolémie pour la prévention : un ou deux consommateurs,\n"
                                 "ce qu'ils boivent et mangent, et leur courbe d'alcoolémie face au taux légal.\n"
                                 "\n"
                                 "  -h, --help      affiche cette aide et quitte\n"
                                 "  -v, --version   affiche la version et quitte\n"
                                 "\n"
                                 "SOIRÉE.kova : une soirée enregistrée, ouverte au démarrage.\n"
                                 "\n"
                                 "Touches :\n"
                                 "  Page suivante, Page précédente   écran suivant, écran précédent\n"
                                 "  F5            rejoue la soirée sur la courbe ; F5 ou Échap l'arrête\n"
                                 "  L             sur la courbe : limite générale ou des jeunes conducteurs\n"
                                 "  . ou B        écran noir ; une touche ou un clic le lève\n"
                                 "  Ctrl+S        enregistre la soirée dans un fichier\n"
                                 "  Ctrl+O        ouvre une soirée enregistrée\n"
                                 "  Fin           quitte le programme\n"
                                 "\n"
                                 "Réglages : kova.ini, lu dans le dossier courant, sinon dans\n"
                                 "~/.config/kova/ ($XDG_CONFIG_HOME/kova/), sinon dans /etc/xdg/kova/\n"
                                 "(ou les dossiers de $XDG_CONFIG_DIRS).\n"
                                 "\n"
                                 "Code de retour : 0 à la fin normale, %2 sans affichage graphique (ni DISPLAY\n"
                                 "ni WAYLAND_DISPLAY utilisable), %3 pour une ligne de commande refusée.\n"))
        .arg(programme, QString::number(codeSansAffichage), QString::number(codeUsage));
}

// A refusal writes nothing on the standard output. It gives status 2 and two lines on the error
// output: the program's name with the reason, then the hint to run it with --help.
ReponseLigneDeCommande refus(const QString& programme, const QString& raison)
{
    return {
        codeUsage,
        {},
        //: on the error output: %1 the program's name, %2 what was wrong with the command line
        dit(QT_TRANSLATE_NOOP("LigneDeCommande", "%1 : %2")).arg(programme, raison) + QLatin1Char('\n') +
            //: %1: the program's name as it was started
            dit(QT_TRANSLATE_NOOP("LigneDeCommande", "Essayez « %1 --help » pour en savoir plus.\n")).arg(programme)};
}

// The text goes out as UTF-8 whatever the locale, and is flushed at once so it is out before the
// program ends; an empty text writes zero bytes.
void ecrit(std::FILE* flux, const QString& texte)
{
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), flux);
    std::fflush(flux);
}
} // namespace

std::optional<ReponseLigneDeCommande> repondLigneDeCommande(const QString& programme, const QStringList& arguments,
                                                            QString* soiree)
{
    QString fichier;
    bool demandeAide = false;
    bool demandeVersion = false;
    // After a first --, nothing is an option any more: a later -h or -x names the evening file,
    // and so does a second --.
    bool finDesOptions = false;
    // Every argument is looked at before answering: a wrong one anywhere is refused, whatever else is asked.
    for (const QString& argument : arguments) {
        // The empty argument and - are tested after the option branches, so - is never an unknown
        // option; both stay refused even after --.
        if (!finDesOptions && argument == u"--")
            finDesOptions = true;
        else if (!finDesOptions && (argument == u"-h" || argument == u"--help"))
            demandeAide = true;
        else if (!finDesOptions && (argument == u"-v" || argument == u"--version"))
            demandeVersion = true;
        else if (!finDesOptions && argument.startsWith(QLatin1Char('-')) && argument != u"-")
            //: %1: the option given on the command line
            return refus(programme, dit(QT_TRANSLATE_NOOP("LigneDeCommande", "option inconnue « %1 »")).arg(argument));
        else if (argument.isEmpty() || argument == u"-")
            return refus(programme, dit(QT_TRANSLATE_NOOP("LigneDeCommande",
                                                          "argument inattendu « %1 » : il faut le nom d'un fichier "
                                                          "de soirée"))
                                        .arg(argument));
        else if (!fichier.isEmpty())
            return refus(programme,
                         dit(QT_TRANSLATE_NOOP("LigneDeCommande",
                                               //: %1: the second file named on the command line
                                               "argument inattendu « %1 » : KOVA n'ouvre qu'une soirée à la fois"))
                             .arg(argument));
        else
            fichier = argument;
    }
    // Help wins over version, and either wins over a file: -v -h x.kova prints the help with
    // status 0 and leaves soiree untouched. Any refused argument, even one after -h, still makes
    // the answer a refusal, since the loop returns at once.
    if (demandeAide)
        return ReponseLigneDeCommande{0, aide(programme), {}};
    if (demandeVersion)
        return ReponseLigneDeCommande{
            0,
            QStringLiteral("KOVA ") + versionDuProgramme() + QLatin1Char('\n') +
                dit(QT_TRANSLATE_NOOP("LigneDeCommande", "Logiciel libre sous licence GPL-3.0 ou ultérieure, "
                                                         "sans aucune garantie.\n")),
            {}};
    // Written only when the windows should open; fichier stays empty when no file was named.
    if (soiree)
        *soiree = fichier;
    return std::nullopt;
}

std::optional<int> traiteLigneDeCommande(int argc, char* argv[], QString& soiree)
{
    QStringList arguments;
    // argv[0] is skipped, and each argument is decoded from the locale's encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The name it was started by: the command on the PATH, or the program itself.
    const QString nom = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    // A name that comes out empty falls back to a fixed one in the texts: argc of 0, or a path
    // ending in a slash, whose fileName() is empty.
    const auto reponse = repondLigneDeCommande(nom.isEmpty() ? QStringLiteral("KOVAb") : nom, arguments, &soiree);
    // Only when the program goes on: an empty soiree stays empty, and a relative x.kova becomes
    // the current folder's x.kova.
    if (!reponse) {
        // Where it was started from: the program keeps no current folder of its own for it.
        if (!soiree.isEmpty())
            soiree = QFileInfo(soiree).absoluteFilePath();
        return std::nullopt;
    }
    // Both streams are written even when one text is empty: help and version fill only sortie, a
    // refusal only erreur.
    ecrit(stdout, reponse->sortie);
    ecrit(stderr, reponse->erreur);
    return reponse->code;
}
