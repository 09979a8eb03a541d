#include "bulle.h"

#include "apparence.h"
#include "temoin.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int marge = 4;                // between the text and the border
constexpr QPoint sousLePointeur{2, 16}; // where Qt puts its own, under the pointer's tip
constexpr int dureeAffichee = 10000;    // ms, as Qt's own

QFont policeDesBulles() { return police(QStringLiteral("MS Sans Serif"), 9.75); }

class Bulle : public QWidget {
public:
    explicit Bulle(QWidget* fenetre) : QWidget(fenetre)
    {
        setObjectName(QStringLiteral("bulle"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(policeDesBulles());
        hide();
        chrono_.setSingleShot(true);
        chrono_.setInterval(dureeAffichee);
        connect(&chrono_, &QTimer::timeout, this, &Bulle::cache);
        qApp->installEventFilter(this);
    }

    const QString& texte() const { return texte_; }

    void montre(QWidget* cible, const QString& texte, QPoint global)
    {
        cible_ = cible;
        texte_ = texte;
        const QSize contenu = fontMetrics().size(0, texte);
        resize(contenu + QSize(2 * marge + 2, 2 * marge + 2));
        // Under the pointer, kept inside the window: above it near the bottom, left of it near the edge.
        const QRect fenetre = parentWidget()->rect();
        QPoint coin = parentWidget()->mapFromGlobal(global) + sousLePointeur;
        if (coin.x() + width() > fenetre.right())
            coin.setX(fenetre.right() - width());
        if (coin.y() + height() > fenetre.bottom())
            coin.setY(parentWidget()->mapFromGlobal(global).y() - height() - 4);
        move(std::max(coin.x(), 0), std::max(coin.y(), 0));
        raise();
        show();
        update();
        chrono_.start();
        temoigne(QStringLiteral("bulle ") + placeSurLAffichage(this));
    }

    void cache()
    {
        chrono_.stop();
        if (isHidden())
            return;
        hide();
        cible_ = nullptr;
        temoigne(QStringLiteral("bulle cachee"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Peintre p(this);
        p.fillRect(rect(), QColor(0xFF, 0xFF, 0xDC));
        dessineCadre(p, rect(), QPen(QColor(0x76, 0x76, 0x76), 1));
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(rect().adjusted(marge + 1, marge + 1, -marge - 1, -marge - 1), Qt::AlignLeft | Qt::AlignTop, texte_);
    }

    // Every tooltip asked for in the window comes here instead of Qt's; the bubble goes when the
    // pointer leaves what it explains, at a click or a key, or when the window goes inactive.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::ToolTip:
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(objet);
        if (!widget || widget == this || widget->window() != parentWidget()->window())
            return false;
        switch (evenement->type()) {
        case QEvent::ToolTip:
            if (widget->toolTip().isEmpty()) {
                if (widget == parentWidget() || widget == parentWidget()->window())
                    cache();  // nothing to explain under the pointer
                return false; // the parent may have one
            }
            montre(widget, widget->toolTip(), static_cast<QHelpEvent*>(evenement)->globalPos());
            return true;
        case QEvent::Leave:
        case QEvent::Hide:
            if (widget == cible_)
                cache();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            cache();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QString texte_;
    QPointer<QWidget> cible_;
    QTimer chrono_;
};

} // namespace

void installeBulles(QWidget* fenetre) { new Bulle(fenetre); }

QString texteDeLaBulle(const QWidget* fenetre)
{
    const auto* bulle = fenetre->findChild<const QWidget*>(QStringLiteral("bulle"));
    return bulle && bulle->isVisible() ? static_cast<const Bulle*>(bulle)->texte() : QString();
}
