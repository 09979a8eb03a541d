#include "boites.h"

#include "apparence.h"
#include "sortie.h"
#include "temoin.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The box's measures, in pixels of the layout.
constexpr int bordure = 3;
constexpr int hauteurTitre = 30;
constexpr int marge = 18;
constexpr int tailleIcone = 48;
constexpr int ecartIcone = 16;
constexpr int largeurTexteMax = 440;
constexpr int hauteurBouton = 34;
constexpr int largeurBoutonMin = 96;
constexpr int ecartBoutons = 10;
constexpr QColor bleu{0x00, 0x33, 0x66}; // the screens' dark blue

QFont policeDesBoites() { return police(QStringLiteral("MS Sans Serif"), 12); }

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
        const QRect texte =
            fontMetrics().boundingRect(QRect(0, 0, largeurTexteMax, 10000), Qt::TextWordWrap | Qt::AlignLeft, texte_);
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
        p.drawText(zoneTexte_, Qt::TextWordWrap | Qt::AlignLeft, texte_);
    }

private:
    QString icone_;
    QString titre_;
    QString texte_;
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

QList<bool> Boites::reponses_;
QStringList Boites::textes_;
bool Boites::simule_ = false;

bool Boites::montre(Icone icone, QWidget* dessus, const QString& message, const QString& titre, bool question)
{
    if (simule_) {
        textes_.append(message);
        return question && !reponses_.isEmpty() && reponses_.takeFirst();
    }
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

void Boites::repondra(const QList<bool>& reponses)
{
    simule_ = true;
    reponses_ = reponses;
}

QStringList Boites::textesMontres() { return textes_; }

void Boites::remetAZero()
{
    simule_ = false;
    reponses_.clear();
    textes_.clear();
}

QWidget* Boites::boiteOuverte()
{
    auto& ouvertes = boitesOuvertes();
    ouvertes.removeAll(nullptr);
    return ouvertes.isEmpty() ? nullptr : ouvertes.last().data();
}
