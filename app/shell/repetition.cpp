/*
 * Each action code from 1 to 10 has a registered step with an optional guard. A press runs that
 * step once and starts the shared timer. Every tick runs the step of the code stored by the latest
 * press, and a release stops the timer.
 */
#include "repetition.h"

#include "image.h"

namespace {
// The range matches the 11 slots of pas_, so slot 0 is never used.
bool codeValide(int16_t code) { return code >= 1 && code <= 10; }
} // namespace

Repetition::Repetition(QObject* parent) : QObject(parent)
{
    // The code is read at each tick, not captured here, so a later press redirects the repeat.
    connect(&timerMouseAutoRepeat_, &MinuterieRepetee::pas, this, [this] { pas(actionRepetee_); });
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
    // A refused press leaves the earlier code and the timer as they were.
    if (codeValide(code) && pas_[code].testeAvantAppui && !(pas_[code].possible && pas_[code].possible()))
        return;
    actionRepetee_ = code;
    timerMouseAutoRepeat_.start();
    pas(code);
}

void Repetition::relache() { timerMouseAutoRepeat_.arrete(); }

void Repetition::pas(int16_t code)
{
    if (!codeValide(code))
        return;
    const Pas& p = pas_[code];
    // A step with no action does nothing, and a step with no guard always acts.
    if (p.action && (!p.possible || p.possible()))
        p.action();
}
