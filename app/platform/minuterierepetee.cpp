#include "minuterierepetee.h"

#include <chrono>

namespace {
MinuterieRepetee::Horloge* horloge = nullptr;
} // namespace

void MinuterieRepetee::setHorloge(Horloge* h) { horloge = h; }

qint64 MinuterieRepetee::maintenant()
{
    if (horloge)
        return horloge->maintenant();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

MinuterieRepetee::MinuterieRepetee(int delaiInitial, int delaiRepete, QObject* parent)
    : QObject(parent), delaiInitial_(delaiInitial), delaiRepete_(delaiRepete), intervalle_(delaiInitial)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MinuterieRepetee::tic);
}

MinuterieRepetee::MinuterieRepetee(int intervalle, QObject* parent) : MinuterieRepetee(intervalle, intervalle, parent)
{
}

MinuterieRepetee::~MinuterieRepetee() { desarme(); }

void MinuterieRepetee::start()
{
    actif_ = true;
    arme();
}

void MinuterieRepetee::arrete()
{
    actif_ = false;
    intervalle_ = delaiInitial_;
    desarme();
}

void MinuterieRepetee::tic()
{
    if (intervalle_ != delaiRepete_) {
        intervalle_ = delaiRepete_;
        arme(); // afresh: the next tick comes after the short delay
        return;
    }
    Q_EMIT pas();
}

void MinuterieRepetee::arme()
{
    if (horloge)
        horloge->arme(*this, intervalle_);
    else
        timer_.start(intervalle_);
}

// Both, whichever it was started on.
void MinuterieRepetee::desarme()
{
    timer_.stop();
    if (horloge)
        horloge->desarme(*this);
}
