// The printer the report writes its page on: a text cursor, fonts, lines and the page, in twips
// (1440 per inch) from the top-left corner of the printable page, y growing downwards.
#pragma once

#include <QFont>
#include <QMarginsF>
#include <QString>

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

// What a printer raises when it cannot go on, with a description the user can read.
class ErreurImpression : public std::runtime_error {
public:
    explicit ErreurImpression(const QString& description);
    const QString& description() const { return description_; }

private:
    QString description_;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;

    // The current font: its size in points and its weight. The typeface is the printer's own.
    virtual void setTaillePolice(double points) = 0;
    virtual void setGras(bool gras) = 0;

    // Writes `texte` with its top-left corner at the cursor, then moves the cursor to x = 0 one
    // line further down. A line feed inside starts a new line; an empty text only moves the cursor.
    // A tab moves on to the next tab stop, counted from where the line starts; after a text, to
    // the next stop at least a space beyond it, so that no two fields ever touch.
    virtual void imprimeLigne(const QString& texte) = 0;

    // Tab stops, in twips from where a line starts, in increasing order; past the last one (or
    // with none) stops stand at the printer's own interval.
    virtual void setTabulations(std::vector<double> arrets) = 0;

    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;

    // Measured in the current font.
    virtual double largeurTexte(const QString& texte) const = 0;
    virtual double hauteurTexte(const QString& texte) const = 0;

    // A black line, thin unless a width says otherwise; the cursor is left at its end.
    virtual void ligne(double x1, double y1, double x2, double y2) = 0;
    // A line from the cursor.
    virtual void ligneVers(double x, double y) = 0;
    // The width of the lines drawn from now on, in thin lines: 1 at first.
    virtual void setEpaisseur(int traits) = 0;

    virtual double largeurPage() const = 0;
    virtual double hauteurPage() const = 0;

    // Sends the page to the printer.
    virtual void termine() = 0;
    // Drops the document: nothing of it is printed. Harmless when nothing was started; never throws.
    virtual void annule() = 0;
};

// The margins of the report's page, in millimetres, from the printer's own least margins: every
// mark at least 10 mm inside each edge, or inside what the printer can print if that is more,
// with 2 mm to spare for the sheet's play in the printer.
QMarginsF margesDuRapport(const QMarginsF& minimumDeLImprimante);

// The system's default printer (CUPS on Linux) through Qt, or a PDF file written by the same
// code, made in memory and written whole or not at all, never over a file of its name. Nothing is
// asked of the printer nor written before the first operation. The page is kept until `termine`,
// so that a cancelled document never reaches the spooler. Every operation throws ErreurImpression
// when the printer cannot be used. Its own tab stops stand every eight average characters of the
// current font.
class ImprimanteQt : public Imprimante {
public:
    ImprimanteQt();
    explicit ImprimanteQt(const QString& fichierPdf);
    ~ImprimanteQt() override;

    void setTaillePolice(double points) override;
    void setGras(bool gras) override;
    void imprimeLigne(const QString& texte) override;
    void setTabulations(std::vector<double> arrets) override { arrets_ = std::move(arrets); }
    double x() const override { return x_; }
    void setX(double x) override { x_ = x; }
    double y() const override { return y_; }
    void setY(double y) override { y_ = y; }
    double largeurTexte(const QString& texte) const override;
    double hauteurTexte(const QString& texte) const override;
    void ligne(double x1, double y1, double x2, double y2) override;
    void ligneVers(double x, double y) override;
    void setEpaisseur(int traits) override { epaisseur_ = traits; }
    double largeurPage() const override;
    double hauteurPage() const override;
    void termine() override;
    void annule() override;

private:
    struct Trait {
        double x1, y1, x2, y2;
        int epaisseur;
    };
    struct Texte {
        double x, y;
        QFont police;
        QString texte;
    };

    // The printer or the PDF writer, made at the first operation; null when there is none.
    QPagedPaintDevice* appareil() const;
    void verifie() const;
    void dessine(QPainter& peintre) const;
    void termineLeFichier();
    double twipsParPixel() const;
    double hauteurLigne() const;
    double tabulationSuivante(double position, bool apresUnTexte) const;
    // Where each piece of a line between tabs starts, and where the line ends.
    std::vector<double> placesDesMorceaux(const QStringList& morceaux, double& fin) const;

    QString fichierPdf_; // where the PDF goes, or empty for the printer
    mutable std::unique_ptr<QPrinter> printer_;
    mutable std::unique_ptr<QBuffer> enCours_; // the PDF being made, in memory
    mutable std::unique_ptr<QPdfWriter> pdf_;
    mutable QString erreur_; // why the printer cannot be used at all, or empty
    mutable bool prepare_ = false;
    QFont police_;
    std::vector<double> arrets_;
    double x_ = 0;
    double y_ = 0;
    int epaisseur_ = 1;
    std::vector<std::variant<Trait, Texte>> page_;
    bool fini_ = false;
};
