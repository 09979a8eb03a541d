/*
 * Runs the replay from two timers on one clock. The repeating frame timer derives each position
 * from the time since depart_. The one-shot end timer is made again on each launch for the time
 * left. reprend turns a position back into elapsed milliseconds so that the pace stays the same.
 */
#include "rejeu.h"

#include <algorithm>
#include <cmath>

Rejeu::Rejeu(int duree, QObject* parent) : QObject(parent), duree_(std::max(duree, 1)), images_(intervalle)
{
    connect(&images_, &MinuterieRepetee::pas, this, &Rejeu::image);
}

void Rejeu::demarre(double debut, double fin)
{
    debut_ = debut;
    arrivee_ = fin;
    lance(0);
    donne(debut_);
}

void Rejeu::reprend(double depuis)
{
    const double etendue = arrivee_ - debut_;
    // With start 0, end 600, duree 8000 and depuis 150, part is 0.25 and ecoule is 2000 ms, so the
    // end timer is set to 6000 ms. An empty span counts as finished.
    const double part = etendue > 0 ? std::clamp((depuis - debut_) / etendue, 0.0, 1.0) : 1.0;
    const auto ecoule = static_cast<qint64>(std::llround(part * duree_));
    if (ecoule >= duree_) {
        donne(arrivee_);
        Q_EMIT arrive();
        return;
    }
    lance(ecoule);
    if (depuis != place_)
        donne(depuis);
}

void Rejeu::lance(qint64 ecoule)
{
    depart_ = MinuterieRepetee::maintenant() - ecoule;
    images_.start();
    // The end's own timer, for the time left: the frames, 16 ms apart, need not fall on it.
    fin_ = std::make_unique<MinuterieRepetee>(static_cast<int>(duree_ - ecoule));
    connect(fin_.get(), &MinuterieRepetee::pas, this, &Rejeu::aLaFin);
    fin_->start();
}

void Rejeu::arrete()
{
    images_.arrete();
    if (fin_)
        fin_->arrete();
}

void Rejeu::image()
{
    const qint64 ecoule = MinuterieRepetee::maintenant() - depart_;
    if (ecoule >= duree_)
        return aLaFin();
    donne(debut_ + (arrivee_ - debut_) * static_cast<double>(ecoule) / duree_);
}

void Rejeu::aLaFin()
{
    // Both the end timer and a late frame can reach here, so this check makes arrive fire once.
    if (!enCours())
        return;
    arrete();
    donne(arrivee_);
    Q_EMIT arrive();
}

void Rejeu::donne(double x)
{
    place_ = x;
    Q_EMIT position(x);
}
