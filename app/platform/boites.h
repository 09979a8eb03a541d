// Modal message boxes: a Yes/No question with the question icon, an error with OK and the error
// icon, a piece of news with OK and the information icon. Each is drawn inside the program's
// window, centred over the window `dessus` (the visible screen), above every pane, which it keeps
// from the mouse until answered; so no window manager can hide it, minimise it or leave it behind.
// Return answers the highlighted button (Oui, or OK, at first), Escape answers Non; End ends the
// program even while one waits. Tests answer them through `Boites::repondra` without any box shown.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class Boites {
public:
    // True when "Oui" was pressed.
    static bool demande(QWidget* dessus, const QString& question, const QString& titre = {});
    static void signaleErreur(QWidget* dessus, const QString& message, const QString& titre = {});
    // A piece of news, with OK and the information icon.
    static void informe(QWidget* dessus, const QString& message, const QString& titre = {});

    // For tests: the next questions get these answers, in order, and every text shown is kept.
    static void repondra(const QList<bool>& reponses);
    static QStringList textesMontres();
    static void remetAZero();
    // For tests of the boxes themselves: the box waiting now (the newest), or null. Its buttons
    // are children named by their texts.
    static QWidget* boiteOuverte();
    // The lines a box lays `texte` out in.
    static QStringList lignes(const QString& texte);

private:
    enum class Icone { Question, Information, Erreur };
    static bool montre(Icone icone, QWidget* dessus, const QString& message, const QString& titre, bool question);

    static QList<bool> reponses_;
    static QStringList textes_;
    static bool simule_;
};
