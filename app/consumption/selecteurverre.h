// The glass selector: the glass of the selected bottle filled up to the chosen volume, the
// volume in cl above it, minus and plus buttons that repeat while held (300 ms, then every
// 100 ms), and the OK button that asks the host to enter the drink. The host hands it the
// list of glass pictures; each picture's tag says where the liquid goes and which volumes fit:
// "liquid top,liquid height,largest volume,default volume" (pixels, pixels, cl, cl).
#pragma once

#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "listeimages.h"
#include "minuterierepetee.h"

#include <QWidget>

#include <cstdint>

class UserControl1 : public QWidget {
    Q_OBJECT

public:
    explicit UserControl1(QWidget* parent);

    // Not owned; set it before the first glass.
    void setListeImageVerre(const ListeImages* liste) { listeImageVerre_ = liste; }
    int16_t indexVerre() const { return indexVerre_; }
    // Selects a glass at its default volume, even when it is the glass already shown.
    void setIndexVerre(int16_t index);
    int32_t CTL() const { return CTL_; }
    // Any volume, unchecked; the buttons keep theirs between 1 and the glass's largest.
    void setCTL(int32_t ctl);
    int32_t MAX_CTL() const { return MAX_CTL_; }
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

    const ListeImages* listeImageVerre_ = nullptr;
    QString nomVerre_;
    int32_t MAX_CTL_ = 0;
    int32_t CTL_ = 0;
    int32_t hautLiquide_ = 0;
    int32_t hauteurLiquide_ = 0;
    int16_t indexVerre_ = 0;
    int16_t direction_ = 0; // -1 down, 0 up
};
