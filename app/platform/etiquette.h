// A text label that tells when its text really changes.
#pragma once

#include <QLabel>

class Etiquette : public QLabel {
    Q_OBJECT

public:
    explicit Etiquette(QWidget* parent);

    // Writing the text it already shows raises nothing.
    void setTexte(const QString& texte);
    QString texte() const { return text(); }

Q_SIGNALS:
    void texteChange();
};
