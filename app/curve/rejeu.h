// The evening replayed: a position that runs from a start to an end in a fixed time, one frame
// every 16 ms on the clock of the repeat timers (Qt's precise timer, or the clock a test moves
// on). Each frame's position comes from the time elapsed since the start, so a late frame does not
// slow the run down; the end comes at exactly the time given, and the run stops there.
#pragma once

#include "minuterierepetee.h"

#include <QObject>

class Rejeu : public QObject {
    Q_OBJECT

public:
    static constexpr int intervalle = 16; // ms between two frames: 62 a second

    // A run takes `duree` ms.
    explicit Rejeu(int duree, QObject* parent = nullptr);

    int duree() const { return duree_; }
    // From `debut` to `fin`: the first position at once, then one a frame.
    void demarre(double debut, double fin);
    // Where it is: no position after.
    void arrete();
    bool enCours() const { return images_.isActive(); }

Q_SIGNALS:
    void position(double x);
    // The end was reached, after its position.
    void arrive();

private:
    void image();
    void aLaFin();

    int duree_;
    MinuterieRepetee images_;
    MinuterieRepetee fin_; // ticks once, at the end of the run
    qint64 depart_ = 0;
    double debut_ = 0;
    double arrivee_ = 0;
};
