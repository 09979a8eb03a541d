// A text label that tells when its text really changes. It draws itself, at the display's scale.
#pragma once

#include <QColor>
#include <QWidget>

class Etiquette : public QWidget {
    Q_OBJECT

public:
    explicit Etiquette(QWidget* parent);
    // A label at its place, in a font and a text colour (#RRGGBB), on no background.
    static Etiquette* cree(QWidget* parent, const QRect& place, const QFont& police, const char* couleur,
                           Qt::Alignment alignement = Qt::AlignCenter);

    // Writing the text it already shows raises nothing.
    void setTexte(const QString& texte);
    const QString& texte() const { return texte_; }

    void setAlignement(Qt::Alignment alignement);
    void setRetourALaLigne(bool retour);
    void setCouleurTexte(const QColor& couleur);
    // A filled background (none when invalid) and a thin grey border inside the label's bounds.
    void setFond(const QColor& couleur);
    void setBordure(bool bordure);

    // The size its text needs, border included.
    QSize sizeHint() const override;

Q_SIGNALS:
    void texteChange();

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QString texte_;
    Qt::Alignment alignement_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool retourALaLigne_ = false;
    QColor couleurTexte_{Qt::black};
    QColor fond_;
    bool bordure_ = false;
};
