// The platform the program finds before Qt looks: the ones Qt would try, in its order, whether
// their plugin is there, whether their display answers, and what is said when none can be used.
#include "affichage.h"

#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A socket that accepts connections, where a compositor's would be.
class PriseEcoutee {
public:
    explicit PriseEcoutee(const QString& chemin) : prise_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const QByteArray octets = QFile::encodeName(chemin);
        std::memcpy(adresse.sun_path, octets.constData(), static_cast<size_t>(octets.size()));
        ecoute_ = prise_ >= 0 && ::bind(prise_, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0 &&
                  ::listen(prise_, 4) == 0;
    }
    ~PriseEcoutee()
    {
        if (prise_ >= 0)
            ::close(prise_);
    }
    PriseEcoutee(const PriseEcoutee&) = delete;
    PriseEcoutee& operator=(const PriseEcoutee&) = delete;
    bool ecoute() const { return ecoute_; }

private:
    int prise_;
    bool ecoute_ = false;
};

QString pluginOffscreen()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");
}

} // namespace

class TestAffichage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plateformesEssayees_data();
    void plateformesEssayees();
    void plateformeInstallee();
    void priseWayland_data();
    void priseWayland();
    void verification_data();
    void verification();
    void plateformeRetenue();
    void texteDePlusieursRaisons();
};

void TestAffichage::plateformesEssayees_data()
{
    QTest::addColumn<QString>("plateforme");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QStringList>("essayees");
    const QStringList x11{QStringLiteral("xcb")};
    const QStringList waylandPuisX11{QStringLiteral("wayland"), QStringLiteral("xcb")};
    QTest::newRow("nothing set: X11, as Qt's default") << QString() << false << QString() << x11;
    QTest::newRow("X11 session") << QString() << false << QStringLiteral("x11") << x11;
    QTest::newRow("WAYLAND_DISPLAY: Wayland, then X11") << QString() << true << QString() << waylandPuisX11;
    QTest::newRow("Wayland session without WAYLAND_DISPLAY")
        << QString() << false << QStringLiteral("wayland") << waylandPuisX11;
    QTest::newRow("xcb named, in a Wayland session")
        << QStringLiteral("xcb") << true << QStringLiteral("wayland") << x11;
    QTest::newRow("options kept") << QStringLiteral("offscreen:configfile=/tmp/ecran.json") << false << QString()
                                  << QStringList{QStringLiteral("offscreen:configfile=/tmp/ecran.json")};
    QTest::newRow("a list, blanks and empty entries dropped")
        << QStringLiteral(" wayland ;; xcb:nograb;") << false << QString()
        << QStringList{QStringLiteral("wayland"), QStringLiteral("xcb:nograb")};
}

void TestAffichage::plateformesEssayees()
{
    QFETCH(QString, plateforme);
    QFETCH(bool, waylandDisplay);
    QFETCH(QString, session);
    QFETCH(QStringList, essayees);
    EnvironnementAffichage environnement;
    environnement.plateforme = plateforme;
    environnement.waylandDisplayDefini = waylandDisplay;
    environnement.waylandDisplay = waylandDisplay ? QStringLiteral("wayland-1") : QString();
    environnement.typeDeSession = session;
    QCOMPARE(::plateformesEssayees(environnement), essayees);
    QCOMPARE(nomDePlateforme(QStringLiteral("xcb:nograb")), QStringLiteral("xcb"));
}

// Found by the names its metadata gives, never by the file's name, and without loading it.
void TestAffichage::plateformeInstallee()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY2(QFile::copy(pluginOffscreen(), dossier.filePath(QStringLiteral("libautre.so"))),
             qPrintable(pluginOffscreen()));
    QFile faux(dossier.filePath(QStringLiteral("libqwayland-generic.so")));
    QVERIFY(faux.open(QIODevice::WriteOnly));
    faux.write("not a plugin\n");
    faux.close();

    const QStringList dossiers{QStringLiteral("/nulle/part"), dossier.path()};
    QVERIFY(::plateformeInstallee(QStringLiteral("offscreen"), dossiers));
    QVERIFY(::plateformeInstallee(QStringLiteral("OffScreen"), dossiers));
    QVERIFY(!::plateformeInstallee(QStringLiteral("wayland"), dossiers));
    QVERIFY(!::plateformeInstallee(QStringLiteral("xcb"), dossiers));
    QVERIFY(!::plateformeInstallee(QStringLiteral("offscreen"), {}));
    // Qt's own folder holds the X11 plugin, which every Qt of a desktop has.
    QVERIFY(::plateformeInstallee(QStringLiteral("xcb"), dossiersDesPlateformes()));
}

void TestAffichage::priseWayland_data()
{
    QTest::addColumn<bool>("defini");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("prise");
    QTest::newRow("a name, in XDG_RUNTIME_DIR")
        << true << QStringLiteral("wayland-1") << QStringLiteral("/run/user/1000")
        << QStringLiteral("/run/user/1000/wayland-1");
    QTest::newRow("unset: wayland-0") << false << QString() << QStringLiteral("/run/user/1000")
                                      << QStringLiteral("/run/user/1000/wayland-0");
    QTest::newRow("a path, without XDG_RUNTIME_DIR")
        << true << QStringLiteral("/tmp/w/wayland-2") << QString() << QStringLiteral("/tmp/w/wayland-2");
    QTest::newRow("a name without XDG_RUNTIME_DIR: none")
        << true << QStringLiteral("wayland-1") << QString() << QString();
    QTest::newRow("set but empty: none") << true << QString() << QStringLiteral("/run/user/1000") << QString();
}

void TestAffichage::priseWayland()
{
    QFETCH(bool, defini);
    QFETCH(QString, nom);
    QFETCH(QString, dossier);
    QFETCH(QString, prise);
    EnvironnementAffichage environnement;
    environnement.waylandDisplayDefini = defini;
    environnement.waylandDisplay = nom;
    environnement.dossierDExecution = dossier;
    QCOMPARE(::priseWayland(environnement), prise);
}

// The starts where no platform can be used, each with the reasons in the order Qt would have tried.
// The plugins are looked for in a folder that holds the offscreen one alone, as a Qt without its
// Wayland and X11 plugins; or in Qt's own folders ("qt").
void TestAffichage::verification_data()
{
    QTest::addColumn<QString>("plateforme");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("plugins");
    QTest::addColumn<QStringList>("raisons");
    const QString rien;
    const QString seul = QStringLiteral("offscreen seul");
    const QString qt = QStringLiteral("qt");
    const QString sansQtWayland =
        QStringLiteral("la prise en charge de Wayland par Qt n'est pas installée (paquet qt6-wayland)");
    const QString sansCompositeur =
        QStringLiteral("le compositeur Wayland « absent-0 » (WAYLAND_DISPLAY) ne répond pas");
    const QString sansDisplay = QStringLiteral("DISPLAY n'est pas défini");
    QTest::newRow("Wayland session, Qt without its Wayland plugin, no X11")
        << rien << rien << QStringLiteral("absent-0") << seul
        << QStringList{sansQtWayland, QStringLiteral("la plateforme « xcb » de Qt n'est pas installée")};
    QTest::newRow("Wayland named, Qt without its Wayland plugin")
        << QStringLiteral("wayland-egl") << QStringLiteral(":0") << rien << seul << QStringList{sansQtWayland};
    QTest::newRow("a platform that is not there")
        << QStringLiteral("nulle:option") << rien << rien << qt
        << QStringList{QStringLiteral("la plateforme « nulle » de Qt n'est pas installée")};
    QTest::newRow("WAYLAND_DISPLAY without its compositor, no X11")
        << rien << rien << QStringLiteral("absent-0") << qt << QStringList{sansCompositeur, sansDisplay};
    QTest::newRow("nothing set") << rien << rien << rien << qt
                                 << QStringList{QStringLiteral("ni DISPLAY ni WAYLAND_DISPLAY n'est défini")};
}

void TestAffichage::verification()
{
    QFETCH(QString, plateforme);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, plugins);
    QFETCH(QStringList, raisons);
    if (plugins == u"qt" && !waylandDisplay.isEmpty() &&
        !::plateformeInstallee(QStringLiteral("wayland"), dossiersDesPlateformes()))
        QSKIP("Qt's Wayland plugin (qt6-wayland) is not installed");
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY(QFile::copy(pluginOffscreen(), dossier.filePath(QStringLiteral("libqoffscreen.so"))));

    EnvironnementAffichage environnement;
    environnement.plateforme = plateforme;
    environnement.display = display;
    environnement.waylandDisplayDefini = !waylandDisplay.isEmpty();
    environnement.waylandDisplay = waylandDisplay;
    environnement.dossierDExecution = dossier.path(); // no compositor's socket there
    const QByteArray avant = qgetenv("QT_QPA_PLATFORM");
    const VerificationAffichage verification(environnement,
                                             plugins == u"qt" ? dossiersDesPlateformes() : QStringList{dossier.path()});
    QVERIFY(verification.refusee());
    QCOMPARE(verification.raisons(), raisons);
    QCOMPARE(verification.plateforme(), QString());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), avant);
}

// The first platform that can be used is the one Qt is told to use, until the check lets go.
void TestAffichage::plateformeRetenue()
{
    if (!::plateformeInstallee(QStringLiteral("wayland"), dossiersDesPlateformes()))
        QSKIP("Qt's Wayland plugin (qt6-wayland) is not installed");
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const PriseEcoutee compositeur(dossier.filePath(QStringLiteral("wayland-7")));
    QVERIFY(compositeur.ecoute());

    EnvironnementAffichage environnement;
    environnement.waylandDisplayDefini = true;
    environnement.waylandDisplay = QStringLiteral("wayland-7");
    environnement.dossierDExecution = dossier.path();
    const QByteArray avant = qgetenv("QT_QPA_PLATFORM");
    {
        VerificationAffichage verification(environnement);
        QVERIFY(!verification.refusee());
        QCOMPARE(verification.plateforme(), QStringLiteral("wayland"));
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
        verification.lache();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), avant);
    }

    // Passed over: a platform that is not there, and a Wayland name without its compositor.
    environnement.plateforme = QStringLiteral("nulle;wayland:sans;offscreen:configfile=/tmp/ecran.json");
    environnement.waylandDisplay = QStringLiteral("wayland-8");
    {
        const VerificationAffichage verification(environnement);
        QVERIFY(!verification.refusee());
        QCOMPARE(verification.plateforme(), QStringLiteral("offscreen:configfile=/tmp/ecran.json"));
        QCOMPARE(verification.raisons().size(), 2);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen:configfile=/tmp/ecran.json"));
    }
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), avant);
}

void TestAffichage::texteDePlusieursRaisons()
{
    QCOMPARE(texteSansAffichage({QStringLiteral("A"), QStringLiteral("B")}),
             QStringLiteral("KOVA n'a trouvé aucun affichage graphique : A ; B. "
                            "Lancez KOVA depuis une session de bureau.\n"));
}

QTEST_APPLESS_MAIN(TestAffichage)
#include "tst_affichage.moc"
