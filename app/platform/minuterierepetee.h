// The timer of a button held down: started at the press, its first tick only shortens the
// interval, every later tick is a step; stopping it puts the first delay back. With one interval it
// is a steady timer, a step at every tick (the frames of the evening replayed). It ticks on a
// precise Qt timer, so a step is never early (the delays are the feel of the buttons), unless a
// clock of the tests' own is set: tests move that clock on by hand and check the delays exactly,
// without waiting; the time that clock tells (maintenant()) is then the tests' too.
#pragma once

#include <QObject>
#include <QTimer>

class MinuterieRepetee : public QObject {
    Q_OBJECT

public:
    // A clock that makes every repeat timer tick instead of Qt's timers.
    class Horloge {
    public:
        // `minuterie` ticks `ms` from now, then every interval(), until it is disarmed or armed again.
        virtual void arme(MinuterieRepetee& minuterie, int ms) = 0;
        virtual void desarme(MinuterieRepetee& minuterie) = 0;
        // Milliseconds on this clock, from any origin of its own.
        virtual qint64 maintenant() const = 0;

    protected:
        ~Horloge() = default;
        static void faisTiquer(MinuterieRepetee& minuterie) { minuterie.tic(); }
    };
    // The clock of every repeat timer started from now on; null gives Qt's timers back.
    static void setHorloge(Horloge* horloge);
    // Milliseconds on the clock the timers tick on: a monotonic clock of the machine, or the tests'.
    static qint64 maintenant();

    MinuterieRepetee(int delaiInitial, int delaiRepete, QObject* parent = nullptr);
    // A steady timer: a step every `intervalle` ms from the start.
    explicit MinuterieRepetee(int intervalle, QObject* parent = nullptr);
    ~MinuterieRepetee() override;

    void start();
    // Stops and puts the first delay back, so every new press starts with it.
    void arrete();
    bool isActive() const { return actif_; }
    int interval() const { return intervalle_; }

Q_SIGNALS:
    void pas();

private:
    void tic();
    void arme();
    void desarme();

    QTimer timer_;
    int delaiInitial_;
    int delaiRepete_;
    int intervalle_;
    bool actif_ = false;
};
