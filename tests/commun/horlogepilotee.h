// The time of the repeat timers, moved on by the test: while one lives, no repeat timer ticks by
// itself, and avance() ticks each started one whenever its delay comes round, in time order. A
// test checks the delays of a button held down exactly, however busy the machine.
#pragma once

#include "minuterierepetee.h"

#include <QtGlobal>

#include <vector>

class HorlogePilotee : public MinuterieRepetee::Horloge {
public:
    HorlogePilotee();
    ~HorlogePilotee();
    HorlogePilotee(const HorlogePilotee&) = delete;
    HorlogePilotee& operator=(const HorlogePilotee&) = delete;

    // Moves time on by `ms`, ticking the timers due on the way.
    void avance(int ms);
    // Milliseconds since it was made.
    qint64 maintenant() const override { return maintenant_; }

    void arme(MinuterieRepetee& minuterie, int ms) override;
    void desarme(MinuterieRepetee& minuterie) override;

private:
    struct Armee {
        MinuterieRepetee* minuterie;
        qint64 echeance;
        quint64 ordre; // of arming: of two timers due together, the one armed first ticks first
    };
    std::vector<Armee> armees_;
    qint64 maintenant_ = 0;
    quint64 ordre_ = 0;
};
