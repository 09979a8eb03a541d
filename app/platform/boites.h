// Modal message boxes: a Yes/No question with the question icon, an error with OK and the error
// icon, a piece of news with OK and the information icon. Each is drawn inside the program's
// window, centred over the window `dessus` (the visible screen), above every pane, which it keeps
// from the mouse until answered; so no window manager can hide it, minimise it or leave it behind.
// Return answers the highlighted button (Oui, or OK, at first), Escape answers Non; End ends the
// program even while one waits. The program hands them to what shows boxes as an Interlocuteur, so
// that tests hand their own in their place.
#pragma once

#include "interlocuteur.h"

#include <QString>
#include <QStringList>

class QWidget;

class Boites : public Interlocuteur {
public:
    // True when "Oui" was pressed.
    bool demande(QWidget* dessus, const QString& question, const QString& titre = {}) override;
    void signaleErreur(QWidget* dessus, const QString& message, const QString& titre = {}) override;
    // A piece of news, with OK and the information icon.
    void informe(QWidget* dessus, const QString& message, const QString& titre = {}) override;

    // For tests of the boxes themselves: the box waiting now (the newest), or null. Its buttons
    // are children named by their texts.
    static QWidget* boiteOuverte();
    // The lines a box lays `texte` out in.
    static QStringList lignes(const QString& texte);

private:
    enum class Icone { Question, Information, Erreur };
    static bool montre(Icone icone, QWidget* dessus, const QString& message, const QString& titre, bool question);
};
