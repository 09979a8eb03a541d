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

    // For a text whose length depends on the language: one wider than the label's place widens the
    // label, on the side its alignment leaves free (both sides when centred), up to `largeurMax`; one
    // wider still is drawn in a smaller font, down to two thirds of its own, rather than cut. A text
    // that fits leaves the label at its place and in its font. Set once the label is at its place.
    void setLargeurMax(int largeurMax);

Q_SIGNALS:
    void texteChange();

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    void ajuste();

    QString texte_;
    QRect place_;        // where the layout puts it, with setLargeurMax()
    int largeurMax_ = 0; // 0: the label keeps its geometry, and a text too wide is cut
    Qt::Alignment alignement_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool retourALaLigne_ = false;
    QColor couleurTexte_{Qt::black};
    QColor fond_;
    bool bordure_ = false;
};
