// Tooltips drawn inside the program's window: dark text on a pale yellow, at the display's scale
// like everything else. Qt's own tooltip windows are drawn unscaled below a factor of 1, and take
// the text colour of the label they explain.
#pragma once

class QWidget;

// From now on the tooltips of every widget of `fenetre` show in a bubble of its own, above its panes.
void installeBulles(QWidget* fenetre);

// For tests: the text of the bubble shown in `fenetre` (on it or on a pane of it), or nothing when
// none is shown.
class QString;
QString texteDeLaBulle(const QWidget* fenetre);
