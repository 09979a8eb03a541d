// The evening replayed: a position that runs from a start to an end in a fixed time, one frame
// every 16 ms on the clock of the repeat timers (Qt's precise timer, or the clock a test moves
// on). Each frame's position comes from the time elapsed since the start, so a late frame does not
// slow the run down; the end comes at exactly the time given, and the run stops there. Stopped on
// the way, it can go on from any place at the same pace: the end comes after the share of the
// time that place leaves.
#pragma once

#include "minuterierepetee.h"

#include <QObject>

#include <memory>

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
    // On from `depuis`, between the last run's start and end, at that run's pace; its position at
    // once, unless it is the last one given.
    void reprend(double depuis);
    bool enCours() const { return images_.isActive(); }
    // The last position given.
    double place() const { return place_; }

Q_SIGNALS:
    void position(double x);
    // The end was reached, after its position.
    void arrive();

private:
    // Runs the frames from `ecoule` ms into the run.
    void lance(qint64 ecoule);
    void image();
    void aLaFin();
    void donne(double x);

    int duree_;
    MinuterieRepetee images_;
    std::unique_ptr<MinuterieRepetee> fin_; // ticks once, at the end of the run
    qint64 depart_ = 0;
    double debut_ = 0;
    double arrivee_ = 0;
    double place_ = 0;
};
