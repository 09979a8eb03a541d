#include "dessinsvg.h"

#include <QFile>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {
// What a text inherits from the elements around it.
struct Style {
    QString famille;
    qreal taille = 16;
    int graisse = QFont::Normal;
    QColor remplissage = Qt::black;
    qreal opaciteRemplissage = 1;
    Qt::Alignment ancrage = Qt::AlignLeft;
    bool espacesGardes = false; // xml:space="preserve"
    QTransform transformation;  // to the picture's coordinates
};

QList<qreal> nombres(QStringView texte)
{
    static const QRegularExpression separateur(QStringLiteral("[\\s,]+"));
    QList<qreal> resultat;
    for (const QString& nombre : texte.toString().split(separateur, Qt::SkipEmptyParts))
        resultat << nombre.toDouble();
    return resultat;
}

// An SVG transform list: translate, scale, rotate and matrix. The last one listed applies first.
QTransform transformation(QStringView texte)
{
    static const QRegularExpression fonction(QStringLiteral("(\\w+)\\s*\\(([^)]*)\\)"));
    QTransform resultat;
    for (const QRegularExpressionMatch& m : fonction.globalMatch(texte)) {
        const QList<qreal> a = nombres(m.capturedView(2));
        const QString nom = m.captured(1);
        QTransform t;
        if (nom == QLatin1String("translate") && !a.isEmpty())
            t.translate(a[0], a.value(1));
        else if (nom == QLatin1String("scale") && !a.isEmpty())
            t.scale(a[0], a.size() > 1 ? a[1] : a[0]);
        else if (nom == QLatin1String("rotate") && !a.isEmpty())
            t.translate(a.value(1), a.value(2)).rotate(a[0]).translate(-a.value(1), -a.value(2));
        else if (nom == QLatin1String("matrix") && a.size() == 6)
            t = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        resultat = t * resultat;
    }
    return resultat;
}

int graisse(QStringView texte, int heritee)
{
    if (texte == QLatin1String("normal"))
        return QFont::Normal;
    if (texte == QLatin1String("bold"))
        return QFont::Bold;
    bool nombre = false;
    const int valeur = texte.toInt(&nombre);
    return nombre ? std::clamp(valeur, 1, 1000) : heritee;
}

// The element's own presentation attributes over what it inherits.
Style herite(const Style& parent, const QXmlStreamAttributes& attributs)
{
    Style s = parent;
    for (const QXmlStreamAttribute& a : attributs) {
        const QStringView nom = a.qualifiedName();
        const QStringView valeur = a.value();
        if (nom == QLatin1String("font-family"))
            s.famille = valeur.trimmed().toString().remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        else if (nom == QLatin1String("font-size") && valeur.toDouble() > 0)
            s.taille = valeur.toDouble();
        else if (nom == QLatin1String("font-weight"))
            s.graisse = graisse(valeur, s.graisse);
        else if (nom == QLatin1String("fill") && QColor::isValidColorName(valeur))
            s.remplissage = QColor::fromString(valeur);
        else if (nom == QLatin1String("fill-opacity"))
            s.opaciteRemplissage = std::clamp(valeur.toDouble(), 0.0, 1.0);
        else if (nom == QLatin1String("text-anchor"))
            s.ancrage = valeur == QLatin1String("middle") ? Qt::AlignHCenter
                        : valeur == QLatin1String("end")  ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        else if (nom == QLatin1String("xml:space"))
            s.espacesGardes = valeur == QLatin1String("preserve");
    }
    if (attributs.hasAttribute(QStringLiteral("transform")))
        s.transformation = transformation(attributs.value(QStringLiteral("transform"))) * parent.transformation;
    return s;
}

// A run of a text in one style.
struct Morceau {
    QString texte;
    QFont police; // its size in pixels of the picture
    QColor couleur;
};

// A run of a <text> as read: its characters, whether a <tspan> holds them, and its style.
struct Brut {
    QString texte;
    bool dansTspan;
    Style style;
};

// The runs of a <text> joined into one line as Qt's renderer joins them: outside xml:space
// "preserve", each run's blanks folded, and one space kept between runs where either had one.
QList<Morceau> morceaux(const QList<Brut>& bruts, qreal echelle)
{
    QList<Morceau> resultat;
    bool espaceApres = false;
    qsizetype longueur = 0; // of the line so far
    for (const Brut& b : bruts) {
        QString texte = b.texte;
        texte.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const bool plie = !b.style.espacesGardes;
        const bool espaceAvant =
            !espaceApres && !b.dansTspan && plie && longueur > 0 && texte.startsWith(QLatin1Char(' '));
        bool espaceEnsuite = !b.dansTspan && plie && texte.endsWith(QLatin1Char(' '));
        if (plie) {
            texte = texte.simplified();
            if (texte.isEmpty())
                espaceEnsuite = false;
        }
        // The space goes with the run before it after a run that ended with one, with this run
        // when it began with one.
        if (espaceApres) {
            resultat.last().texte += QLatin1Char(' ');
            ++longueur;
        } else if (espaceAvant) {
            texte.prepend(QLatin1Char(' '));
        }
        espaceApres = espaceEnsuite;
        longueur += texte.size();
        QFont police;
        if (!b.style.famille.isEmpty())
            police.setFamily(b.style.famille);
        police.setWeight(static_cast<QFont::Weight>(b.style.graisse));
        police.setPixelSize(static_cast<int>(b.style.taille * echelle));
        resultat.append({texte, police, b.style.remplissage});
    }
    return resultat;
}

// The runs on one line, its start where the anchor puts it.
std::unique_ptr<QTextLayout> miseEnPage(const QList<Morceau>& morceaux, Qt::Alignment ancrage)
{
    QString ligne;
    QList<QTextLayout::FormatRange> formats;
    for (const Morceau& m : morceaux) {
        QTextLayout::FormatRange f;
        f.start = static_cast<int>(ligne.size());
        f.length = static_cast<int>(m.texte.size());
        f.format.setFont(m.police);
        f.format.setForeground(m.couleur);
        formats << f;
        ligne += m.texte;
    }
    auto mise = std::make_unique<QTextLayout>(ligne);
    mise->setFormats(formats);
    mise->beginLayout();
    QTextLine l = mise->createLine();
    while (mise->createLine().isValid()) {
    }
    mise->endLayout();
    if (!l.isValid())
        return mise;
    qreal x = 0;
    if (ancrage == Qt::AlignHCenter)
        x = -0.5 * l.naturalTextWidth();
    else if (ancrage == Qt::AlignRight)
        x = -l.naturalTextWidth();
    l.setPosition(QPointF(x, -l.ascent()));
    return mise;
}
} // namespace

DessinSvg::DessinSvg(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader lecteur(&fichier);
    QByteArray sansTextes;
    QXmlStreamWriter ecrivain(&sansTextes);
    QList<Style> styles{Style()};
    while (!lecteur.atEnd()) {
        lecteur.readNext();
        if (lecteur.isStartElement() && lecteur.name() == QLatin1String("text")) {
            const Style duTexte = herite(styles.last(), lecteur.attributes());
            const QPointF origine(lecteur.attributes().value(QStringLiteral("x")).toDouble(),
                                  lecteur.attributes().value(QStringLiteral("y")).toDouble());
            QList<Brut> bruts;
            QList<Style> dedans{duTexte};
            while (!lecteur.atEnd() && !dedans.isEmpty()) {
                lecteur.readNext();
                if (lecteur.isStartElement())
                    dedans << herite(dedans.last(), lecteur.attributes());
                else if (lecteur.isEndElement())
                    dedans.removeLast();
                else if (lecteur.isCharacters())
                    bruts.append({lecteur.text().toString(), dedans.size() > 1, dedans.last()});
            }
            // Laid out in a font of 100 pixels, as Qt's renderer does, and drawn scaled down.
            const qreal echelle = 100.0 / duTexte.taille;
            textes_.push_back({miseEnPage(morceaux(bruts, echelle), duTexte.ancrage), origine * echelle,
                               QTransform::fromScale(1 / echelle, 1 / echelle) * duTexte.transformation,
                               duTexte.opaciteRemplissage});
            continue;
        }
        if (lecteur.isStartElement())
            styles << herite(styles.last(), lecteur.attributes());
        else if (lecteur.isEndElement() && styles.size() > 1)
            styles.removeLast();
        ecrivain.writeCurrentToken(lecteur);
    }
    if (lecteur.hasError()) {
        textes_.clear(); // not a picture: stays invalid, and draws nothing
        return;
    }
    formes_.load(sansTextes);
}

void DessinSvg::dessine(QPainter& p, const QRectF& zone) const
{
    if (!isValid())
        return;
    formes_.render(&p, zone);
    if (textes_.empty())
        return;
    // The picture's coordinates mapped over the zone, as Qt's renderer maps them.
    const QRectF vue = formes_.viewBoxF();
    QTransform versZone;
    if (!vue.isEmpty() && vue != zone)
        versZone.translate(zone.x() - vue.x() * zone.width() / vue.width(),
                           zone.y() - vue.y() * zone.height() / vue.height())
            .scale(zone.width() / vue.width(), zone.height() / vue.height());
    p.save();
    const QTransform monde = p.worldTransform();
    const qreal opacite = p.opacity();
    for (const Texte& t : textes_) {
        p.setWorldTransform(t.transformation * versZone * monde);
        p.setOpacity(opacite * t.opacite);
        t.mise->draw(&p, t.origine);
    }
    p.restore();
}
