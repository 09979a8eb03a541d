#include "horlogepilotee.h"

#include <algorithm>

namespace {
bool installee = false;
} // namespace

HorlogePilotee::HorlogePilotee()
{
    if (installee)
        qFatal("HorlogePilotee: one at a time");
    installee = true;
    MinuterieRepetee::setHorloge(this);
}

HorlogePilotee::~HorlogePilotee()
{
    MinuterieRepetee::setHorloge(nullptr);
    installee = false;
}

void HorlogePilotee::avance(int ms)
{
    const qint64 fin = maintenant_ + ms;
    for (;;) {
        const auto prochaine = std::min_element(armees_.begin(), armees_.end(), [](const Armee& a, const Armee& b) {
            return a.echeance != b.echeance ? a.echeance < b.echeance : a.ordre < b.ordre;
        });
        if (prochaine == armees_.end() || prochaine->echeance > fin)
            break;
        MinuterieRepetee& minuterie = *prochaine->minuterie;
        maintenant_ = prochaine->echeance;
        // Periodic, as a Qt timer; the tick may arm it afresh or stop it.
        prochaine->echeance += std::max(minuterie.interval(), 1);
        prochaine->ordre = ordre_++;
        faisTiquer(minuterie);
    }
    maintenant_ = fin;
}

void HorlogePilotee::arme(MinuterieRepetee& minuterie, int ms)
{
    desarme(minuterie);
    armees_.push_back({&minuterie, maintenant_ + std::max(ms, 0), ordre_++});
}

void HorlogePilotee::desarme(MinuterieRepetee& minuterie)
{
    std::erase_if(armees_, [&minuterie](const Armee& a) { return a.minuterie == &minuterie; });
}
