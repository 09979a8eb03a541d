#include "temoin.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>

namespace {
void ecrit(const QString& ligne)
{
    const QByteArray octets = (QStringLiteral("temoin: ") + ligne + QLatin1Char('\n')).toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), stderr);
    std::fflush(stderr);
}

// Tells "peint N" each time the program has painted and has nothing left to do, once the display
// has everything it painted: a screenshot taken after that line shows the last paint whole, so
// that the end-to-end runs wait for it rather than for a fixed time.
class Peintures : public QObject {
public:
    explicit Peintures(QCoreApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
        connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this,
                &Peintures::auRepos);
        // Which window the keys go to, as the program itself sees it once it has read the window
        // system's word: a key sent after this line reaches that window, where one sent when the
        // window manager alone has said so may come before the program knows its window active.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* fenetre) {
            ecrit(QStringLiteral("touches ") + (fenetre ? fenetre->title() : QStringLiteral("aucune")));
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint || evenement->type() == QEvent::UpdateRequest)
            peint_ = true;
        return false;
    }

private:
    void auRepos()
    {
        if (!peint_)
            return;
        peint_ = false;
        // A round trip to the display: what was painted has been drawn there.
        QGuiApplication::sync();
        ecrit(QStringLiteral("peint %1").arg(++nombre_));
    }

    bool peint_ = false;
    int nombre_ = 0;
};
} // namespace

void temoigne(const QString& ligne)
{
    static const bool actif = !qEnvironmentVariableIsEmpty("KOVA_TEMOIN");
    if (!actif)
        return;
    static Peintures* peintures = nullptr;
    if (!peintures && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QCoreApplication::eventDispatcher())
        peintures = new Peintures(QCoreApplication::instance());
    ecrit(ligne);
}

QString placeSurLAffichage(const QWidget* widget)
{
    // Mapped to the desktop through whatever scales the widget: Qt's factor, the window's view.
    const qreal ratio = widget->devicePixelRatio();
    const QPointF coin = widget->mapToGlobal(QPointF(0, 0)) * ratio;
    const QPointF fin = widget->mapToGlobal(QPointF(widget->width(), widget->height())) * ratio;
    const QSizeF taille(fin.x() - coin.x(), fin.y() - coin.y());
    return QStringLiteral("%1 %2 %3 %4")
        .arg(std::lround(coin.x()))
        .arg(std::lround(coin.y()))
        .arg(std::lround(taille.width()))
        .arg(std::lround(taille.height()));
}
