#include "repetition.h"

#include "image.h"

namespace {
bool codeValide(int16_t code) { return code >= 1 && code <= 10; }
} // namespace

Repetition::Repetition(QObject* parent) : QObject(parent)
{
    timerMouseAutoRepeat_.setInterval(delaiInitial);
    timerMouseAutoRepeat_.setTimerType(Qt::PreciseTimer); // never early: the delays are the feel of the buttons
    connect(&timerMouseAutoRepeat_, &QTimer::timeout, this, &Repetition::tic);
}

void Repetition::enregistre(int16_t code, std::function<bool()> possible, std::function<void()> action,
                            bool testeAvantAppui)
{
    if (codeValide(code))
        pas_[code] = {std::move(possible), std::move(action), testeAvantAppui};
}

void Repetition::branche(Image* bouton, int16_t code)
{
    connect(bouton, &Image::appui, this, [this, code] { appui(code); });
    connect(bouton, &Image::relache, this, [this] { relache(); });
    connect(bouton, &Image::doubleClic, this, [this, code] { pas(code); });
}

void Repetition::appui(int16_t code)
{
    if (codeValide(code) && pas_[code].testeAvantAppui && !(pas_[code].possible && pas_[code].possible()))
        return;
    actionRepetee_ = code;
    timerMouseAutoRepeat_.start();
    pas(code);
}

void Repetition::relache()
{
    timerMouseAutoRepeat_.setInterval(delaiInitial);
    timerMouseAutoRepeat_.stop();
}

void Repetition::pas(int16_t code)
{
    if (!codeValide(code))
        return;
    const Pas& p = pas_[code];
    if (p.action && (!p.possible || p.possible()))
        p.action();
}

// The first tick only shortens the interval: the second step comes 300 + 70 ms after the press.
void Repetition::tic()
{
    if (timerMouseAutoRepeat_.interval() == delaiInitial) {
        timerMouseAutoRepeat_.setInterval(delaiRepete);
        return;
    }
    pas(actionRepetee_);
}
