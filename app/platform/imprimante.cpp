#include "imprimante.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr double twipsParPoint = 20;
// Thin, yet solid on paper: half a point.
constexpr double epaisseurTrait = 10;

QString entreGuillemets(const QString& nom) { return QString::fromUtf8("« ") + nom + QString::fromUtf8(" »"); }

// The lines of a text: a line feed starts a new one, carriage returns are dropped.
QStringList lignesDe(const QString& texte)
{
    QString sansRetours = texte;
    sansRetours.remove(QLatin1Char('\r'));
    return sansRetours.split(QLatin1Char('\n'));
}

// A text that ends on a stop moves to the next one; the tolerance keeps a position of exactly
// three stops from reading as 2.999... stops, which would make two tabs move by one.
double tabulationSuivante(double position, double pas) { return (std::floor(position / pas + 1e-9) + 1) * pas; }

} // namespace

ErreurImpression::ErreurImpression(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description)
{
}

ImprimanteQt::ImprimanteQt()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        erreur_ = QPrinterInfo::availablePrinterNames().isEmpty()
                      ? QString::fromUtf8("aucune imprimante n'est installée")
                      : QString::fromUtf8("aucune imprimante n'est choisie par défaut");
        return;
    }
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(QStringLiteral("KOVA"));
    if (!printer_->isValid())
        erreur_ = QString::fromUtf8("l'imprimante %1 n'est pas disponible").arg(entreGuillemets(info.printerName()));
}

ImprimanteQt::ImprimanteQt(const QString& fichierPdf) : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setDocName(QStringLiteral("KOVA"));
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(fichierPdf);
    // What a laser printer of the country offers: A4 less the few millimetres it cannot print on.
    printer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
}

ImprimanteQt::~ImprimanteQt() = default;

void ImprimanteQt::verifie() const
{
    if (!erreur_.isEmpty())
        throw ErreurImpression(erreur_);
    if (fini_)
        throw ErreurImpression(QString::fromUtf8("le document est déjà terminé"));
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

double ImprimanteQt::twipsParPixel() const { return 1440.0 / printer_->resolution(); }

double ImprimanteQt::hauteurLigne() const
{
    return QFontMetricsF(police_, printer_.get()).lineSpacing() * twipsParPixel();
}

// The usual default of tabbed text output: wide enough for a word of the report's list, and
// following the font's size.
double ImprimanteQt::pasTabulation() const
{
    return 8 * QFontMetricsF(police_, printer_.get()).averageCharWidth() * twipsParPixel();
}

double ImprimanteQt::largeurLigne(const QString& ligne) const
{
    const QFontMetricsF metriques(police_, printer_.get());
    const double pas = pasTabulation();
    double position = 0;
    const QStringList morceaux = ligne.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            position = tabulationSuivante(position, pas);
        position += metriques.horizontalAdvance(morceaux[i]) * twipsParPixel();
    }
    return position;
}

void ImprimanteQt::imprimeLigne(const QString& texte)
{
    verifie();
    const QFontMetricsF metriques(police_, printer_.get());
    const double hauteur = hauteurLigne();
    const double pas = pasTabulation();
    for (const QString& ligne : lignesDe(texte)) {
        double position = 0;
        const QStringList morceaux = ligne.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < morceaux.size(); ++i) {
            if (i > 0)
                position = tabulationSuivante(position, pas);
            if (!morceaux[i].isEmpty())
                page_.push_back(Texte{x_ + position, y_, police_, morceaux[i]});
            position += metriques.horizontalAdvance(morceaux[i]) * twipsParPixel();
        }
        x_ = 0;
        y_ += hauteur;
    }
}

double ImprimanteQt::largeurTexte(const QString& texte) const
{
    verifie();
    double largeur = 0;
    for (const QString& ligne : lignesDe(texte))
        largeur = std::max(largeur, largeurLigne(ligne));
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
    page_.push_back(Trait{x1, y1, x2, y2});
    x_ = x2;
    y_ = y2;
}

void ImprimanteQt::ligneVers(double x, double y) { ligne(x_, y_, x, y); }

double ImprimanteQt::largeurPage() const
{
    verifie();
    return printer_->pageLayout().paintRect(QPageLayout::Point).width() * twipsParPoint;
}

double ImprimanteQt::hauteurPage() const
{
    verifie();
    return printer_->pageLayout().paintRect(QPageLayout::Point).height() * twipsParPoint;
}

void ImprimanteQt::termine()
{
    verifie();
    const QString nom =
        printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : printer_->printerName();
    QPainter peintre;
    if (!peintre.begin(printer_.get())) {
        throw ErreurImpression(printer_->outputFormat() == QPrinter::PdfFormat
                                   ? QString::fromUtf8("impossible d'écrire le fichier %1").arg(entreGuillemets(nom))
                                   : QString::fromUtf8("l'imprimante %1 refuse le document").arg(entreGuillemets(nom)));
    }
    const double pixelsParTwip = printer_->resolution() / 1440.0;
    const auto point = [pixelsParTwip](double x, double y) { return QPointF(x * pixelsParTwip, y * pixelsParTwip); };
    const QPen stylo(Qt::black, epaisseurTrait * pixelsParTwip, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    peintre.setPen(stylo);
    for (const auto& element : page_) {
        if (const auto* trait = std::get_if<Trait>(&element)) {
            peintre.drawLine(point(trait->x1, trait->y1), point(trait->x2, trait->y2));
        } else {
            const auto& texte = std::get<Texte>(element);
            peintre.setFont(texte.police);
            const double ascendante = QFontMetricsF(texte.police, printer_.get()).ascent();
            peintre.drawText(point(texte.x, texte.y) + QPointF(0, ascendante), texte.texte);
        }
    }
    page_.clear();
    fini_ = true;
    if (!peintre.end() || printer_->printerState() == QPrinter::Error)
        throw ErreurImpression(QString::fromUtf8("l'envoi à l'imprimante %1 a échoué").arg(entreGuillemets(nom)));
}

void ImprimanteQt::annule()
{
    page_.clear();
    fini_ = true;
}
