#include "boites.h"

#include "apparence.h"
#include "sortie.h"
#include "temoin.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The box's measures, in pixels of the layout.
constexpr int bordure = 3;
constexpr int hauteurTitre = 30;
constexpr int marge = 18;
constexpr int tailleIcone = 48;
constexpr int ecartIcone = 16;
constexpr int largeurTexteMax = 440;
// A file name wider than the text's width widens the box, up to what the layout's width leaves.
constexpr int largeurTexteMaxNom = 1024 - 2 * (bordure + marge) - tailleIcone - ecartIcone - 40;
constexpr int hauteurBouton = 34;
constexpr int largeurBoutonMin = 96;
constexpr int ecartBoutons = 10;
constexpr QColor bleu{0x00, 0x33, 0x66}; // the screens' dark blue

QFont policeDesBoites() { return police(QStringLiteral("MS Sans Serif"), 12); }

// The box's word wrapping. A line breaks at a space, never inside a file's path (which breaks only
// after a folder's separator, so that the file's own name stays whole however many spaces it has),
// never after a number (a value stays with its unit: "150 Jahre", "43 %"), and never between a
// quotation mark or a French spaced sign (« : ; ? !) and its word.
namespace coupure {

// A piece of a paragraph the wrapping may start a line with: a space stands before it or not.
struct Morceau {
    QString texte;
    bool espaceAvant = false;
    bool coupureAvant = false;
};

bool ouvrant(const QString& mot) { return mot == u"«" || mot == u"“" || mot == u"„" || mot == u"\""; }
bool fermant(const QString& mot)
{
    static const QString signes = QStringLiteral("»”“\":;?!.,)");
    return !mot.isEmpty() && std::all_of(mot.cbegin(), mot.cend(), [](QChar c) { return signes.contains(c); });
}
bool separateur(QChar c) { return c == u'/' || c == u'\\'; }
bool blanc(QChar c) { return c == u' ' || c == QChar(0xA0); }
bool guillemetFermant(QChar c) { return c == u'»' || c == u'”' || c == u'“' || c == u'"'; }

// Where a path starts at i: "/" or a drive ("C:\"), at the paragraph's start, after a blank or
// an opening quotation mark, followed by more of it.
bool debutDeChemin(const QString& p, qsizetype i)
{
    if (i > 0 && !blanc(p[i - 1]) && !ouvrant(QString(p[i - 1])))
        return false;
    if (p[i] == u'/')
        return i + 1 < p.size() && !blanc(p[i + 1]);
    return i + 2 < p.size() && p[i].isLetter() && p[i].unicode() < 128 && p[i + 1] == u':' && separateur(p[i + 2]);
}

// Where a path that starts at `debut` ends: at the closing quotation mark of a quoted one (the
// blanks before it left out), else at the paragraph's end, its name having spaces of its own.
qsizetype finDeChemin(const QString& p, qsizetype debut)
{
    qsizetype avant = debut - 1;
    while (avant >= 0 && blanc(p[avant]))
        --avant;
    if (avant < 0 || !ouvrant(QString(p[avant])))
        return p.size();
    qsizetype fin = debut;
    while (fin < p.size() && !guillemetFermant(p[fin]))
        ++fin;
    while (fin > debut && blanc(p[fin - 1]))
        --fin;
    return fin;
}

// The words of a stretch of prose, at its ASCII spaces; the first joins what stands before it
// when no space parts them.
void ajouteMots(QList<Morceau>& morceaux, const QString& texte)
{
    bool espace = false;
    QString mot;
    const auto pousse = [&] {
        if (!mot.isEmpty())
            morceaux.append({mot, espace, espace});
        mot.clear();
    };
    for (QChar c : texte) {
        if (c == u' ') {
            pousse();
            espace = true;
        } else {
            mot += c;
        }
    }
    pousse();
}

// The path's folders, each with its separator (the first with the root's), then its file's name:
// a line may break after a separator only.
void ajouteChemin(QList<Morceau>& morceaux, const QString& chemin, bool espaceAvant)
{
    qsizetype debut = 0;
    for (qsizetype i = 2; i <= chemin.size(); ++i)
        if (i == chemin.size() || separateur(chemin[i - 1])) {
            if (i > debut) {
                const bool premier = debut == 0;
                morceaux.append({chemin.mid(debut, i - debut), premier && espaceAvant, !premier || espaceAvant});
            }
            debut = i;
        }
}

// The paragraph's pieces no line breaks inside.
QList<Morceau> blocs(const QString& p)
{
    QList<Morceau> morceaux;
    qsizetype i = 0;
    qsizetype prose = 0;
    while (i < p.size()) {
        if (!debutDeChemin(p, i)) {
            ++i;
            continue;
        }
        const qsizetype fin = finDeChemin(p, i);
        const bool espace = i > 0 && p[i - 1] == u' ';
        ajouteMots(morceaux, p.mid(prose, espace ? i - 1 - prose : i - prose));
        ajouteChemin(morceaux, p.mid(i, fin - i), espace);
        i = prose = fin;
    }
    ajouteMots(morceaux, p.mid(prose));
    // A value with its unit, a quotation mark or a spaced sign with its word.
    for (qsizetype k = 1; k < morceaux.size(); ++k) {
        Morceau& m = morceaux[k];
        const QString& avant = morceaux[k - 1].texte;
        if (m.espaceAvant && (avant.back().isDigit() || ouvrant(avant) || fermant(m.texte)))
            m.coupureAvant = false;
    }
    QList<Morceau> unis;
    for (const Morceau& m : std::as_const(morceaux)) {
        if (unis.isEmpty() || m.coupureAvant)
            unis.append(m);
        else
            unis.last().texte += (m.espaceAvant ? QStringLiteral(" ") : QString()) + m.texte;
    }
    return unis;
}

// A piece wider than the box however it is placed is cut where it must, between characters.
QStringList coupeAuCaractere(const QString& texte, const QFontMetrics& metriques, int largeur)
{
    QStringList lignes;
    QString ligne;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype n = texte[i].isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString c = texte.mid(i, n);
        if (!ligne.isEmpty() && metriques.horizontalAdvance(ligne + c) > largeur)
            lignes << std::exchange(ligne, QString());
        ligne += c;
        i += n - 1;
    }
    lignes << ligne;
    return lignes;
}

QStringList lignes(const QString& texte, const QFontMetrics& metriques)
{
    QList<QList<Morceau>> paragraphes;
    int largeur = largeurTexteMax;
    for (const QString& p : texte.split(u'\n')) {
        paragraphes << blocs(p);
        for (const Morceau& m : std::as_const(paragraphes.last()))
            largeur = std::max(largeur, std::min(largeurTexteMaxNom, metriques.horizontalAdvance(m.texte)));
    }
    QStringList lignes;
    for (const QList<Morceau>& p : std::as_const(paragraphes)) {
        QString ligne;
        for (const Morceau& m : p) {
            const QString suite = ligne + (m.espaceAvant ? QStringLiteral(" ") : QString()) + m.texte;
            if (!ligne.isEmpty() && metriques.horizontalAdvance(suite) <= largeur) {
                ligne = suite;
                continue;
            }
            if (!ligne.isEmpty())
                lignes << ligne;
            QStringList coupees = coupeAuCaractere(m.texte, metriques, largeur);
            ligne = coupees.takeLast();
            lignes << coupees;
        }
        lignes << ligne;
    }
    return lignes;
}

} // namespace coupure

// One answer: its text in a framed button; the highlighted one answers Return.
class Bouton : public QWidget {
public:
    Bouton(QWidget* parent, const QString& texte) : QWidget(parent), texte_(texte)
    {
        setObjectName(texte);
        setFont(policeDesBoites());
        setCursor(curseurMain());
        const int largeur = std::max(largeurBoutonMin, fontMetrics().horizontalAdvance(texte) + 36);
        resize(largeur, hauteurBouton);
    }
    const QString& texte() const { return texte_; }
    void setEnAvant(bool enAvant)
    {
        enAvant_ = enAvant;
        update();
    }
    std::function<void()> surClic;

protected:
    void paintEvent(QPaintEvent*) override
    {
        Peintre p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF cadre = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(bleu, enAvant_ ? 3 : 1.5));
        p.setBrush(enfonce_ ? QColor(0xC8, 0xD8, 0xE8) : survole_ ? QColor(0xE6, 0xEE, 0xF6) : QColor(Qt::white));
        p.drawRoundedRect(cadre, 5, 5);
        p.setPen(bleu);
        QFont f = font();
        f.setBold(enAvant_);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, texte_);
    }
    void enterEvent(QEnterEvent*) override { survole_ = true, update(); }
    void leaveEvent(QEvent*) override { survole_ = false, update(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            enfonce_ = true, update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool clic = enfonce_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        enfonce_ = false;
        update();
        if (clic && surClic)
            surClic();
    }

private:
    QString texte_;
    bool enAvant_ = false;
    bool survole_ = false;
    bool enfonce_ = false;
};

// The box proper: a border and a title band of its own, the icon, the text and the answers.
class Cadre : public QWidget {
public:
    Cadre(QWidget* parent, const QString& icone, const QString& titre, const QString& texte)
        : QWidget(parent), icone_(icone), titre_(titre.trimmed()), texte_(texte)
    {
        setObjectName(QStringLiteral("cadre"));
        setFont(policeDesBoites());
    }
    // Lays the box out around its text and buttons; gives its size.
    void dispose(const std::vector<Bouton*>& boutons)
    {
        lignes_ = coupure::lignes(texte_, fontMetrics()).join(u'\n');
        const QRect texte = fontMetrics().boundingRect(QRect(0, 0, largeurTexteMaxNom, 10000), Qt::AlignLeft, lignes_);
        int largeurBoutons = -ecartBoutons;
        for (const Bouton* b : boutons)
            largeurBoutons += b->width() + ecartBoutons;
        haut_ = bordure + (titre_.isEmpty() ? 0 : hauteurTitre);
        zoneTexte_ = QRect(bordure + marge + tailleIcone + ecartIcone, haut_ + marge, texte.width(), texte.height());
        if (texte.height() < tailleIcone)
            zoneTexte_.moveTop(haut_ + marge + (tailleIcone - texte.height()) / 2);
        const int largeur =
            std::max({zoneTexte_.right() + 1 + marge + bordure, largeurBoutons + 2 * (marge + bordure), 300});
        const int basContenu = std::max(zoneTexte_.bottom() + 1, haut_ + marge + tailleIcone);
        const int hautBoutons = basContenu + marge;
        resize(largeur, hautBoutons + hauteurBouton + marge + bordure - 4);
        int x = largeur - bordure - marge - largeurBoutons;
        for (Bouton* b : boutons) {
            b->move(x, hautBoutons);
            x += b->width() + ecartBoutons;
        }
        image_ = imageSvg(icone_, QSize(tailleIcone, tailleIcone));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Peintre p(this);
        p.fillRect(rect(), Qt::white);
        if (!titre_.isEmpty()) {
            const QRect bande(0, 0, width(), bordure + hauteurTitre);
            p.fillRect(bande, bleu);
            p.setPen(Qt::white);
            QFont gras = font();
            gras.setBold(true);
            p.setFont(gras);
            p.drawText(bande.adjusted(12, bordure, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, titre_);
        }
        dessineCadre(p, rect(), QPen(bleu, bordure));
        dessineImage(p, QRectF(QPointF(bordure + marge, haut_ + marge), image_.deviceIndependentSize()), image_);
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(zoneTexte_, Qt::AlignLeft | Qt::TextDontClip, lignes_); // laid out at factor 1
    }

private:
    QString icone_;
    QString titre_;
    QString texte_;
    QString lignes_; // the text as laid out, a line break where a line ends
    QPixmap image_;
    QRect zoneTexte_;
    int haut_ = 0;
};

QList<QPointer<QWidget>>& boitesOuvertes()
{
    static QList<QPointer<QWidget>> ouvertes;
    return ouvertes;
}

// A veil over the whole window that takes every click and key while the box waits: the box stands
// on it, centred over the window it is asked from. Without a window (nothing shown yet) the box
// is a window of its own.
class Voile : public QWidget {
public:
    Voile(const QString& icone, const QString& titre, const QString& texte, const QStringList& reponses,
          int reponseEchap, QWidget* dessus)
        : QWidget(dessus ? dessus->window() : nullptr,
                  dessus ? Qt::Widget : Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          dessus_(dessus), reponseEchap_(reponseEchap)
    {
        setObjectName(QStringLiteral("boite"));
        setFocusPolicy(Qt::StrongFocus);
        cadre_ = new Cadre(this, icone, titre, texte);
        for (int i = 0; i < reponses.size(); ++i) {
            auto* bouton = new Bouton(cadre_, reponses[i]);
            bouton->surClic = [this, i] { repond(i); };
            boutons_.push_back(bouton);
        }
        cadre_->dispose(boutons_);
        enAvant(0);
    }

    // Waits for the answer: the index of the button.
    int attend()
    {
        if (parentWidget()) {
            setGeometry(parentWidget()->rect());
            const QPoint centre = dessus_->mapTo(parentWidget(), dessus_->rect().center());
            const QRect zone = rect();
            cadre_->move(
                std::clamp(centre.x() - cadre_->width() / 2, 0, std::max(0, zone.width() - cadre_->width())),
                std::clamp(centre.y() - cadre_->height() / 2, 0, std::max(0, zone.height() - cadre_->height())));
        } else {
            resize(cadre_->size());
            move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
        }
        // The keys go back where they were once the box is answered.
        const QPointer<QWidget> clavier = parentWidget() ? parentWidget()->focusWidget() : QApplication::focusWidget();
        raise();
        show();
        setFocus();
        boitesOuvertes().append(this);
        temoigne(QStringLiteral("boite ") + placeSurLAffichage(cadre_));
        boucle_.exec(QEventLoop::DialogExec);
        boitesOuvertes().removeAll(this);
        hide();
        if (clavier)
            clavier->setFocus();
        temoigne(QStringLiteral("boite fermee"));
        return reponse_;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!e->isAutoRepeat())
                repond(enAvant_);
            break;
        case Qt::Key_Escape:
            repond(reponseEchap_);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            enAvant(enAvant_ + (e->key() == Qt::Key_Right ? 1 : -1));
            break;
        default:
            break;
        }
        // Nothing goes on to the screens under the box.
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_End && !e->isAutoRepeat()) {
            repond(reponseEchap_);
            quitteProgramme();
        }
        // Taken, not passed on to the window: the remote's keys wait for the answer too.
    }
    // Tab walks the answers, never out of the box.
    bool focusNextPrevChild(bool suivant) override
    {
        enAvant(enAvant_ + (suivant ? 1 : -1));
        return true;
    }
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}

private:
    void enAvant(int i)
    {
        const int n = static_cast<int>(boutons_.size());
        enAvant_ = ((i % n) + n) % n;
        for (int k = 0; k < n; ++k)
            boutons_[static_cast<size_t>(k)]->setEnAvant(k == enAvant_);
    }
    void repond(int i)
    {
        if (reponse_ >= 0)
            return;
        reponse_ = i;
        boucle_.quit();
    }

    QPointer<QWidget> dessus_;
    Cadre* cadre_;
    std::vector<Bouton*> boutons_;
    int enAvant_ = 0;
    int reponseEchap_;
    int reponse_ = -1;
    QEventLoop boucle_;
};

} // namespace

bool Boites::montre(Icone icone, QWidget* dessus, const QString& message, const QString& titre, bool question)
{
    const QString dessin = icone == Icone::Question      ? QStringLiteral("boite_question")
                           : icone == Icone::Information ? QStringLiteral("boite_information")
                                                         : QStringLiteral("boite_erreur");
    const QStringList reponses = question ? QStringList{QCoreApplication::translate("Boites", "Oui"),
                                                        QCoreApplication::translate("Boites", "Non")}
                                          : QStringList{QCoreApplication::translate("Boites", "OK")};
    if (dessus && !dessus->window()->isVisible())
        dessus = nullptr;
    if (!dessus)
        dessus = QApplication::activeWindow();
    Voile voile(dessin, titre, message, reponses, question ? 1 : 0, dessus);
    return voile.attend() == 0 && question;
}

bool Boites::demande(QWidget* dessus, const QString& question, const QString& titre)
{
    return montre(Icone::Question, dessus, question, titre, true);
}

void Boites::signaleErreur(QWidget* dessus, const QString& message, const QString& titre)
{
    montre(Icone::Erreur, dessus, message, titre, false);
}

void Boites::informe(QWidget* dessus, const QString& message, const QString& titre)
{
    montre(Icone::Information, dessus, message, titre, false);
}

QStringList Boites::lignes(const QString& texte) { return coupure::lignes(texte, QFontMetrics(policeDesBoites())); }

QWidget* Boites::boiteOuverte()
{
    auto& ouvertes = boitesOuvertes();
    ouvertes.removeAll(nullptr);
    return ouvertes.isEmpty() ? nullptr : ouvertes.last().data();
}
