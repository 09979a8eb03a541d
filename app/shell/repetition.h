// The press-and-hold repeat of the step buttons: one step at the press, the next 300 ms + 70 ms
// later, then one every 70 ms until the release. One timer serves every screen; the button
// pressed last leaves its action code (1..10) in `actionRepetee`.
#pragma once

#include "minuterierepetee.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>

class Image;

class Repetition : public QObject {
    Q_OBJECT

public:
    static constexpr int delaiInitial = 300; // ms
    static constexpr int delaiRepete = 70;   // ms

    explicit Repetition(QObject* parent = nullptr);

    // A screen registers the step of each of its codes when it is built: `possible` says
    // whether the step may act now (it does nothing at all otherwise). With `testeAvantAppui`
    // a press whose step is not possible neither stores the code nor starts the timer.
    void enregistre(int16_t code, std::function<bool()> possible, std::function<void()> action,
                    bool testeAvantAppui = false);
    // Press, release and double click of `bouton` drive the repeat of `code`.
    void branche(Image* bouton, int16_t code);

    void appui(int16_t code);
    void relache();
    void pas(int16_t code);

    int16_t actionRepetee() const { return actionRepetee_; }
    MinuterieRepetee& timer() { return timerMouseAutoRepeat_; }

private:
    struct Pas {
        std::function<bool()> possible;
        std::function<void()> action;
        bool testeAvantAppui = false;
    };
    std::array<Pas, 11> pas_{}; // by code, 1..10
    int16_t actionRepetee_ = 0;
    MinuterieRepetee timerMouseAutoRepeat_{delaiInitial, delaiRepete};
};
