// Evenings saved and opened from the program (Ctrl+S, Ctrl+O, the command line) and the blank
// screen, on the whole program with its file dialogs answered by the test.
#include "apparence.h"
#include "boites.h"
#include "contenududossier.h"
#include "evenements.h"
#include "petitdisque.h"
#include "programmedetest.h"
#include "sanspassepartout.h"
#include "soiree.h"
#include "sortie.h"
#include "tableconsos.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <optional>

namespace {
void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The evening of these tests, in a session of its own (a file's) or entered into the program.
void uneSoiree(Session& s)
{
    ajouteConso(s, 0, 1200, natureBoisson, 1, 12, 1, 12);
    ajouteConso(s, 0, 1230, natureRepas, 0, 0, 0, 0);
    ajouteConso(s, 1, 1260, natureBoisson, 2, 4, 2, 40);
    s.consommateurCourant = 1;
    s.deuxCourbes = drapeauVrai;
    s.age[1] = 52;
}

void uneSoiree(ModeleSession& m)
{
    m.ajouteConso(0, 1200, natureBoisson, 1, 12, 1, 12);
    m.ajouteConso(0, 1230, natureRepas, 0, 0, 0, 0);
    m.ajouteConso(1, 1260, natureBoisson, 2, 4, 2, 40);
    m.choisit(1);
    m.setDeuxCourbes(true);
    m.setAge(1, 52);
}

// The evening's own fields, what a file keeps.
bool memeSoiree(const Session& a, const Session& b)
{
    return a.listeConsos == b.listeConsos && a.sexe == b.sexe && a.age == b.age && a.poids == b.poids &&
           a.taille == b.taille && a.heureSaisie == b.heureSaisie && a.consommateurCourant == b.consommateurCourant &&
           a.deuxCourbes == b.deuxCourbes;
}

// Ctrl+S or Ctrl+O, as the presenter presses them over the screen shown.
void raccourci(ProgrammeDeTest& d, QKeySequence::StandardKey touches)
{
    const QKeyCombination combinaison = QKeySequence(touches)[0];
    QTest::keyClick(d.objet<Ecrans>().courant(), combinaison.key(), combinaison.keyboardModifiers());
}
} // namespace

class TestSoirees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ProgrammeDeTest::prepare(); }
    void init();
    void cleanup();
    void enregistreEtRouvre();
    void remplacement_data();
    void remplacement();
    void echecs();
    void enregistrementsImpossibles_data();
    void enregistrementsImpossibles();
    void finDansLeDialogue_data();
    void finDansLeDialogue();
    void dialogueSansLecture();
    void rideau();

private:
    int sorties_ = 0;
    QStringList dossiersDemandes_;
    // What the next dialog answers: a path, or empty as Cancel.
    QString reponse_;
    void repond(ProgrammeDeTest& d)
    {
        d.objet<Soirees>().setDemande([this](QWidget*, Soirees::Dialogue, const QString& dossier) {
            dossiersDemandes_ << dossier;
            return reponse_;
        });
    }
};

void TestSoirees::init()
{
    sorties_ = 0;
    dossiersDemandes_.clear();
    remplaceSortie([this] { ++sorties_; });
}

void TestSoirees::cleanup()
{
    remplaceSortie({});
}

void TestSoirees::enregistreEtRouvre()
{
    ProgrammeDeTest d("[kova]\nnoPrint=no\n");
    QVERIFY(QTest::qWaitForWindowActive(&d.fenetre()));
    repond(d);
    uneSoiree(d.modele());
    const Session avant = d.modele().session();
    d.objet<Ecrans>().afficheEcran(d.ecran<EcranCourbe>());
    const CourbeAlcool courbeAvant = d.modele().courbe(1)->niveaux;

    // Saved under a name without its suffix: the suffix is added, and the next dialog starts there.
    d.boites().repondra({});
    reponse_ = d.chemin(QStringLiteral("samedi"));
    raccourci(d, QKeySequence::Save);
    QVERIFY(QFileInfo::exists(d.chemin(QStringLiteral("samedi.kova"))));
    QVERIFY(d.boites().textesMontres().isEmpty());

    // The evening erased, then opened again: asked nothing (no entry left), the same curves.
    d.boites().repondra({true, true});
    clic(bouton(d.ecran<Navigation>(), "supprimeCourbe1"));
    clic(bouton(d.ecran<Navigation>(), "supprimeCourbe2"));
    QCOMPARE(d.modele().session().listeConsos[1].nbConsos, 0);
    d.boites().oublie();
    d.boites().repondra({});
    QSignalSpy rafraichi(&d.ecran<EcranCourbe>(), &Ecran::rafraichi);
    reponse_ = d.chemin(QStringLiteral("samedi.kova"));
    raccourci(d, QKeySequence::Open);
    QVERIFY(d.boites().textesMontres().isEmpty());
    QVERIFY(memeSoiree(d.modele().session(), avant));
    QCOMPARE(rafraichi.size(), 1);
    QVERIFY(d.modele().courbe(1)->niveaux == courbeAvant);
    QCOMPARE(dossiersDemandes_.size(), 2);
    QCOMPARE(dossiersDemandes_[1], d.dossier());
    // The panel shows consumer 2 chosen, and the print button for his curve.
    QVERIFY(bouton(d.ecran<Navigation>(), "btn_Impression")->isVisible());
    QCOMPARE(bouton(d.ecran<Navigation>(), "ImageCourbe(1)")->image().cacheKey(),
             imageSvg(QStringLiteral("consommateur2_choisi"), QSize(54, 54)).cacheKey());

    // A cancelled dialog does nothing.
    reponse_.clear();
    raccourci(d, QKeySequence::Open);
    raccourci(d, QKeySequence::Save);
    QVERIFY(d.boites().textesMontres().isEmpty());
    QVERIFY(memeSoiree(d.modele().session(), avant));
}

void TestSoirees::remplacement_data()
{
    QTest::addColumn<bool>("enCours");
    QTest::addColumn<QList<bool>>("reponses");
    QTest::addColumn<bool>("remplacee");
    QTest::addColumn<QStringList>("questions");

    const QStringList question{QStringLiteral("Remplacer la soirée en cours ?")};
    QTest::newRow("nothing entered: no question") << false << QList<bool>{} << true << QStringList();
    QTest::newRow("entries, Oui") << true << QList<bool>{true} << true << question;
    QTest::newRow("entries, Non") << true << QList<bool>{false} << false << question;
}

void TestSoirees::remplacement()
{
    QFETCH(bool, enCours);
    QFETCH(QList<bool>, reponses);
    QFETCH(bool, remplacee);
    QFETCH(QStringList, questions);

    ProgrammeDeTest d;
    Session fichier = d.modele().session();
    uneSoiree(fichier);
    QString raison;
    QVERIFY(enregistreSoiree(fichier, d.chemin(QStringLiteral("f.kova")), raison));
    if (enCours)
        d.modele().ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    const Session avant = d.modele().session();

    d.boites().repondra(reponses);
    QCOMPARE(d.objet<Soirees>().ouvreFichier(d.chemin(QStringLiteral("f.kova"))), remplacee);
    QCOMPARE(d.boites().textesMontres(), questions);
    QVERIFY(memeSoiree(d.modele().session(), remplacee ? fichier : avant));
}

void TestSoirees::echecs()
{
    ProgrammeDeTest d;
    repond(d);
    d.modele().ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    const Session avant = d.modele().session();

    // A file that is no evening: said, nothing asked, nothing changed.
    d.ecrit(QStringLiteral("faux.kova"), "pas une soirée");
    d.boites().repondra({true});
    QVERIFY(!d.objet<Soirees>().ouvreFichier(d.chemin(QStringLiteral("faux.kova"))));
    QCOMPARE(d.boites().textesMontres().size(), 1);
    QVERIFY2(d.boites().textesMontres()[0].startsWith(QStringLiteral("Impossible d'ouvrir la soirée : ")),
             qPrintable(d.boites().textesMontres()[0]));
    QVERIFY(memeSoiree(d.modele().session(), avant));

    // Saved where no file can be made (in no folder, or over a folder): said.
    QDir(d.dossier()).mkdir(QStringLiteral("dossier.kova"));
    for (const QString& ou :
         {d.chemin(QStringLiteral("absent/soiree.kova")), d.chemin(QStringLiteral("dossier.kova"))}) {
        d.boites().oublie();
        d.boites().repondra({});
        reponse_ = ou;
        d.objet<Soirees>().enregistre();
        QCOMPARE(d.boites().textesMontres().size(), 1);
        QVERIFY2(d.boites().textesMontres()[0].startsWith(QStringLiteral("Erreur d'enregistrement : ")),
                 qPrintable(d.boites().textesMontres()[0]));
    }
}

void TestSoirees::enregistrementsImpossibles_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");

    QTest::newRow("pseudo-système de fichiers") << "proc"
                                                << "ce dossier ne peut pas recevoir de fichier";
    QTest::newRow("dossier en lecture seule") << "protégé"
                                              << "accès refusé";
    QTest::newRow("chemin à travers un fichier") << "à travers"
                                                 << "un élément du chemin n'est pas un dossier";
    QTest::newRow("nom trop long") << "long"
                                   << "nom trop long";
    QTest::newRow("disque plein") << "plein"
                                  << "plus de place sur le disque";
}

// Ctrl+S where no evening can be saved: the box says why at once, an evening saved there before
// stays as it was with nothing left beside it, and the program goes on (Page Down changes screens).
void TestSoirees::enregistrementsImpossibles()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    std::optional<PetitDisque> disque;
    if (cas == u"plein") {
        disque.emplace();
        if (!disque->monte())
            QSKIP("a file system of its own needs root (mount)");
    }
    ProgrammeDeTest d;
    QVERIFY(QTest::qWaitForWindowActive(&d.fenetre()));
    repond(d);
    const Session autre = d.modele().session();
    uneSoiree(d.modele());
    const Session avant = d.modele().session();
    const QString dossier = disque ? disque->dossier() : d.chemin(QStringLiteral("soirees"));
    QVERIFY(QDir().mkpath(dossier));
    const QString existante = QDir(dossier).filePath(QStringLiteral("samedi.kova"));
    QString erreur;
    QVERIFY2(enregistreSoiree(autre, existante, erreur), qPrintable(erreur));

    QString chemin = existante;
    if (cas == u"proc")
        chemin = QStringLiteral("/proc/samedi.kova");
    else if (cas == u"à travers")
        chemin = existante + QStringLiteral("/dimanche.kova");
    else if (cas == u"long")
        chemin = QDir(dossier).filePath(QString(300, u'n') + QStringLiteral(".kova"));
    else if (cas == u"plein")
        QVERIFY(disque->remplit());
    if (cas == u"protégé")
        QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner));
    const auto rendLeDossier =
        qScopeGuard([&] { QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const auto contenu = contenuDuDossier(dossier);

    d.boites().repondra({});
    reponse_ = chemin;
    {
        const SansPassePartout sansPassePartout;
        raccourci(d, QKeySequence::Save);
    }
    QCOMPARE(d.boites().textesMontres(),
             QStringList{QStringLiteral("Erreur d'enregistrement : %1\n\nFichier : %2").arg(raison, chemin)});
    QCOMPARE(contenuDuDossier(dossier), contenu);
    QVERIFY(memeSoiree(d.modele().session(), avant));
    Ecran* ecran = d.objet<Ecrans>().courant();
    QTest::keyClick(ecran, Qt::Key_PageDown);
    QVERIFY(d.objet<Ecrans>().courant() != ecran);
}

void TestSoirees::finDansLeDialogue_data()
{
    QTest::addColumn<bool>("enregistrer");
    QTest::addColumn<bool>("question"); // End on the dialog's "replace?" question

    QTest::newRow("dialogue d'enregistrement") << true << false;
    QTest::newRow("dialogue d'ouverture") << false << false;
    QTest::newRow("question de remplacement") << true << true;
}

// End ends the program from Qt's file dialogs, and from the question the save dialog asks over an
// existing file, as from any screen; the dialog goes on to nothing: no file written, no evening
// opened.
void TestSoirees::finDansLeDialogue()
{
    QFETCH(bool, enregistrer);
    QFETCH(bool, question);
    ProgrammeDeTest d;
    QVERIFY(QTest::qWaitForWindowActive(&d.fenetre()));
    const Session autre = d.modele().session();
    uneSoiree(d.modele());
    const Session avant = d.modele().session();
    const QString existante = d.chemin(QStringLiteral("samedi.kova"));
    QString raison;
    QVERIFY2(enregistreSoiree(autre, existante, raison), qPrintable(raison));
    const auto contenu = contenuDuDossier(d.dossier());

    // Pressed by the test from inside the dialog's wait; whatever End leaves open is closed
    // afterwards, so that a failure cannot hang the test.
    const auto ferme = [](QDialog* boite) {
        if (boite && boite->isVisible())
            boite->reject();
    };
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        auto* dialogue = static_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nom);
        if (question) {
            nom->setText(existante);
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
                auto* boite = static_cast<QMessageBox*>(QApplication::activeModalWidget());
                QTest::keyClick(boite, Qt::Key_End);
                ferme(boite);
            });
            QTest::keyClick(nom, Qt::Key_Return);
        } else {
            QTest::keyClick(nom, Qt::Key_End);
        }
        ferme(dialogue);
    });
    raccourci(d, enregistrer ? QKeySequence::Save : QKeySequence::Open);
    QCOMPARE(sorties_, 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(contenuDuDossier(d.dossier()), contenu);
    QVERIFY(memeSoiree(d.modele().session(), avant));
}

// The dialogs name the type of every entry they list without opening any file: reading one to
// guess its type can block for ever (/proc/kmsg, for root).
void TestSoirees::dialogueSansLecture()
{
    ProgrammeDeTest d;
    QVERIFY(QTest::qWaitForWindowActive(&d.fenetre()));
    const QString dossier = d.chemin(QStringLiteral("fichiers"));
    QVERIFY(QDir().mkpath(dossier));
    const QMap<QString, QByteArray> fichiers{
        {QStringLiteral("soirée.kova"), texteDeSoiree(d.modele().session())},
        {QStringLiteral("sans-suffixe"), QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")},
        {QStringLiteral("image"), QByteArray("\x89PNG\r\n\x1a\n")},
        {QStringLiteral("note.txt"), QByteArray("une note\n")},
    };
    const int surveillance = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(surveillance >= 0);
    const auto fermeLaSurveillance = qScopeGuard([&] { ::close(surveillance); });
    for (auto f = fichiers.begin(); f != fichiers.end(); ++f) {
        QFile fichier(QDir(dossier).filePath(f.key()));
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(f.value()) == f.value().size());
        fichier.close();
        QVERIFY(inotify_add_watch(surveillance, QFile::encodeName(fichier.fileName()).constData(),
                                  IN_OPEN | IN_ACCESS) >= 0);
    }

    QMap<QString, QString> types;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        auto* dialogue = static_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto ferme = qScopeGuard([dialogue] { dialogue->reject(); });
        dialogue->setDirectory(dossier);
        auto* modele = dialogue->findChild<QFileSystemModel*>();
        QVERIFY(modele);
        for (const QString& nom : fichiers.keys()) {
            const QModelIndex entree = modele->index(QDir(dossier).filePath(nom));
            QTRY_VERIFY(!modele->type(entree).isEmpty());
            QVERIFY(!modele->fileIcon(entree).isNull());
            types.insert(nom, modele->type(entree));
        }
    });
    raccourci(d, QKeySequence::Save);
    QCOMPARE(types.size(), fichiers.size());
    // Not one file opened.
    char evenements[4096];
    QCOMPARE(::read(surveillance, evenements, sizeof evenements), ssize_t(-1));
    QCOMPARE(errno, EAGAIN);
    QCOMPARE(types[QStringLiteral("soirée.kova")], QStringLiteral("Soirée KOVA"));
}

void TestSoirees::rideau()
{
    ProgrammeDeTest d;
    QVERIFY(QTest::qWaitForWindowActive(&d.fenetre()));
    Rideau& rideau = d.objet<Rideau>();
    Ecran* ecran = d.objet<Ecrans>().courant();

    // "." lowers it over the whole display; its own release does not lift it.
    QTest::keyPress(ecran, Qt::Key_Period);
    QVERIFY(rideau.estBaisse());
    QCOMPARE(rideau.geometry(), d.fenetre().screen()->geometry());
    QTest::keyRelease(&rideau, Qt::Key_Period);
    QVERIFY(rideau.estBaisse());

    // Page Down lifts it and does nothing else.
    QTest::keyClick(&rideau, Qt::Key_PageDown);
    QVERIFY(!rideau.estBaisse());
    QVERIFY(jusquAuRepos());
    QCOMPARE(d.objet<Ecrans>().courant(), ecran);

    // B lowers it too; a click lifts it.
    QTest::keyClick(ecran, Qt::Key_B);
    QVERIFY(rideau.estBaisse());
    QTest::mouseClick(&rideau, Qt::LeftButton);
    QVERIFY(!rideau.estBaisse());
    QCOMPARE(d.objet<Ecrans>().courant(), ecran);

    // End still ends the program.
    QTest::keyClick(ecran, Qt::Key_Period);
    QTest::keyClick(&rideau, Qt::Key_End);
    QCOMPARE(sorties_, 1);
}

QTEST_MAIN(TestSoirees)
#include "tst_soirees.moc"
