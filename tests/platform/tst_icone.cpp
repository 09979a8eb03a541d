// The program's icon drawn from an SVG file by Qt Svg, with no plugin: every size drawn whole
// into its square, and nothing for a file that is not a readable SVG.
#include "icone.h"

#include <QtTest>

namespace {

// Red on the left half, nothing on the right: a picture drawn at its natural 4 x 4 size, or
// stretched, shows in the wrong places.
const QByteArray moitieRouge = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\" viewBox=\"0 0 4 4\">"
                               "<rect x=\"0\" y=\"0\" width=\"2\" height=\"4\" fill=\"#ff0000\"/></svg>";

} // namespace

class TestIcone : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void taille_data();
    void taille();
    void illisible_data();
    void illisible();

private:
    QString ecrit(const QString& nom, const QByteArray& contenu);

    QTemporaryDir dossier;
    QIcon icone;
};

QString TestIcone::ecrit(const QString& nom, const QByteArray& contenu)
{
    const QString chemin = dossier.filePath(nom);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size())
        qFatal("cannot write %s", qPrintable(chemin));
    return chemin;
}

void TestIcone::initTestCase()
{
    QVERIFY(dossier.isValid());
    icone = iconeSvg(ecrit(QStringLiteral("moitie.svg"), moitieRouge));
    QVERIFY(!icone.isNull());
}

void TestIcone::taille_data()
{
    QTest::addColumn<int>("cote");
    for (const int cote : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", cote) << cote;
}

// Each usual size is a picture of its own, not a smaller one scaled up: the window manager gets
// it as it is (_NET_WM_ICON).
void TestIcone::taille()
{
    QFETCH(int, cote);
    QVERIFY(icone.availableSizes().contains(QSize(cote, cote)));
    const QImage image = icone.pixmap(QSize(cote, cote), 1.0).toImage();
    QCOMPARE(image.size(), QSize(cote, cote));
    QCOMPARE(image.pixelColor(cote / 4, cote / 2), QColor(Qt::red));
    QCOMPARE(image.pixelColor(cote * 3 / 4, cote / 2).alpha(), 0);
}

void TestIcone::illisible_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("absent") << QStringLiteral("absent.svg") << QByteArray();
    QTest::newRow("pas du SVG") << QStringLiteral("texte.svg") << QByteArrayLiteral("[kova]\nlogo1024=logo.png\n");
    QTest::newRow("coupé") << QStringLiteral("coupe.svg") << moitieRouge.left(moitieRouge.size() / 2);
}

void TestIcone::illisible()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    const QString chemin = contenu.isNull() ? dossier.filePath(nom) : ecrit(nom, contenu);
    QVERIFY(iconeSvg(chemin).isNull());
}

QTEST_MAIN(TestIcone)
#include "tst_icone.moc"
