// The timer of a button held down: started at the press, its first tick only shortens the
// interval, every later tick is a step; stopping it puts the first delay back. Precise, so a
// step is never early: the delays are the feel of the buttons.
#pragma once

#include <QTimer>

class MinuterieRepetee : public QTimer {
    Q_OBJECT

public:
    MinuterieRepetee(int delaiInitial, int delaiRepete, QObject* parent = nullptr);

    // Stops and puts the first delay back, so every new press starts with it.
    void arrete();

Q_SIGNALS:
    void pas();

private:
    void tic();

    int delaiInitial_;
    int delaiRepete_;
};
