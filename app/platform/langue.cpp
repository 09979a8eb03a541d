#include "langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct Traductions {
    QString langue = QStringLiteral("fr");
    bool preparees = false;
    bool installees = false;
    QTranslator kova; // empty in French, the language of the texts themselves
    QTranslator qt;
};

// One for the whole program; made before the application object, which may come and go in tests.
Traductions& traductions()
{
    static Traductions t;
    return t;
}

} // namespace

QStringList languesDeKova()
{
    return {QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("nl"),
            QStringLiteral("it")};
}

QString choisitLangue(const QString& reglage, const QStringList& languesDuBureau)
{
    const QStringList langues = languesDeKova();
    if (!reglage.isEmpty()) {
        const QString langue = reglage.toLower();
        return langues.contains(langue) ? langue : QStringLiteral("fr");
    }
    // "de-DE", "nl-Latn-BE", "C": the language of each, in the desktop's order.
    for (const QString& nom : languesDuBureau) {
        const QLocale locale(nom);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        const QString langue = QLocale::languageToCode(locale.language());
        if (langues.contains(langue))
            return langue;
    }
    return QStringLiteral("fr");
}

void prepareLangue(const QString& langue)
{
    Traductions& t = traductions();
    if (t.installees) {
        QCoreApplication::removeTranslator(&t.kova);
        QCoreApplication::removeTranslator(&t.qt);
        t.installees = false;
    }
    t.langue = languesDeKova().contains(langue) ? langue : QStringLiteral("fr");
    t.preparees = true;
    const QLocale locale(t.langue);
    QLocale::setDefault(locale);
    // French has no translation of its own: a load that finds nothing leaves the translator empty.
    (void)t.kova.load(QStringLiteral(":/traductions/kova_%1.qm").arg(t.langue));
    (void)t.qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QCoreApplication::instance())
        installeTraductions();
}

void installeTraductions()
{
    Traductions& t = traductions();
    if (!QCoreApplication::instance())
        return;
    if (!t.preparees)
        prepareLangue(t.langue); // installs them, the application object being there
    if (t.installees)
        return;
    // The last installed is asked first: the program's texts before Qt's.
    QCoreApplication::installTranslator(&t.qt);
    QCoreApplication::installTranslator(&t.kova);
    t.installees = true;
}

QString langueDuProgramme() { return traductions().langue; }

QString texteTraduit(const char* contexte, const char* texte)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(contexte, texte);
    const QString traduit = traductions().kova.translate(contexte, texte);
    return traduit.isEmpty() ? QString::fromUtf8(texte) : traduit;
}
