// The blank screen of a slide show: the whole display in black, so that the audience looks at the
// presenter. ".", the keypad's "." and B lower it from whatever pane holds the keys. Any key or
// click brings the program back as it was, and does nothing else; End still ends the program. It
// stands above everything, the desktop's panels too, and takes the keyboard and the mouse while it
// is down.
#pragma once

#include <QSet>
#include <QWidget>

class Rideau : public QWidget {
    Q_OBJECT

public:
    // Below the window `fenetre`, over the whole display that shows it, lowered by keys of that window.
    explicit Rideau(QWidget* fenetre);

    void baisse();
    void leve();
    bool estBaisse() const { return isVisible(); }

Q_SIGNALS:
    // It went down: what moves on the screens beneath stands still.
    void descendu();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;

private:
    QWidget* fenetre_;
    // Keys and buttons pressed while it was down: only their release lifts it, so the release of
    // the key that lowered it does not, and nothing reaches the window beneath.
    QSet<int> touches_;
    bool boutonAppuye_ = false;
};
