// The program's one window, "KOVA", the only one the desktop knows of: the screens and the panel
// are panes of it, and its question boxes and tooltips are drawn inside it. So the program acts as
// one window whatever the desktop does: one task-bar entry, minimised and restored whole, no pane
// left behind, raised or closed alone. Fitted to a display (echelle=auto) it covers the whole
// screen, full screen and so above the desktop's panels, with the layout centred over its dark
// blue; otherwise it is the layout's size, at the top left of the screen.
#pragma once

#include "unerelacheparappui.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class GardeDuRetrait;
class QScreen;

class FenetrePrincipale : public QWidget {
    Q_OBJECT

public:
    FenetrePrincipale();
    ~FenetrePrincipale() override;

    // Places it on `ecran`: over all of it, or at the layout's size at its top-left corner.
    void place(QScreen* ecran, bool pleinEcran);
    void montre();
    // Where the layout's top-left corner stands in the window: centred in a full-screen window.
    QPoint origine() const { return origine_; }

Q_SIGNALS:
    // A key released that no pane took.
    void toucheRelachee(int16_t code);
    // A click on the backdrop, outside every pane.
    void fondClique();
    // The window manager, or the desktop, asks to close the window.
    void fermetureDemandee();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void colorieFondNatif();
    void affiche();
    void revient();

    QPoint origine_;
    bool pleinEcran_ = false;
    std::unique_ptr<GardeDuRetrait> garde_;
    UneRelacheParAppui relaches_;
};

// The backdrop's dark blue, the screens' own.
inline constexpr QColor couleurDuFond{0x00, 0x33, 0x66};
