// The languages KOVA speaks, the one it speaks, set once at start-up before any window and any
// picture, and its texts before the application object exists. French is the program's own: its
// texts are written in French and the others are looked up in its translations (traductions/).
#pragma once

#include <QString>
#include <QStringList>

// "fr", then the languages KOVA has translations for: "en", "de", "nl", "it".
QStringList languesDeKova();

// The language for `langue=` of kova.ini: a language KOVA speaks, whatever its case, and French
// for any other value; when the setting is absent or empty, the first of `languesDuBureau` (the
// desktop's, as QLocale::system().uiLanguages() gives them from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, in order of preference) that KOVA speaks, else French.
QString choisitLangue(const QString& reglage, const QStringList& languesDuBureau);

// Makes `langue` (one of languesDeKova(), else French) the program's: the default locale, which the
// numbers follow and by which Qt's resources pick the artwork's variants; the program's translation;
// and Qt's own (its buttons and file dialogs). To call before the first window and picture. Before
// the application object exists, texteTraduit() reads the translation; an application object made
// afterwards gets both from installeTraductions(); one that exists already gets them at once.
void prepareLangue(const QString& langue);

// Installs the translations prepared into the application object: French, with Qt's French texts,
// when none was prepared.
void installeTraductions();

// The language prepared: "fr" until prepareLangue() is called.
QString langueDuProgramme();

// `texte` of `contexte` in the program's language, for what is said before the application object
// exists (the command line, a missing display); QCoreApplication::translate() once it does. The
// caller marks its texts with QT_TRANSLATE_NOOP(contexte, …) so that lupdate finds them.
QString texteTraduit(const char* contexte, const char* texte);
