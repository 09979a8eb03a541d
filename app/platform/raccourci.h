// A key of the whole program, whatever pane holds the keys: F5 and Escape for the replay, "." and B
// for the blank screen, Ctrl+S and Ctrl+O for evening files. It acts once per press (held down, it
// does not repeat) and never while a question box waits for its answer: the box has the key then.
#pragma once

#include <QKeySequence>

#include <functional>

class QWidget;

void ajouteRaccourci(QWidget* fenetre, const QKeySequence& touches, std::function<void()> action);
