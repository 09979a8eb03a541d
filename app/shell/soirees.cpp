#include "soirees.h"

#include "fenetreprincipale.h"
#include "raccourci.h"
#include "soiree.h"
#include "sortie.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>

namespace {
const QString suffixe = QStringLiteral("kova");

// Names and draws the dialog's entries by their names and kinds only, never from their content: Qt's
// own provider reads a file whose name does not tell its type, and a read can block for ever
// (/proc/kmsg, for root).
class TypesParLeNom : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile()) // folders, drives, links leading nowhere: named without reading
            return QFileIconProvider::type(info);
        if (info.suffix().compare(suffixe, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("Soirees", "Soirée KOVA");
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

// End ends the program from the dialog and from the questions it asks over itself ("replace?"), as
// from any screen: while the dialog is up (modal) every key is for it. The questions are answered as
// Escape answers them and the dialog cancelled first, so that it goes on to nothing, whatever the
// ending does.
class FinDepuisLeDialogue : public QObject {
public:
    explicit FinDepuisLeDialogue(QFileDialog& dialogue) : dialogue_(dialogue) { qApp->installEventFilter(this); }
    ~FinDepuisLeDialogue() override { qApp->removeEventFilter(this); }
    bool demandee() const { return demandee_; }

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) ||
            static_cast<QKeyEvent*>(evenement)->key() != Qt::Key_End)
            return false;
        // The press is taken too: End moves no cursor in the name's field.
        if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evenement)->isAutoRepeat() && !demandee_) {
            demandee_ = true;
            for (QMessageBox* question : dialogue_.findChildren<QMessageBox*>())
                if (question->isVisible()) {
                    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(question, &echap);
                }
            dialogue_.reject();
            quitteProgramme();
        }
        return true;
    }

private:
    QFileDialog& dialogue_;
    bool demandee_ = false;
};

// The file a box speaks of, on a line of its own under the reason.
// The file a box names, whole, as the system writes paths.
QString fichier(const QString& chemin) { return QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath()); }

} // namespace

Soirees::Soirees(ModeleSession& modele, Interlocuteur& boites, std::function<QWidget*()> dessus, QWidget* fenetre)
    : QObject(fenetre), modele_(modele), boites_(boites), dessus_(std::move(dessus)), demande_(demandeFichierParDialogue)
{
    setObjectName(QStringLiteral("soirees"));
    if (!fenetre)
        return;
    ajouteRaccourci(fenetre, QKeySequence::Save, [this] { enregistre(); });
    ajouteRaccourci(fenetre, QKeySequence::Open, [this] { ouvre(); });
}

QString Soirees::dossier() const
{
    if (!dernierDossier_.isEmpty() && QFileInfo(dernierDossier_).isDir())
        return dernierDossier_;
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void Soirees::enregistre()
{
    QString chemin = demande_(dessus_(), Dialogue::Enregistrer, dossier());
    if (chemin.isEmpty())
        return;
    if (QFileInfo(chemin).suffix().compare(suffixe, Qt::CaseInsensitive) != 0)
        chemin += QLatin1Char('.') + suffixe;
    QString raison;
    if (!enregistreSoiree(modele_.session(), chemin, raison)) {
        boites_.signaleErreur(dessus_(),
                              //: %1: why the system refused, %2: the file
                              QCoreApplication::translate("Soirees", "Erreur d'enregistrement : %1\n\nFichier : %2")
                                  .arg(raison, fichier(chemin)),
                              QStringLiteral("KOVA"));
        return;
    }
    dernierDossier_ = QFileInfo(chemin).absolutePath();
}

void Soirees::ouvre()
{
    const QString chemin = demande_(dessus_(), Dialogue::Ouvrir, dossier());
    if (!chemin.isEmpty())
        ouvreFichier(chemin);
}

bool Soirees::ouvreFichier(const QString& chemin)
{
    // Read into a copy first: the evening in progress changes only once the whole file is good.
    Session lue = modele_.session();
    QString probleme;
    if (!ouvreSoiree(chemin, lue, probleme)) {
        boites_.signaleErreur(
            dessus_(),
            //: %1: what is wrong in the file, where, %2: the file
            QCoreApplication::translate("Soirees", "Impossible d'ouvrir la soirée : %1\n\nFichier : %2")
                .arg(probleme, fichier(chemin)),
            QStringLiteral("KOVA"));
        return false;
    }
    const bool enCours = modele_.aDesEntrees(0) || modele_.aDesEntrees(1);
    if (enCours && !boites_.demande(dessus_(), QCoreApplication::translate("Soirees", "Remplacer la soirée en cours ?"),
                                    QStringLiteral("KOVA")))
        return false;
    modele_.remplace(lue);
    dernierDossier_ = QFileInfo(chemin).absolutePath();
    if (QWidget* ecran = dessus_())
        ecran->setFocus();
    return true;
}

QString demandeFichierParDialogue(QWidget* dessus, Soirees::Dialogue dialogue, const QString& dossier)
{
    const bool enregistrer = dialogue == Soirees::Dialogue::Enregistrer;
    TypesParLeNom types; // outlives the dialog and its model
    QFileDialog boite(fenetreDuBureau(dessus),
                      enregistrer ? QCoreApplication::translate("Soirees", "Enregistrer la soirée")
                                  : QCoreApplication::translate("Soirees", "Ouvrir une soirée"),
                      dossier, QCoreApplication::translate("Soirees", "Soirées KOVA (*.kova)"));
    boite.setObjectName(QStringLiteral("dialogueSoiree"));
    boite.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    boite.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    boite.setDefaultSuffix(suffixe);
    // Qt's own dialog, the same on every desktop, and in the program's language with Qt's translations.
    boite.setOption(QFileDialog::DontUseNativeDialog);
    boite.setIconProvider(&types);
    // Whole on the screen it stands on, with a window manager's frame around it: at its natural
    // size where it fits, never below what its content needs unless the screen itself is smaller.
    if (const QScreen* ecran = boite.parentWidget() ? boite.parentWidget()->screen() : boite.screen()) {
        constexpr QSize cadreDuGestionnaire(8, 32);
        const QSize libre = ecran->availableGeometry().size() - cadreDuGestionnaire;
        boite.resize(boite.sizeHint().expandedTo(boite.minimumSizeHint()).boundedTo(libre));
    }
    const FinDepuisLeDialogue fin(boite);
    if (boite.exec() != QDialog::Accepted || fin.demandee() || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().constFirst();
}
