// A pane of the program's window with a background drawn from the artwork: each screen and the panel.
#pragma once

#include <QWidget>

#include <cstdint>

class Fenetre : public QWidget {
    Q_OBJECT

public:
    // On `plateau`, what the program's window stands its panes on; without one it is a window of
    // its own (tests).
    Fenetre(const QString& nom, QSize taille, QWidget* plateau = nullptr);

    const QString& nom() const { return nom_; }

    // A control of the pane by its name in the layout ("LabelAge", "bouteille(4)" for the item of a
    // control array): the panes keep their controls to themselves, tests and tools find them here.
    template <class T = QWidget> T* controle(const QString& nom) const { return findChild<T*>(nom); }
    // The background: the artwork `nom` (dessineArtwork) over a colour.
    void setFondDessine(const QString& nom);
    void setCouleurFond(const QColor& couleur);

Q_SIGNALS:
    void toucheRelachee(int16_t code);
    // Mouse on the background, outside every control.
    void sourisAppuyee(QMouseEvent* evenement);
    void sourisDeplacee(QMouseEvent* evenement);
    void sourisRelachee(QMouseEvent* evenement);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    // A pane shows nothing of the keys' focus: taking or losing it repaints nothing, where Qt
    // repaints the whole widget, at start-up the whole screen a second time as the window comes
    // active.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    QString nom_;
    QString fondDessine_;
    QColor couleurFond_{Qt::white};
};

// The key codes the program knows; letters and digits are their characters.
namespace touche {
inline constexpr int16_t pagePrecedente = 33; // what a presentation remote sends for "back"
inline constexpr int16_t pageSuivante = 34;   // and for "next"
inline constexpr int16_t fin = 35;
inline constexpr int16_t debut = 36;
inline constexpr int16_t gauche = 37;
inline constexpr int16_t haut = 38;
inline constexpr int16_t droite = 39;
inline constexpr int16_t bas = 40;
} // namespace touche

// The key code of a key event as the program knows it (touche::), letters and digits by their
// character, 0 for anything else.
int16_t codeTouche(const QKeyEvent* evenement);
