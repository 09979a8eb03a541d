// The translations kept in traductions/: complete, with nothing left over, each text's placeholders
// and line breaks kept, and holding every text the code shows today as lupdate extracts it, so that
// a text added or changed in the code without its translations fails here.
#include "chemins.h"
#include "langue.h"

#include <QtTest>

namespace {

struct Message {
    QStringList traductions; // one, or one per plural form of the language (a text with %n)
    QString type;            // "unfinished", "vanished", "obsolete", or empty once translated
    bool pluriel = false;
};

// (context, source) -> message, read from a .ts file.
using Messages = QMap<std::pair<QString, QString>, Message>;

struct FichierTs {
    QString langue;
    Messages messages;
    QString erreur;
};

FichierTs litTs(const QString& chemin)
{
    FichierTs ts;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        ts.erreur = QStringLiteral("cannot read ") + chemin;
        return ts;
    }
    QXmlStreamReader xml(&fichier);
    QString contexte;
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto nom = xml.name();
            if (nom == u"TS") {
                ts.langue = xml.attributes().value(QStringLiteral("language")).toString();
            } else if (nom == u"context") {
                contexte.clear();
            } else if (nom == u"name") {
                contexte = xml.readElementText();
            } else if (nom == u"message") {
                source.clear();
                message = {};
                message.pluriel = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            } else if (nom == u"source") {
                source = xml.readElementText();
            } else if (nom == u"translation") {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                if (!message.pluriel)
                    message.traductions = {xml.readElementText(QXmlStreamReader::IncludeChildElements)};
            } else if (nom == u"numerusform") {
                message.traductions << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages.insert({contexte, source}, message);
        }
    }
    if (xml.hasError())
        ts.erreur = chemin + QStringLiteral(": ") + xml.errorString();
    return ts;
}

// The placeholders of a text, %1 to %99, each once.
QStringList marques(const QString& texte)
{
    QStringList liste;
    static const QRegularExpression marque(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& m : marque.globalMatch(texte))
        liste << m.captured();
    liste.removeDuplicates();
    liste.sort();
    return liste;
}

// The line breaks a text starts and ends with, which the command line and the boxes lay out by.
std::pair<qsizetype, qsizetype> sautsAuxBords(const QString& texte)
{
    qsizetype debut = 0;
    while (debut < texte.size() && texte[debut] == u'\n')
        ++debut;
    qsizetype fin = 0;
    while (fin < texte.size() - debut && texte[texte.size() - 1 - fin] == u'\n')
        ++fin;
    return {debut, fin};
}

} // namespace

class TestTraductions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void complete_data();
    void complete();
    void compilee_data();
    void compilee();
    void languesDuProgramme();

private:
    Messages duCode_;
};

// What the code shows today, extracted as the build's update_translations target does.
void TestTraductions::initTestCase()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString ts = dossier.filePath(QStringLiteral("kova_xx.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(chemins::lupdate(),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                   chemins::sourcesDuProgramme(), QStringLiteral("-ts"), ts});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    const QByteArray sortie = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, sortie.constData());
    // lupdate warns about a text it cannot place (tr() outside a class, a context it cannot tell).
    QVERIFY2(!sortie.contains("warning"), sortie.constData());
    const FichierTs extrait = litTs(ts);
    QVERIFY2(extrait.erreur.isEmpty(), qPrintable(extrait.erreur));
    duCode_ = extrait.messages;
    QVERIFY(duCode_.size() > 100);
}

void TestTraductions::complete_data()
{
    QTest::addColumn<QString>("langue");
    for (const QString& langue : QStringLiteral(KOVA_LANGUES).split(u','))
        QTest::newRow(qPrintable(langue)) << langue;
}

void TestTraductions::complete()
{
    QFETCH(QString, langue);
    const FichierTs ts = litTs(chemins::traductions() + QStringLiteral("/kova_%1.ts").arg(langue));
    QVERIFY2(ts.erreur.isEmpty(), qPrintable(ts.erreur));
    QCOMPARE(ts.langue, langue);

    QStringList fautes;
    const auto nomme = [](const std::pair<QString, QString>& cle) {
        return cle.first + QStringLiteral(" \"") + cle.second + u'"';
    };
    for (auto it = ts.messages.cbegin(); it != ts.messages.cend(); ++it) {
        const QString& source = it.key().second;
        const Message& m = it.value();
        if (!m.type.isEmpty())
            fautes << nomme(it.key()) + QStringLiteral(": ") + m.type;
        // The program's four other languages have two plural forms, one and other.
        else if (m.traductions.size() != (m.pluriel ? 2 : 1))
            fautes << nomme(it.key()) + QStringLiteral(": %1 forms").arg(m.traductions.size());
        for (const QString& traduction : m.traductions) {
            if (!m.type.isEmpty())
                break;
            if (traduction.trimmed().isEmpty())
                fautes << nomme(it.key()) + QStringLiteral(": empty");
            else if (marques(traduction) != marques(source))
                fautes << nomme(it.key()) + QStringLiteral(": placeholders ") + marques(traduction).join(u' ');
            else if (m.pluriel && !traduction.contains(u"%n"))
                fautes << nomme(it.key()) + QStringLiteral(": no %n");
            else if (sautsAuxBords(traduction) != sautsAuxBords(source))
                fautes << nomme(it.key()) + QStringLiteral(": line breaks at the ends differ");
        }
        if (!duCode_.contains(it.key()))
            fautes << nomme(it.key()) + QStringLiteral(": no longer in the code");
    }
    for (auto it = duCode_.cbegin(); it != duCode_.cend(); ++it)
        if (!ts.messages.contains(it.key()))
            fautes << nomme(it.key()) + QStringLiteral(": missing (update_translations, then translate it)");
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

void TestTraductions::compilee_data() { complete_data(); }

// Each language's translation is in the program, and gives the translated texts.
void TestTraductions::compilee()
{
    QFETCH(QString, langue);
    const FichierTs ts = litTs(chemins::traductions() + QStringLiteral("/kova_%1.ts").arg(langue));
    QTranslator traduction;
    QVERIFY(traduction.load(QStringLiteral(":/traductions/kova_%1.qm").arg(langue)));
    for (auto it = ts.messages.cbegin(); it != ts.messages.cend(); ++it) {
        const QByteArray contexte = it.key().first.toUtf8();
        const QByteArray source = it.key().second.toUtf8();
        const QStringList& formes = it.value().traductions;
        if (!it.value().pluriel) {
            QCOMPARE(traduction.translate(contexte.constData(), source.constData()), formes.value(0));
            continue;
        }
        QCOMPARE(formes.size(), 2);
        QCOMPARE(traduction.translate(contexte.constData(), source.constData(), nullptr, 1), formes[0]);
        QCOMPARE(traduction.translate(contexte.constData(), source.constData(), nullptr, 26), formes[1]);
    }
}

// The languages of the build are the program's, beside French.
void TestTraductions::languesDuProgramme()
{
    QCOMPARE(languesDeKova(), QStringList{QStringLiteral("fr")} + QStringLiteral(KOVA_LANGUES).split(u','));
}

QTEST_GUILESS_MAIN(TestTraductions)
#include "tst_traductions.moc"
