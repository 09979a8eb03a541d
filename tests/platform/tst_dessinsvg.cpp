// Artwork drawn with its words through Qt's text engine stands as Qt's SVG renderer draws it: each
// word where the renderer puts it, in its size, weight and colour, for every picture of the artwork and for a
// small drawing with what the artwork's words use (inherited styles, runs in another weight and
// colour, the three anchors, a rotated group, kept blanks, a faded text), at factors 1 and 2.8125.
#include "dessinsvg.h"

#include <QtTest>

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {
const char* const petitDessin =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\">\n"
    "  <rect x=\"0\" y=\"0\" width=\"300\" height=\"200\" fill=\"#003366\"/>\n"
    "  <g font-family=\"Open Sans\" font-size=\"20\" fill=\"#FFFFFF\">\n"
    "    <text x=\"10\" y=\"30\"><tspan font-weight=\"bold\">KOVA</tspan> montre   la\n"
    "      courbe</text>\n"
    "    <text x=\"150\" y=\"60\" text-anchor=\"middle\" font-weight=\"800\">au milieu</text>\n"
    "    <text x=\"290\" y=\"90\" text-anchor=\"end\" fill=\"#FFFF00\" fill-opacity=\"0.7\">à droite</text>\n"
    "  </g>\n"
    "  <text xml:space=\"preserve\" x=\"10\" y=\"120\" font-family=\"Open Sans\" font-size=\"14.5\" fill=\"#FFFF00\">Deux<tspan font-weight=\"bold\" fill=\"#FFFFFF\"> : gardés</tspan></text>\n"
    "  <g transform=\"translate(270 190) rotate(-90)\">\n"
    "    <text x=\"0\" y=\"0\" font-family=\"Open Sans Condensed\" font-size=\"26.5\" font-weight=\"bold\" fill=\"#C0C000\">Prémix</text>\n"
    "  </g>\n"
    "</svg>\n";

QImage parQt(const QString& chemin, QSize taille)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QSvgRenderer(chemin).render(&p, QRectF(QPointF(0, 0), taille));
    return image;
}

QImage parDessinSvg(const QString& chemin, QSize taille)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const DessinSvg dessin(chemin);
    dessin.dessine(p, QRectF(QPointF(0, 0), taille));
    return image;
}

int ecart(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Each pixel as the mean of the 3 x 3 around it: letters drawn from their outlines and from
// letters the text engine keeps differ in their edges' grey and by a fraction of a pixel; a word
// out of place, in another size, weight or colour differs by far more.
QImage flou(const QImage& image)
{
    QImage resultat(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int somme[4] = {};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.valid(x + dx, y + dy)) {
                        const QRgb c = image.pixel(x + dx, y + dy);
                        somme[0] += qRed(c), somme[1] += qGreen(c), somme[2] += qBlue(c), somme[3] += qAlpha(c);
                        ++n;
                    }
            resultat.setPixel(x, y, qRgba(somme[0] / n, somme[1] / n, somme[2] / n, somme[3] / n));
        }
    return resultat;
}

// The pixels where the two pictures, blurred, differ by more than a quarter of the range.
int pixelsDifferents(const QImage& a, const QImage& b)
{
    const QImage fa = flou(a);
    const QImage fb = flou(b);
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differents += ecart(fa.pixel(x, y), fb.pixel(x, y)) > 64 ? 1 : 0;
    return differents;
}
} // namespace

class TestDessinSvg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(dossier_.isValid());
        QFile fichier(dossier_.filePath(QStringLiteral("petit.svg")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(petitDessin);
    }

    void commeLeRenduDeQt_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<double>("facteur");
        QStringList chemins{dossier_.filePath(QStringLiteral("petit.svg"))};
        for (QDirIterator i(QStringLiteral(":/kova"), {QStringLiteral("*.svg")}); i.hasNext();)
            chemins << i.next();
        for (const QString& chemin : chemins)
            for (const double facteur : {1.0, 2.8125})
                QTest::addRow("%s@%g", qPrintable(QFileInfo(chemin).baseName()), facteur) << chemin << facteur;
    }

    void commeLeRenduDeQt()
    {
        QFETCH(QString, chemin);
        QFETCH(double, facteur);
        const QSize taille = (QSvgRenderer(chemin).viewBoxF().size() * facteur).toSize();
        const QImage attendue = parQt(chemin, taille);
        const QImage obtenue = parDessinSvg(chemin, taille);
        // A few pixels where a letter's edge falls differently; a word two pixels off differs by
        // hundreds, in the smallest picture with words.
        const int differents = pixelsDifferents(obtenue, attendue);
        QVERIFY2(differents <= 5, qPrintable(QString::number(differents)));
    }

    // The words are the program's: none is left to Qt's renderer, none is lost.
    void lesMotsLus()
    {
        const DessinSvg dessin(dossier_.filePath(QStringLiteral("petit.svg")));
        QVERIFY(dessin.isValid());
        QStringList lignes;
        for (const DessinSvg::Texte& t : dessin.textes())
            lignes << t.mise->text();
        QCOMPARE(lignes, QStringList({QStringLiteral("KOVA montre la courbe"), QStringLiteral("au milieu"),
                                      QStringLiteral("à droite"), QStringLiteral("Deux : gardés"),
                                      QStringLiteral("Prémix")}));
    }

    void pasUnDessin()
    {
        QVERIFY(!DessinSvg(dossier_.filePath(QStringLiteral("absent.svg"))).isValid());
        QFile faux(dossier_.filePath(QStringLiteral("faux.svg")));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("<svg><text>coupé");
        faux.close();
        const DessinSvg dessin(faux.fileName());
        QVERIFY(!dessin.isValid());
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        dessin.dessine(p, QRectF(0, 0, 10, 10)); // draws nothing, and does not fail
    }

private:
    QTemporaryDir dossier_;
};

QTEST_MAIN(TestDessinSvg)
#include "tst_dessinsvg.moc"
