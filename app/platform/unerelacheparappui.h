// One release for each press of a key, however long it is held. The window system repeats a key
// held down as releases and presses; Qt marks such a release as a repeat only when it has already
// read the press that follows, which a busy program may not have, and then hands on a repeat as
// the key's release. Installed on the program's window, this lets through only the first release
// after each fresh press, so whatever acts on a key's release acts once for a key held down,
// however loaded the machine. A press is no fresh one when it comes at the very time of the
// release before it, as the repeats of a held key do; events without a time are all fresh.
#pragma once

#include <QHash>
#include <QObject>

class UneRelacheParAppui : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Touche {
        quint64 derniereRelache = 0; // time of its last release
        bool relachee = false;       // its last fresh press has had its release
    };
    QHash<int, Touche> touches_;
};
