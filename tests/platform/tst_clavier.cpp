// Keys held down reach the panes as one release for each press, whether Qt marked the window
// system's repeats or not.
#include "unerelacheparappui.h"

#include <QtTest>

namespace {

// What reaches the window: the releases that are no marked repeat, as the panes take them.
class Cible : public QObject {
public:
    QStringList relaches;

protected:
    bool event(QEvent* evenement) override
    {
        const auto* cle = static_cast<const QKeyEvent*>(evenement);
        if (evenement->type() == QEvent::KeyRelease && !cle->isAutoRepeat())
            relaches << QStringLiteral("%1%2")
                            .arg(cle->key() == Qt::Key_End ? QStringLiteral("f") : QString())
                            .arg(cle->timestamp());
        return QObject::event(evenement);
    }
};

} // namespace

class TestClavier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneRelacheParAppui_data();
    void uneRelacheParAppui();
};

void TestClavier::uneRelacheParAppui_data()
{
    // Events of Page Down ("f": of End), "A" pressed or "R" released at a time in ms, "*" when Qt
    // marked it a repeat; the releases that reach the window.
    QTest::addColumn<QString>("evenements");
    QTest::addColumn<QStringList>("relaches");
    QTest::newRow("a short press") << "A100 R150" << QStringList{QStringLiteral("150")};
    QTest::newRow("held, every repeat marked")
        << "A100 R760* A760* R800* A800* R1600" << QStringList{QStringLiteral("1600")};
    QTest::newRow("held, no repeat marked") << "A100 R760 A760 R800 A800 R1600" << QStringList{QStringLiteral("760")};
    QTest::newRow("held, some repeats marked")
        << "A100 R760* A760* R800 A800 R840* A840* R1600" << QStringList{QStringLiteral("800")};
    QTest::newRow("pressed again at once")
        << "A100 R150 A151 R200" << QStringList{QStringLiteral("150"), QStringLiteral("200")};
    QTest::newRow("another key while one is held")
        << "A100 R760 A760 fA770 fR780 R800 A800 R1600" << QStringList{QStringLiteral("760"), QStringLiteral("f780")};
    QTest::newRow("a release without its press") << "R150" << QStringList{QStringLiteral("150")};
    // Events made without a time, as tests send them, are each a press and its release.
    QTest::newRow("without times") << "A0 R0 A0 R0" << QStringList{QStringLiteral("0"), QStringLiteral("0")};
}

void TestClavier::uneRelacheParAppui()
{
    QFETCH(QString, evenements);
    QFETCH(QStringList, relaches);
    Cible fenetre;
    UneRelacheParAppui filtre;
    fenetre.installEventFilter(&filtre);
    static const QRegularExpression motif(QStringLiteral("^(f?)([AR])(\\d+)(\\*?)$"));
    for (const QString& e : evenements.split(QLatin1Char(' '))) {
        const QRegularExpressionMatch m = motif.match(e);
        QVERIFY2(m.hasMatch(), qPrintable(e));
        QKeyEvent cle(m.captured(2) == u"A" ? QEvent::KeyPress : QEvent::KeyRelease,
                      m.captured(1).isEmpty() ? Qt::Key_PageDown : Qt::Key_End, Qt::NoModifier, QString(),
                      !m.captured(4).isEmpty());
        cle.setTimestamp(m.captured(3).toULongLong());
        QCoreApplication::sendEvent(&fenetre, &cle);
    }
    QCOMPARE(fenetre.relaches, relaches);
}

QTEST_GUILESS_MAIN(TestClavier)
#include "tst_clavier.moc"
