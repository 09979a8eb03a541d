// The glass selector: the glass of the selected bottle filled up to the chosen volume, the
// volume in cl above it, minus and plus buttons that repeat while held (300 ms, then every
// 100 ms), and the OK button that asks the host to enter the drink. The host hands it its glasses,
// each with its picture, where the liquid goes in it and which volumes fit; it hands back the glass
// chosen and its volume.
#pragma once

#include "bouteilles.h"
#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "minuterierepetee.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

// A glass the selector offers: its picture (120 x 100) and name, the column its liquid fills
// (pixels from the picture's top), and its volumes in cl.
struct DessinVerre {
    QPixmap image;
    QString nom;
    int hautLiquide = 0;
    int hauteurLiquide = 0;
    int32_t contenanceMax = 0;
    int32_t contenanceParDefaut = 0;
};

// The glass chosen: its number among the glasses (from 1; 0 before the first), the volume poured,
// and the volumes the buttons keep it within.
struct Verre {
    int16_t index = 0;
    int32_t contenance = 0;
    int32_t contenanceMin = ::contenanceMin;
    int32_t contenanceMax = 0;
};

class UserControl1 : public QWidget {
    Q_OBJECT

public:
    explicit UserControl1(QWidget* parent);

    // The glasses, numbered from 1; set them before the first glass.
    void setVerres(QList<DessinVerre> verres) { verres_ = std::move(verres); }
    const Verre& verre() const { return verre_; }
    // Selects a glass at its default volume, even when it is the glass already shown.
    void setIndexVerre(int16_t index);
    // Any volume, unchecked; the buttons keep theirs within the glass's volumes.
    void setContenance(int32_t contenance);
    const QString& nomVerre() const { return nomVerre_; }
    void afficheVerreCourant();

    // A part by its name in the layout ("Image4", "Label1", "Timer1"): tests and tools find them here.
    template <class T = QWidget> T* controle(const QString& nom) const
    {
        return findChild<T*>(nomDePartie(nom), Qt::FindDirectChildrenOnly);
    }
    // The object name of a part: its name in the layout after the selector's, as the screen that
    // holds the selector has parts of the same names ("Image1", "Shape2").
    static QString nomDePartie(const QString& nom) { return QStringLiteral("UserControl1.") + nom; }

Q_SIGNALS:
    void KeyUp(int16_t code, int16_t shift);
    void valideVerre();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;

private:
    void appui(int16_t sens);
    bool pas(int16_t sens);

    // Parts, by their names in the layout.
    Etiquette* Label1;
    Image* Image1;
    Forme* Shape1;
    MinuterieRepetee* Timer1;

    QList<DessinVerre> verres_;
    Verre verre_;
    QString nomVerre_;
    int32_t hautLiquide_ = 0;
    int32_t hauteurLiquide_ = 0;
    int16_t direction_ = 0; // -1 down, 0 up
};
