#include "zonedessin.h"

#include "apparence.h"

#include <QMouseEvent>
#include <QRegion>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

ZoneDessin::ZoneDessin(QWidget* parent, QSize taille, const QColor& fond)
    : QWidget(parent), taille_(taille), fond_(fond), largeur_(static_cast<float>(taille.width())),
      hauteur_(static_cast<float>(taille.height()))
{
    resize(taille);
    setMouseTracking(true);
}

// The picture is made at the first drawing: a screen not yet shown keeps none, and at a high
// factor they are large (1611 x 1111 pixels for the curve area at 2.8125).
QPixmap& ZoneDessin::surface() const
{
    if (dessin_.isNull()) {
        dessin_ = imageVide(taille_);
        dessin_.fill(fond_);
    }
    return dessin_;
}

namespace {
// The polyline without the points that lie within `tolerance` of the line through the points kept
// around them (Douglas and Peucker): a curve of three days has several samples to a pixel, and
// each corner costs its stroke a join. What is drawn moves by no more than the tolerance.
QPolygonF simplifie(const QPolygonF& points, qreal tolerance)
{
    if (points.size() < 3)
        return points;
    QList<bool> garde(points.size(), false);
    garde.first() = garde.last() = true;
    QList<std::pair<qsizetype, qsizetype>> aVoir{{0, points.size() - 1}};
    while (!aVoir.isEmpty()) {
        const auto [debut, fin] = aVoir.takeLast();
        const QPointF a = points[debut];
        const QPointF ab = points[fin] - a;
        const qreal longueur = std::hypot(ab.x(), ab.y());
        qreal plusLoin = -1;
        qsizetype ou = -1;
        for (qsizetype i = debut + 1; i < fin; ++i) {
            const QPointF ai = points[i] - a;
            const qreal distance =
                longueur > 0 ? std::abs(ab.x() * ai.y() - ab.y() * ai.x()) / longueur : std::hypot(ai.x(), ai.y());
            if (distance > plusLoin) {
                plusLoin = distance;
                ou = i;
            }
        }
        if (plusLoin > tolerance) {
            garde[ou] = true;
            aVoir.append({debut, ou});
            aVoir.append({ou, fin});
        }
    }
    QPolygonF resultat;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (garde[i])
            resultat << points[i];
    return resultat;
}

// A thick, smoothed trace (a curve) stroked a segment at a time, with discs at its joins and round
// ends. Qt's raster engine fills a long stroke's outline band by band, each band going over the
// whole outline: an evening's curve took 14 ms at 2.8125, and its pieces take under 1.
void peintEnMorceaux(QPainter& p, const QPolygonF& trace, const QPen& stylo)
{
    // The pen is cosmetic: its width and its dashes are pixels of the display.
    const QTransform versAppareil = p.combinedTransform() * p.deviceTransform();
    const qreal largeur = stylo.widthF();
    const bool plein = stylo.style() == Qt::SolidLine;
    const QList<qreal> motif = plein ? QList<qreal>{} : stylo.dashPattern(); // in pen widths
    qreal periode = 0;
    for (qreal m : motif)
        periode += m;
    // Whether the pen draws at this distance along the trace, in pen widths.
    const auto encre = [&](qreal parcouru) {
        if (plein)
            return true;
        qreal dans = std::fmod(parcouru, periode);
        for (qsizetype i = 0; i < motif.size(); ++i) {
            if (dans < motif[i])
                return i % 2 == 0;
            dans -= motif[i];
        }
        return false;
    };
    QPen segment = stylo;
    segment.setCapStyle(Qt::FlatCap);
    QList<qreal> distances{0};
    for (qsizetype i = 0; i + 1 < trace.size(); ++i) {
        if (!plein)
            segment.setDashOffset(std::fmod(distances.last(), periode));
        p.setPen(segment);
        p.drawLine(trace[i], trace[i + 1]);
        distances << distances.last() + versAppareil.map(QLineF(trace[i], trace[i + 1])).length() / largeur;
    }
    // A join where the pen draws, an end where it draws round: a disc as wide as the pen, a
    // polygon of 16 sides, within an eighth of a pixel of a circle up to 12 pixels wide, and filled
    // in a tenth of the time of Qt's ellipse, drawn in curves.
    const QTransform versTrace = versAppareil.inverted();
    const qreal rx = versTrace.map(QLineF(0, 0, largeur / 2, 0)).length();
    const qreal ry = versTrace.map(QLineF(0, 0, 0, largeur / 2)).length();
    constexpr int cotes = 16;
    QPolygonF disque;
    for (int i = 0; i < cotes; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / cotes;
        disque << QPointF(rx * std::cos(angle), ry * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(stylo.color());
    for (qsizetype i = 0; i < trace.size(); ++i) {
        const bool bout = i == 0 || i + 1 == trace.size();
        if ((!bout || stylo.capStyle() == Qt::RoundCap) && encre(distances[i]))
            p.drawPolygon(disque.translated(trace[i]));
    }
    p.setBrush(Qt::NoBrush);
}

// A trace in its pen: thin lines stay crisp on their pixel row; thick ones (the curves) are smoothed.
void peint(QPainter& p, const QPolygonF& trace, const QPen& stylo, bool lisse)
{
    p.setRenderHint(QPainter::Antialiasing, lisse);
    p.setBrush(Qt::NoBrush);
    if (lisse)
        return peintEnMorceaux(p, trace, stylo);
    // A tick of the time strip, a vertical line alone: square ends take Qt's quick way for lines,
    // where round ones went through the outline of the stroke, five times as long for a line 3
    // pixels wide. Its sides fall on the same columns; its ends differ by a corner pixel.
    if (trace.size() == 2 && trace[0].x() == trace[1].x() && stylo.style() == Qt::SolidLine) {
        QPen carre = stylo;
        carre.setCapStyle(Qt::SquareCap);
        p.setPen(carre);
        p.drawLine(trace[0], trace[1]);
        return;
    }
    p.setPen(stylo);
    p.drawPolyline(trace);
}
} // namespace

void ZoneDessin::termineTrace() const
{
    if (trace_.isEmpty())
        return;
    // Within a tenth of a pixel of the display. A trace is one run of lines from its start.
    if (trace_.size() > 2)
        trace_ = simplifie(trace_, 0.1 / ratioDePixels());
    aPeindre_.append({trace_, styloTrace_, traceLisse_});
    if (fondOuvert_)
        traitsFond_.append(aPeindre_.last());
    trace_.clear();
}

const QPixmap& ZoneDessin::dessin() const
{
    termineTrace();
    if (!aPeindre_.isEmpty()) {
        Peintre p(&surface());
        for (const Trait& t : std::as_const(aPeindre_))
            peint(p, t.trace, t.stylo, t.lisse);
        aPeindre_.clear();
    }
    return surface();
}

void ZoneDessin::efface()
{
    trace_.clear();
    aPeindre_.clear();
    if (!dessin_.isNull())
        dessin_.fill(fond_);
    traitsFond_.clear();
    fondOuvert_ = true;
    placesDessus_.clear();
    fondSeul_ = QPixmap();
    pointCourant_ = {};
    update();
}

void ZoneDessin::retiensFond()
{
    termineTrace();
    fondOuvert_ = false;
    fondSeul_ = QPixmap();
}

const QPixmap& ZoneDessin::imageFond()
{
    if (fondSeul_.isNull()) {
        fondSeul_ = imageVide(taille_);
        fondSeul_.fill(fond_);
        Peintre p(&fondSeul_);
        for (const Trait& t : std::as_const(traitsFond_))
            peint(p, t.trace, t.stylo, t.lisse);
    }
    return fondSeul_;
}

void ZoneDessin::revele(int x)
{
    x = qBound(0, x, width());
    if (x == revele_)
        return;
    repeint(revele_ < 0 ? width() : revele_, x);
    revele_ = x;
}

void ZoneDessin::reveleTout()
{
    if (revele_ < 0)
        return;
    repeint(revele_, width());
    revele_ = -1;
    fondSeul_ = QPixmap(); // made again for the next replay: no picture kept meanwhile
}

// One column more on each side: at a fractional factor a column of the layout spans parts of two
// pixels of the display. Over a few columns, only around the lines that cross them.
void ZoneDessin::repeint(int de, int a)
{
    constexpr int quelquesColonnes = 24;
    const QRect colonnes(QPoint(std::min(de, a) - 1, 0), QPoint(std::max(de, a) + 1, height() - 1));
    if (colonnes.width() > quelquesColonnes)
        return update(colonnes);
    QRegion region;
    for (const QRectF& place : std::as_const(placesDessus_))
        if (place.right() >= colonnes.left() && place.left() <= colonnes.right() + 1)
            region += place.toAlignedRect() & colonnes;
    update(region);
}

void ZoneDessin::setLargeurEchelle(float largeur) { largeur_ = largeur; }
void ZoneDessin::setHauteurEchelle(float hauteur) { hauteur_ = hauteur; }

void ZoneDessin::setCouleur(int rouge, int vert, int bleu)
{
    couleur_ = QColor(qBound(0, rouge, 255), qBound(0, vert, 255), qBound(0, bleu, 255));
}

void ZoneDessin::setStyle(int style)
{
    style_ = style == Tirets ? Qt::DashLine : style == Pointilles ? Qt::DotLine : Qt::SolidLine;
}

void ZoneDessin::setEpaisseur(int pixels) { epaisseur_ = qMax(1, pixels); }
void ZoneDessin::setPointCourant(float x, float y) { pointCourant_ = {x, y}; }
void ZoneDessin::setTaillePolice(double points) { taillePolice_ = points; }

QPointF ZoneDessin::versPixels(QPointF u) const
{
    return {(u.x() - gauche_) * taille_.width() / largeur_, (u.y() - haut_) * taille_.height() / hauteur_};
}

QPointF ZoneDessin::versUtilisateur(QPointF p) const
{
    return {gauche_ + p.x() * largeur_ / taille_.width(), haut_ + p.y() * hauteur_ / taille_.height()};
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* evenement)
{
    Q_EMIT sourisDeplacee(versUtilisateur(evenement->position()));
}

// Widths are pixels of the layout, drawn as whole device pixels so that lines stay crisp at any
// scale of the display.
QPen ZoneDessin::stylo() const
{
    const int largeur = qMax(1, qRound(epaisseur_ * ratioDePixels()));
    // Round ends would close the gaps of a dashed or dotted line.
    QPen stylo(couleur_, largeur, style_, style_ == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    stylo.setCosmetic(true);
    return stylo;
}

void ZoneDessin::ligneVers(float x, float y)
{
    const QPointF fin(x, y);
    const QPointF a = versPixels(pointCourant_);
    const QPointF b = versPixels(fin);
    pointCourant_ = fin;
    // A scale of zero width or height maps nowhere: nothing to draw.
    if (!qIsFinite(a.x()) || !qIsFinite(a.y()) || !qIsFinite(b.x()) || !qIsFinite(b.y()))
        return;
    const QPen s = stylo();
    if (trace_.isEmpty() || s != styloTrace_ || trace_.last() != a) {
        termineTrace();
        styloTrace_ = s;
        traceLisse_ = epaisseur_ > 1;
        trace_ << a;
    }
    trace_ << b;
    if (!fondOuvert_) {
        const qreal marge = epaisseur_ + 1; // round ends and smoothing
        placesDessus_.append(QRectF(a, b).normalized().adjusted(-marge, -marge, marge, marge));
    }
    // Once until the next paint: a strip draws hundreds of ticks.
    if (!repeintDemande_) {
        repeintDemande_ = true;
        update();
    }
}

void ZoneDessin::paintEvent(QPaintEvent*)
{
    repeintDemande_ = false;
    dessin();
    Peintre p(this);
    // At a fractional factor the area's edges fall inside device pixels that its picture, whole
    // pixels wide, may leave uncovered: they take the area's own background, not the screen's.
    p.fillRect(rect().adjusted(-1, -1, 1, 1), fond_);
    if (dessin_.isNull())
        return;
    if (revele_ < 0) {
        p.drawPixmap(0, 0, dessin_);
        return;
    }
    // Each part over its own columns: every pixel of the display is drawn once.
    p.save();
    p.setClipRect(QRect(0, 0, revele_, height()), Qt::IntersectClip);
    p.drawPixmap(0, 0, dessin_);
    p.restore();
    p.setClipRect(QRect(revele_, 0, width() - revele_, height()), Qt::IntersectClip);
    p.drawPixmap(0, 0, imageFond());
}

// A resized area keeps the size of its unit and what was drawn.
void ZoneDessin::resizeEvent(QResizeEvent* evenement)
{
    const QSize avant = taille_;
    const QSize apres = evenement->size();
    if (avant == apres || apres.isEmpty())
        return;
    if (!dessin_.isNull() || !trace_.isEmpty() || !aPeindre_.isEmpty()) {
        dessin();
        QPixmap nouveau = imageVide(apres);
        nouveau.fill(fond_);
        Peintre(&nouveau).drawPixmap(0, 0, dessin_);
        dessin_ = nouveau;
    }
    fondSeul_ = QPixmap();
    if (!avant.isEmpty()) {
        largeur_ = largeur_ * static_cast<float>(apres.width()) / static_cast<float>(avant.width());
        hauteur_ = hauteur_ * static_cast<float>(apres.height()) / static_cast<float>(avant.height());
    }
    taille_ = apres;
}
