// A picture of the artwork (an SVG file), its shapes drawn by Qt's SVG renderer and its words by
// Qt's text engine. Qt's renderer fills the outline of every letter at every drawing, which at
// 2.8125 was two thirds of the program's start-up; the text engine draws each letter once at its
// size and keeps it. The words are laid out as Qt's renderer lays them out (a font of 100 pixels,
// scaled down to the text's size), so that each stands where it stood.
//
// What the artwork's words use, and all this reads: <text> with x and y, text runs and <tspan>s;
// font-family, font-size, font-weight, fill, fill-opacity, text-anchor and xml:space, on the text
// or inherited from the groups around it; the groups' transforms.
#pragma once

#include <QRectF>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;

class DessinSvg {
public:
    explicit DessinSvg(const QString& chemin);
    DessinSvg(const DessinSvg&) = delete;
    DessinSvg& operator=(const DessinSvg&) = delete;

    bool isValid() const { return formes_.isValid(); }
    // Drawn over `zone`, stretched to it as Qt's renderer stretches a picture.
    void dessine(QPainter& p, const QRectF& zone) const;

    // One <text>: its runs laid out once on one line in a font of 100 pixels, the line placed for
    // its anchor, and drawn from `origine` (the baseline's start) under `transformation`.
    struct Texte {
        std::unique_ptr<QTextLayout> mise;
        QPointF origine;
        QTransform transformation; // from its coordinates to the picture's
        qreal opacite = 1;
    };
    const std::vector<Texte>& textes() const { return textes_; }

private:
    mutable QSvgRenderer formes_; // the picture without its texts (Qt draws it through a non-const call)
    std::vector<Texte> textes_;
};
