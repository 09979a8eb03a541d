#include "minuterierepetee.h"

MinuterieRepetee::MinuterieRepetee(int delaiInitial, int delaiRepete, QObject* parent)
    : QTimer(parent), delaiInitial_(delaiInitial), delaiRepete_(delaiRepete)
{
    setInterval(delaiInitial_);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &MinuterieRepetee::tic);
}

void MinuterieRepetee::arrete()
{
    setInterval(delaiInitial_);
    stop();
}

void MinuterieRepetee::tic()
{
    if (interval() == delaiInitial_) {
        setInterval(delaiRepete_); // restarts it: the next tick comes after the short delay
        return;
    }
    Q_EMIT pas();
}
