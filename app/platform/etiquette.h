// A text label: Qt's own, for plain text, letting the mouse through to what is under it, and telling
// when its text really changes. Beside what QLabel does, it gives the layout a background colour, a
// thin grey border inside its bounds, and a text that widens the label or shrinks to fit.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

class Etiquette : public QLabel {
    Q_OBJECT

public:
    explicit Etiquette(QWidget* parent);
    // A label at its place, in a font and a text colour (#RRGGBB), on no background.
    static Etiquette* cree(QWidget* parent, const QRect& place, const QFont& police, const char* couleur,
                           Qt::Alignment alignement = Qt::AlignCenter);

    // Writing the text it already shows raises nothing.
    void setTexte(const QString& texte);
    QString texte() const { return text(); }

    void setCouleurTexte(const QColor& couleur);
    // A filled background (none when invalid) and a thin grey border inside the label's bounds.
    void setFond(const QColor& couleur);
    void setBordure(bool bordure);

    // The size its text needs, border included.
    QSize sizeHint() const override;

    // For a text whose length depends on the language: one wider than the label's place widens the
    // label, on the side its alignment leaves free (both sides when centred), up to `largeurMax`; one
    // wider still is drawn in a smaller font, down to two thirds of its own, rather than cut. A text
    // that fits leaves the label at its place and in its font. Set once the label is at its place and
    // in its font.
    void setLargeurMax(int largeurMax);

Q_SIGNALS:
    void texteChange();

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    void ajuste();

    QRect place_;        // where the layout puts it, with setLargeurMax()
    QFont police_;       // the font the layout gives it, with setLargeurMax()
    int largeurMax_ = 0; // 0: the label keeps its geometry and font, and a text too wide is cut
    bool bordure_ = false;
};
