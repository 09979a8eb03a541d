// A shape drawn over a screen: a rectangle outline (solid or dotted), a filled rectangle or a
// filled oval. Shapes take no mouse input.
#pragma once

#include <QColor>
#include <QWidget>

class Forme : public QWidget {
    Q_OBJECT

public:
    enum Type { Rectangle, Ovale };

    Forme(QWidget* parent, Type type);

    void setBordure(const QColor& couleur, int epaisseur, Qt::PenStyle style = Qt::SolidLine);
    void setSansBordure();
    void setRemplissage(const QColor& couleur); // an invalid colour leaves it hollow

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    Type type_;
    QColor couleurBordure_{Qt::black};
    int epaisseur_ = 1;
    Qt::PenStyle styleBordure_ = Qt::SolidLine;
    QColor remplissage_;
};
