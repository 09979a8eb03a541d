// A text label that tells when its text really changes.
#pragma once

#include <QLabel>

class Etiquette : public QLabel {
    Q_OBJECT

public:
    explicit Etiquette(QWidget* parent);
    // A label at its place, in a font and a text colour (#RRGGBB), transparent unless styled more.
    static Etiquette* cree(QWidget* parent, const QRect& place, const QFont& police, const char* couleur,
                           Qt::Alignment alignement = Qt::AlignCenter);

    // Writing the text it already shows raises nothing.
    void setTexte(const QString& texte);
    QString texte() const { return text(); }

Q_SIGNALS:
    void texteChange();
};
