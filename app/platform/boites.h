// Modal message boxes: a Yes/No question with the question icon, an error with OK and the
// critical icon. Tests answer them through `Boites::repondra` without any box shown.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class Boites {
public:
    // True when "Oui" was pressed.
    static bool demande(QWidget* parent, const QString& question, const QString& titre = {});
    static void signaleErreur(QWidget* parent, const QString& message, const QString& titre = {});

    // For tests: the next questions get these answers, in order, and every text shown is kept.
    static void repondra(const QList<bool>& reponses);
    static QStringList textesMontres();
    static void remetAZero();

private:
    static QList<bool> reponses_;
    static QStringList textes_;
    static bool simule_;
};
