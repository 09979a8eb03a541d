// A picture area: an off-screen picture at the display's resolution, made at the first drawing,
// that keeps what was drawn into it (even while the area is hidden), drawn through a user scale
// with pens whose widths are pixels of the layout. What is drawn over its background can be shown
// up to a column only, the background alone beyond it.
#pragma once

#include "surfacedessin.h"

#include <QList>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>

#include <memory>

class ZoneDessin : public QWidget, public SurfaceDessin {
    Q_OBJECT

public:
    // The picture's size is final from here on, though it is made at the first drawing; the scale
    // starts in pixels.
    ZoneDessin(QWidget* parent, QSize taille, const QColor& fond);

    void efface() override;
    void setLargeurEchelle(float largeur) override;
    void setHauteurEchelle(float hauteur) override;
    float largeurEchelle() const override { return largeur_; }
    float hauteurEchelle() const override { return hauteur_; }
    void setGaucheEchelle(float gauche) override { gauche_ = gauche; }
    void setHautEchelle(float haut) override { haut_ = haut; }
    float gaucheEchelle() const { return gauche_; }
    float hautEchelle() const { return haut_; }

    void setCouleur(int rouge, int vert, int bleu) override;
    void setStyle(int style) override;
    void setEpaisseur(int pixels) override;
    void setPointCourant(float x, float y) override;
    void ligneVers(float x, float y) override;
    QPointF pointCourant() const { return pointCourant_; }

    void setTaillePolice(double points);
    double taillePolice() const { return taillePolice_; }

    // Where a point of the user scale falls, in pixels of the layout, and back.
    QPointF versPixels(QPointF utilisateur) const;
    QPointF versUtilisateur(QPointF pixels) const;
    // What was drawn so far. Lines are stroked into the picture here, all at once with one painter,
    // when the area is painted or read.
    const QPixmap& dessin() const;

    // What was drawn since the last erasing is the background; what is drawn after it can be
    // hidden.
    void retiensFond() override;
    // Shows the drawing left of column `x` (pixels of the layout) and the background alone from
    // there on; only the columns between the former limit and the new one are painted again.
    void revele(int x);
    void reveleTout();
    // The column the drawing is shown up to, or -1 when it is shown whole.
    int limiteRevelee() const { return revele_; }

Q_SIGNALS:
    // The mouse moved over the area, at this point of the user scale.
    void sourisDeplacee(QPointF utilisateur);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    QPen stylo() const;
    // Lines that follow on from one another in the same pen make one polyline, ended when the next
    // line does not continue it or the picture is shown, read or resized, and stroked with the
    // others ended since, under one painter: a dashed curve keeps one dash pattern along its whole
    // length, and the hundreds of ticks of a strip open one painter.
    void termineTrace() const;
    QPixmap& surface() const;
    // The background alone, drawn again from its lines the first time it must be shown.
    const QPixmap& imageFond();
    // What differs between the drawing and the background in the columns between two limits,
    // painted again.
    void repeint(int de, int a);

    mutable QPixmap dessin_;
    QSize taille_; // the picture's size in pixels of the layout
    mutable QPolygonF trace_;
    mutable QPen styloTrace_;
    mutable bool traceLisse_ = false;
    // A polyline ended, in its pen.
    struct Trait {
        QPolygonF trace;
        QPen stylo;
        bool lisse;
    };
    // The background's lines, kept as they end until it is retained.
    mutable QList<Trait> traitsFond_;
    // Lines ended and not yet stroked into the picture.
    mutable QList<Trait> aPeindre_;
    bool repeintDemande_ = false; // an update() is pending
    bool fondOuvert_ = true;
    // Where each line drawn over the background may have touched, with its pen's width: a limit
    // moved by a few columns paints again only there.
    QList<QRectF> placesDessus_;
    QPixmap fondSeul_;
    int revele_ = -1;
    QColor fond_;
    float largeur_;
    float hauteur_;
    float gauche_ = 0;
    float haut_ = 0;
    QColor couleur_{Qt::black};
    Qt::PenStyle style_ = Qt::SolidLine;
    int epaisseur_ = 1;
    QPointF pointCourant_;
    double taillePolice_ = 8.25;
};
