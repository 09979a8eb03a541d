// What the program asks and tells the presenter in a box: a Yes/No question, an error, a piece of
// news, each over the window `dessus` (the visible screen). The program's own is Boites; tests hand
// the program one that answers as they say and keeps what was said.
#pragma once

#include <QString>

class QWidget;

class Interlocuteur {
public:
    virtual ~Interlocuteur() = default;
    // True when "Oui" was answered.
    virtual bool demande(QWidget* dessus, const QString& question, const QString& titre = {}) = 0;
    virtual void signaleErreur(QWidget* dessus, const QString& message, const QString& titre = {}) = 0;
    virtual void informe(QWidget* dessus, const QString& message, const QString& titre = {}) = 0;
};
