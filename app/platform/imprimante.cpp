#include "imprimante.h"

#include "fichierentier.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr double twipsParPoint = 20;
// Thin, yet solid on paper: half a point.
constexpr double epaisseurTrait = 10;
// In millimetres: no mark nearer an edge, and the play of a sheet in a printer on top of it.
constexpr double margeMinimale = 10;
constexpr double jeuDeLaFeuille = 2;

QString entreGuillemets(const QString& nom) { return QCoreApplication::translate("Imprimante", "« %1 »").arg(nom); }

// The lines of a text: a line feed starts a new one, carriage returns are dropped.
QStringList lignesDe(const QString& texte)
{
    QString sansRetours = texte;
    sansRetours.remove(QLatin1Char('\r'));
    return sansRetours.split(QLatin1Char('\n'));
}

} // namespace

ErreurImpression::ErreurImpression(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description)
{
}

QMarginsF margesDuRapport(const QMarginsF& minimumDeLImprimante)
{
    const auto cote = [](double minimum) { return std::max(margeMinimale, minimum) + jeuDeLaFeuille; };
    return {cote(minimumDeLImprimante.left()), cote(minimumDeLImprimante.top()), cote(minimumDeLImprimante.right()),
            cote(minimumDeLImprimante.bottom())};
}

ImprimanteQt::ImprimanteQt() = default;

ImprimanteQt::ImprimanteQt(const QString& fichierPdf) : fichierPdf_(QFileInfo(fichierPdf).absoluteFilePath()) {}

ImprimanteQt::~ImprimanteQt() = default;

QPagedPaintDevice* ImprimanteQt::appareil() const
{
    if (!prepare_) {
        prepare_ = true;
        if (!fichierPdf_.isEmpty()) {
            // Made in memory, and written into its file only once whole (termineLeFichier).
            enCours_ = std::make_unique<QBuffer>();
            enCours_->open(QIODevice::WriteOnly);
            pdf_ = std::make_unique<QPdfWriter>(enCours_.get());
            pdf_->setTitle(QStringLiteral("KOVA"));
            pdf_->setResolution(1200);
            // Printed later on whatever printer: A4, and the few millimetres a laser printer of the
            // country cannot print on.
            pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            margesDuRapport(QMarginsF(5, 5, 5, 5)), QPageLayout::Millimeter));
        } else {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull()) {
                erreur_ = QPrinterInfo::availablePrinterNames().isEmpty()
                              ? QCoreApplication::translate("Imprimante", "aucune imprimante n'est installée")
                              : QCoreApplication::translate("Imprimante", "aucune imprimante n'est choisie par défaut");
                return nullptr;
            }
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            printer_->setDocName(QStringLiteral("KOVA"));
            if (!printer_->isValid()) {
                //: %1: the printer's name in quotes
                erreur_ = QCoreApplication::translate("Imprimante", "l'imprimante %1 n'est pas disponible")
                              .arg(entreGuillemets(info.printerName()));
                return nullptr;
            }
            QPageLayout page = printer_->pageLayout();
            page.setUnits(QPageLayout::Millimeter);
            if (!printer_->setPageMargins(margesDuRapport(page.minimumMargins()), QPageLayout::Millimeter)) {
                //: %1: the printer's name in quotes
                erreur_ = QCoreApplication::translate("Imprimante", "la page de l'imprimante %1 est trop petite")
                              .arg(entreGuillemets(info.printerName()));
                return nullptr;
            }
        }
    }
    if (pdf_)
        return pdf_.get();
    return printer_.get();
}

void ImprimanteQt::verifie() const
{
    appareil();
    if (!erreur_.isEmpty())
        throw ErreurImpression(erreur_);
    if (fini_)
        throw ErreurImpression(QCoreApplication::translate("Imprimante", "le document est déjà terminé"));
}

void ImprimanteQt::setTaillePolice(double points)
{
    verifie();
    police_.setPointSizeF(points);
}

void ImprimanteQt::setGras(bool gras)
{
    verifie();
    police_.setBold(gras);
}

double ImprimanteQt::twipsParPixel() const { return 1440.0 / appareil()->logicalDpiY(); }

double ImprimanteQt::hauteurLigne() const { return QFontMetricsF(police_, appareil()).lineSpacing() * twipsParPixel(); }

// A tab moves to the first stop beyond the position; after a text, to the first one at least a
// space beyond it. Past the stops set, the usual default of tabbed text output: every eight
// average characters of the font, wide enough for a word of the report's list. The tolerance
// keeps a position of exactly three intervals from reading as 2.999..., which would make two
// tabs move by one.
double ImprimanteQt::tabulationSuivante(double position, bool apresUnTexte) const
{
    const QFontMetricsF metriques(police_, appareil());
    const double minimum =
        position + (apresUnTexte ? metriques.horizontalAdvance(QLatin1Char(' ')) * twipsParPixel() : 0);
    for (double arret : arrets_)
        if (arret > position && arret >= minimum)
            return arret;
    const double pas = 8 * metriques.averageCharWidth() * twipsParPixel();
    double arret = (std::floor(position / pas + 1e-9) + 1) * pas;
    while (arret < minimum - 1e-9)
        arret += pas;
    return arret;
}

std::vector<double> ImprimanteQt::placesDesMorceaux(const QStringList& morceaux, double& fin) const
{
    const QFontMetricsF metriques(police_, appareil());
    std::vector<double> places;
    double position = 0;
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            position = tabulationSuivante(position, !morceaux[i - 1].isEmpty());
        places.push_back(position);
        position += metriques.horizontalAdvance(morceaux[i]) * twipsParPixel();
    }
    fin = position;
    return places;
}

void ImprimanteQt::imprimeLigne(const QString& texte)
{
    verifie();
    const double hauteur = hauteurLigne();
    for (const QString& ligne : lignesDe(texte)) {
        const QStringList morceaux = ligne.split(QLatin1Char('\t'));
        double fin = 0;
        const std::vector<double> places = placesDesMorceaux(morceaux, fin);
        for (qsizetype i = 0; i < morceaux.size(); ++i)
            if (!morceaux[i].isEmpty())
                page_.push_back(Texte{x_ + places[static_cast<size_t>(i)], y_, police_, morceaux[i]});
        x_ = 0;
        y_ += hauteur;
    }
}

double ImprimanteQt::largeurTexte(const QString& texte) const
{
    verifie();
    double largeur = 0;
    for (const QString& ligne : lignesDe(texte)) {
        double fin = 0;
        placesDesMorceaux(ligne.split(QLatin1Char('\t')), fin);
        largeur = std::max(largeur, fin);
    }
    return largeur;
}

double ImprimanteQt::hauteurTexte(const QString& texte) const
{
    verifie();
    return static_cast<double>(lignesDe(texte).size()) * hauteurLigne();
}

void ImprimanteQt::ligne(double x1, double y1, double x2, double y2)
{
    verifie();
    page_.push_back(Trait{x1, y1, x2, y2, epaisseur_});
    x_ = x2;
    y_ = y2;
}

void ImprimanteQt::ligneVers(double x, double y) { ligne(x_, y_, x, y); }

double ImprimanteQt::largeurPage() const
{
    verifie();
    return appareil()->pageLayout().paintRect(QPageLayout::Point).width() * twipsParPoint;
}

double ImprimanteQt::hauteurPage() const
{
    verifie();
    return appareil()->pageLayout().paintRect(QPageLayout::Point).height() * twipsParPoint;
}

void ImprimanteQt::dessine(QPainter& peintre) const
{
    const double pixelsParTwip = 1 / twipsParPixel();
    const auto point = [pixelsParTwip](double x, double y) { return QPointF(x * pixelsParTwip, y * pixelsParTwip); };
    QPen stylo(Qt::black, epaisseurTrait * pixelsParTwip, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    peintre.setPen(stylo);
    for (const auto& element : page_) {
        if (const auto* trait = std::get_if<Trait>(&element)) {
            if (const double largeur = epaisseurTrait * trait->epaisseur * pixelsParTwip; stylo.widthF() != largeur) {
                stylo.setWidthF(largeur);
                peintre.setPen(stylo);
            }
            peintre.drawLine(point(trait->x1, trait->y1), point(trait->x2, trait->y2));
        } else {
            const auto& texte = std::get<Texte>(element);
            peintre.setFont(texte.police);
            const double ascendante = QFontMetricsF(texte.police, appareil()).ascent();
            peintre.drawText(point(texte.x, texte.y) + QPointF(0, ascendante), texte.texte);
        }
    }
}

void ImprimanteQt::termine()
{
    verifie();
    if (!fichierPdf_.isEmpty()) {
        termineLeFichier();
        return;
    }
    const QString nom = entreGuillemets(printer_->printerName());
    QPainter peintre;
    if (!peintre.begin(printer_.get()))
        throw ErreurImpression(
            //: %1: the printer's name in quotes
            QCoreApplication::translate("Imprimante", "l'imprimante %1 refuse le document").arg(nom));
    dessine(peintre);
    page_.clear();
    fini_ = true;
    if (!peintre.end() || printer_->printerState() == QPrinter::Error)
        throw ErreurImpression(
            //: %1: the printer's name in quotes
            QCoreApplication::translate("Imprimante", "l'envoi à l'imprimante %1 a échoué").arg(nom));
}

void ImprimanteQt::termineLeFichier()
{
    const QString nom = entreGuillemets(fichierPdf_);
    const QString dossier = QFileInfo(fichierPdf_).absolutePath();
    const QFileInfo infoDossier(dossier);
    if (!infoDossier.exists())
        throw ErreurImpression(
            //: %1: the folder's path in quotes
            QCoreApplication::translate("Imprimante", "le dossier %1 n'existe pas").arg(entreGuillemets(dossier)));
    if (!infoDossier.isDir())
        throw ErreurImpression(
            //: %1: a path in quotes
            QCoreApplication::translate("Imprimante", "%1 n'est pas un dossier").arg(entreGuillemets(dossier)));
    QPainter peintre;
    if (!peintre.begin(pdf_.get()))
        throw ErreurImpression(QCoreApplication::translate("Imprimante", "le document PDF ne peut pas être fait"));
    dessine(peintre);
    page_.clear();
    fini_ = true;
    if (!peintre.end())
        throw ErreurImpression(QCoreApplication::translate("Imprimante", "le document PDF ne peut pas être fait"));
    // Whole or not at all, and never over a file of that name nor through a link of that name.
    QString raison;
    if (!ecritFichierEntier(fichierPdf_, enCours_->data(), SiLeFichierExiste::Refuser, raison))
        throw ErreurImpression(
            //: %1: the file's path in quotes, %2: the system's reason
            QCoreApplication::translate("Imprimante", "le fichier %1 n'a pas pu être écrit : %2").arg(nom, raison));
}

void ImprimanteQt::annule()
{
    page_.clear();
    fini_ = true;
    pdf_.reset();
    enCours_.reset();
}
