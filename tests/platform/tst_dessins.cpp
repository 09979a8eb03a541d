// The artwork in the program's languages. ":/kova/<name>.svg" is the drawing of the language of the
// default locale, and the French one for any other; each drawing with words has one per language,
// of the French one's size, with no French word left in it. In every language each word is drawn
// whole inside its picture, inside the rectangle it is written on, and clear of the other words.
#include <QtTest>

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// The drawings that carry words, and those whose only words (digits, "OK", "KOVA") read the same in
// every language.
const QStringList avecDesMots = {
    QStringLiteral("accueil"),        QStringLiteral("bouteille6"),         QStringLiteral("feux"),
    QStringLiteral("legende_age"),    QStringLiteral("legende_boisson"),    QStringLiteral("legende_heure"),
    QStringLiteral("legende_poids"),  QStringLiteral("legende_repas"),      QStringLiteral("legende_sexe"),
    QStringLiteral("legende_taille"), QStringLiteral("navigation"),         QStringLiteral("quitter"),
    QStringLiteral("titre_consommateur"), QStringLiteral("titre_consommation"), QStringLiteral("titre_courbe"),
    QStringLiteral("titre_mode_emploi"),
};
const QStringList sansMotsATraduire = {
    QStringLiteral("consommateur1_choisi"), QStringLiteral("consommateur1_libre"),
    QStringLiteral("consommateur2_choisi"), QStringLiteral("consommateur2_libre"),
    QStringLiteral("ok"),                   QStringLiteral("titre_kova"),
};

// Words that stay as they are in a translation: the home screen's "menu" is also English, Dutch and
// Italian.
bool memeDansToutesLesLangues(const QString& mot)
{
    static const QRegularExpression chiffres(QStringLiteral("^[0-9]+$"));
    return chiffres.match(mot).hasMatch() || mot == QLatin1String("KOVA") || mot == QLatin1String("OK") ||
           mot == QLatin1String("menu");
}

// Pictures partly covered on their screen: only this part of them shows. The curve screen's
// comparison button stands over its title's picture from x = 257 on the screen, 207 in the picture.
const QHash<QString, QRectF> partieVisible = {
    {QStringLiteral("titre_courbe"), QRectF(0, 0, 207, 40)},
};

const QList<QLocale::Language> langues = {QLocale::French, QLocale::English, QLocale::German, QLocale::Dutch,
                                          QLocale::Italian};

// The drawing `nom` as the program reads it with `locale` as the default.
QByteArray dessin(const QString& nom, const QLocale& locale)
{
    QLocale::setDefault(locale);
    QFile fichier(QStringLiteral(":/kova/") + nom + QStringLiteral(".svg"));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QString baliseSvg(const QString& source)
{
    static const QRegularExpression balise(QStringLiteral("<svg\\b[^>]*>"));
    return balise.match(source).captured();
}

// What a drawing draws, element by element: its texts (with the words they show) and its shapes.
struct Element {
    qsizetype debut;
    qsizetype fin;
    bool texte;
    QString mots;
};

QList<Element> elements(const QString& source)
{
    static const QRegularExpression texte(QStringLiteral("<text\\b.*?</text>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression forme(
        QStringLiteral("<(rect|circle|ellipse|path|line|polyline|polygon)\\b[^>]*/>"));
    static const QRegularExpression balise(QStringLiteral("<[^>]*>"));
    QList<Element> liste;
    for (auto it = texte.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        liste.append({m.capturedStart(), m.capturedEnd(), true, m.captured().remove(balise).simplified()});
    }
    for (auto it = forme.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        liste.append({m.capturedStart(), m.capturedEnd(), false, {}});
    }
    std::sort(liste.begin(), liste.end(), [](const Element& a, const Element& b) { return a.debut < b.debut; });
    return liste;
}

// The box, in the picture's units, of what element `garde` alone draws: the picture is drawn with
// its other texts and shapes left out, finely and with room around it, so that what would fall
// outside it shows.
QRectF encre(const QString& source, const QList<Element>& liste, qsizetype garde, QSizeF taille)
{
    constexpr double marge = 10; // a word that runs further touches the edge, and is outside all the same
    constexpr double finesse = 4; // device pixels per unit of the picture
    QString seul = source;
    for (qsizetype i = liste.size() - 1; i >= 0; --i)
        if (i != garde)
            seul.remove(liste[i].debut, liste[i].fin - liste[i].debut);
    QSvgRenderer rendu(seul.toUtf8());
    rendu.setViewBox(QRectF(-marge, -marge, taille.width() + 2 * marge, taille.height() + 2 * marge));
    QImage image(qRound((taille.width() + 2 * marge) * finesse), qRound((taille.height() + 2 * marge) * finesse),
                 QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter p(&image);
        rendu.render(&p, QRectF(QPointF(0, 0), image.size()));
    }
    // A quarter covered: the faintest edge of a letter is not counted.
    const auto couvert = [](uchar alpha) { return alpha >= 64; };
    int gauche = image.width(), haut = image.height(), droite = -1, bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* debut = image.constScanLine(y);
        const uchar* fin = debut + image.width();
        const uchar* premier = std::find_if(debut, fin, couvert);
        if (premier == fin)
            continue;
        const auto dernier = std::find_if(std::make_reverse_iterator(fin), std::make_reverse_iterator(premier), couvert);
        gauche = std::min(gauche, int(premier - debut));
        droite = std::max(droite, int(dernier.base() - 1 - debut));
        haut = std::min(haut, y);
        bas = y;
    }
    if (droite < 0)
        return {};
    return QRectF(gauche / finesse - marge, haut / finesse - marge, (droite + 1 - gauche) / finesse,
                  (bas + 1 - haut) / finesse);
}

bool contient(const QRectF& dehors, const QRectF& dedans)
{
    constexpr double tolerance = 0.5; // half a pixel of the layout
    return dehors.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(dedans);
}

QString texteDe(const QRectF& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestDessins : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void cleanup() { QLocale::setDefault(localeDeDepart); }
    void suitLaLocale_data();
    void suitLaLocale();
    void uneParLangue_data();
    void uneParLangue();
    void motsALeurPlace_data();
    void motsALeurPlace();

private:
    const QLocale localeDeDepart;
};

void TestDessins::suitLaLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("titre");
    const QString fr = QStringLiteral("La courbe");
    const QString en = QStringLiteral("The curve");
    const QString de = QStringLiteral("Die Kurve");
    const QString nl = QStringLiteral("De curve");
    const QString it = QStringLiteral("La curva");
    // In turns, so that each row finds what the previous one left.
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << fr;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << en;
    QTest::newRow("fr_BE") << QLocale(QLocale::French, QLocale::Belgium) << fr;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << de;
    QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands) << nl;
    QTest::newRow("it_IT") << QLocale(QLocale::Italian, QLocale::Italy) << it;
    QTest::newRow("fr_CH") << QLocale(QLocale::French, QLocale::Switzerland) << fr;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << en;
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << de;
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << de;
    QTest::newRow("nl_BE") << QLocale(QLocale::Dutch, QLocale::Belgium) << nl;
    QTest::newRow("it_CH") << QLocale(QLocale::Italian, QLocale::Switzerland) << it;
    QTest::newRow("a language without its own drawings: French") << QLocale(QLocale::Spanish, QLocale::Spain) << fr;
    QTest::newRow("the C locale: French") << QLocale::c() << fr;
}

// What the program draws, read and drawn from the resource it names, follows QLocale::setDefault at
// each reading.
void TestDessins::suitLaLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, titre);
    const QByteArray lu = dessin(QStringLiteral("titre_courbe"), locale);
    QVERIFY2(QString::fromUtf8(lu).contains(QLatin1Char('>') + titre + QLatin1String("</text>")), lu.constData());
    QSvgRenderer rendu(QStringLiteral(":/kova/titre_courbe.svg"));
    QVERIFY(rendu.isValid());
    QImage image(285, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    rendu.render(&p);
    p.end();
    QSvgRenderer attendu(lu);
    QImage imageAttendue(image.size(), image.format());
    imageAttendue.fill(Qt::transparent);
    QPainter pa(&imageAttendue);
    attendu.render(&pa);
    pa.end();
    QCOMPARE(image, imageAttendue);
}

void TestDessins::uneParLangue_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("traduit");
    for (const QLocale::Language langue : langues.mid(1)) {
        const QLocale locale(langue);
        for (const QString& nom : avecDesMots)
            QTest::addRow("%s %s", qPrintable(locale.name()), qPrintable(nom)) << nom << locale << true;
        for (const QString& nom : sansMotsATraduire)
            QTest::addRow("%s %s", qPrintable(locale.name()), qPrintable(nom)) << nom << locale << false;
    }
}

// A drawing with words has its own drawing in each language, of the same size and view, in which no
// French word is left; one without has none, and the French one is drawn.
void TestDessins::uneParLangue()
{
    QFETCH(QString, nom);
    QFETCH(QLocale, locale);
    QFETCH(bool, traduit);
    const QString francais = QString::fromUtf8(dessin(nom, QLocale(QLocale::French, QLocale::France)));
    const QString traduction = QString::fromUtf8(dessin(nom, locale));
    QVERIFY(francais.contains(QLatin1String("<text")));
    if (!traduit) {
        QCOMPARE(traduction, francais);
        return;
    }
    QVERIFY(traduction != francais);
    QCOMPARE(baliseSvg(traduction), baliseSvg(francais));
    QStringList motsFrancais;
    for (const Element& e : elements(francais))
        if (e.texte)
            motsFrancais << e.mots;
    for (const Element& e : elements(traduction))
        if (e.texte && !memeDansToutesLesLangues(e.mots))
            QVERIFY2(!motsFrancais.contains(e.mots), qPrintable(QStringLiteral("still French: ") + e.mots));
}

void TestDessins::motsALeurPlace_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QLocale>("locale");
    for (const QLocale::Language langue : langues) {
        const QLocale locale(langue);
        for (const QString& nom : avecDesMots)
            QTest::addRow("%s %s", qPrintable(locale.name()), qPrintable(nom)) << nom << locale;
        if (langue == QLocale::French)
            for (const QString& nom : sansMotsATraduire)
                QTest::addRow("%s %s", qPrintable(locale.name()), qPrintable(nom)) << nom << locale;
    }
}

// Every word is drawn whole inside its picture (the program draws the picture at its place and size
// on the screen, and nothing beyond it) where the screen leaves it uncovered, inside the smallest rectangle under its middle (a button,
// a frame, a band), and clear of every other word. The shadow of a word repeats that word: the two
// may overlap. Text is laid out by Qt Svg at a fixed size and then scaled, so what holds here holds
// at every factor of the display.
void TestDessins::motsALeurPlace()
{
    QFETCH(QString, nom);
    QFETCH(QLocale, locale);
    const QByteArray lu = dessin(nom, locale);
    const QString source = QString::fromUtf8(lu);
    const QSizeF taille = QSvgRenderer(lu).viewBoxF().size();
    QVERIFY(!taille.isEmpty());
    const QRectF image = partieVisible.value(nom, QRectF(QPointF(0, 0), taille));

    const QList<Element> liste = elements(source);
    struct Mot {
        QString mots;
        QRectF encre;
    };
    QList<Mot> mots;
    QList<QRectF> rectangles;
    static const QRegularExpression rectangle(QStringLiteral("^<rect\\b"));
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].texte)
            mots.append({liste[i].mots, encre(source, liste, i, taille)});
        else if (rectangle.match(source.mid(liste[i].debut, 5)).hasMatch())
            rectangles.append(encre(source, liste, i, taille));
    }
    QVERIFY(!mots.isEmpty());

    for (const Mot& mot : mots) {
        const QString qui = mot.mots + QStringLiteral(" at ") + texteDe(mot.encre);
        QVERIFY2(!mot.encre.isEmpty(), qPrintable(mot.mots + QStringLiteral(": nothing drawn")));
        QVERIFY2(contient(image, mot.encre), qPrintable(qui + QStringLiteral(" leaves the picture's visible part ") + texteDe(image)));
        const QPointF milieu = mot.encre.center();
        const QRectF* sous = nullptr;
        for (const QRectF& r : rectangles)
            if (r.contains(milieu) && (!sous || r.width() * r.height() < sous->width() * sous->height()))
                sous = &r;
        if (sous)
            QVERIFY2(contient(*sous, mot.encre), qPrintable(qui + QStringLiteral(" crosses the edge of the rectangle ") +
                                                            texteDe(*sous) + QStringLiteral(" it is written on")));
        for (const Mot& autre : mots)
            if (&autre != &mot && autre.mots != mot.mots)
                QVERIFY2(!mot.encre.intersects(autre.encre),
                         qPrintable(qui + QStringLiteral(" overlaps ") + autre.mots + QStringLiteral(" at ") +
                                    texteDe(autre.encre)));
    }
}

QTEST_MAIN(TestDessins)
#include "tst_dessins.moc"
