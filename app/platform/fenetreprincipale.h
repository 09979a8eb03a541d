// The program's one window, "KOVA", the only one the desktop knows of: the screens and the panel
// are panes of it, and its question boxes and tooltips are drawn inside it. So the program acts as
// one window whatever the desktop does: one task-bar entry, minimised and restored whole, no pane
// left behind, raised or closed alone. Fitted to a display (echelle=auto) it covers the whole
// screen, full screen and so above the desktop's panels, with the layout centred over its dark
// blue; otherwise it is the layout's size, at the top left of the screen's free area, or, where
// that would cut it, full screen with the layout at its top left.
//
// The panes stand on its plateau, in pixels of the layout. Below a factor of 1 the plateau is
// drawn through a view scaled by the factor (echelleDeLaVue), which maps the mouse back; from 1
// up it fills the window and Qt scales both.
#pragma once

#include "unerelacheparappui.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QAbstractNativeEventFilter;
class QGraphicsView;
class QScreen;

class FenetrePrincipale : public QWidget {
    Q_OBJECT

public:
    FenetrePrincipale();
    ~FenetrePrincipale() override;

    // Places it on `ecran`: over all of it with the layout centred (`ajustee`), or at the layout's
    // size at the top left of the screen's free area when it fits there, else over all of it
    // with the layout at its top left.
    void place(QScreen* ecran, bool ajustee);
    // Its size for `disposition` pixels of the layout on its plateau, at the factor.
    void dimensionne(QSize disposition);
    void montre();
    bool pleinEcran() const { return pleinEcran_; }
    // What the panes stand on, in pixels of the layout, with the backdrop around them.
    QWidget* plateau() const { return plateau_; }
    // Where the layout's top-left corner stands on the plateau: centred when fitted to the screen.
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
    void resizeEvent(QResizeEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void affiche();
    void revient();

    QWidget* plateau_;
    QGraphicsView* vue_ = nullptr; // below a factor of 1 only
    QPoint origine_;
    bool pleinEcran_ = false;
    std::unique_ptr<QAbstractNativeEventFilter> garde_; // on X11 only
    UneRelacheParAppui relaches_;
};

// The backdrop's dark blue, the screens' own.
inline constexpr QColor couleurDuFond{0x00, 0x33, 0x66};

// The window of the desktop that `widget` stands in: the program's window for a pane, even when
// its plateau is drawn through the view. What a window of Qt's own (a file dialog) stands over.
QWidget* fenetreDuBureau(QWidget* widget);
