#include "programmedetest.h"
#include "image.h"
#include "navigation.h"

#include <QFile>

namespace {
bool prepareFait = false;
} // namespace

void ProgrammeDeTest::prepare()
{
    static QTemporaryDir configVide;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configVide.filePath(QStringLiteral("utilisateur"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(configVide.filePath(QStringLiteral("systeme"))));
    prepareApplication();
    prepareFait = true;
}

ProgrammeDeTest::ProgrammeDeTest(const QByteArray& ini, const QString& dossierMoteur) : ProgrammeDeTest(APreparer{})
{
    dossierMoteur_ = dossierMoteur;
    if (!ini.isNull())
        ecrit(QStringLiteral("kova.ini"), ini);
    demarre();
}

ProgrammeDeTest::ProgrammeDeTest(APreparer)
{
    if (!prepareFait)
        qFatal("ProgrammeDeTest::prepare() first, in initTestCase()");
}

void ProgrammeDeTest::demarre(Rapport rapport)
{
    programme_.reset();
    Programme::FabriqueImprimante imprimante;
    if (rapport == Rapport::DansLeDossier)
        imprimante = [pdf = this->rapport()] { return std::make_unique<ImprimanteQt>(pdf); };
    parametres_ = parametresDuProgramme(dossier_.path());
    programme_ = std::make_unique<Programme>(parametres_, boites_, imprimante, dossierMoteur_);
}

void ProgrammeDeTest::ecrit(const QString& nom, const QByteArray& contenu) const
{
    QFile fichier(chemin(nom));
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size())
        qFatal("cannot write %s", qPrintable(fichier.fileName()));
}

Image* bouton(const Navigation& panneau, const char* nom) { return panneau.controle<Image>(QLatin1String(nom)); }
