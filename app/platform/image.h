// A picture control: shows a picture (or nothing, as a transparent click area) and reports
// presses, releases, clicks and double clicks. The second press of a double click raises
// `doubleClic` and no `appui`, so a quick double click still counts two steps.
#pragma once

#include <QPixmap>
#include <QWidget>

class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent);
    // A picture at its place, showing the artwork named `dessin` at its size;
    // a clickable one shows the hand pointer.
    static Image* cree(QWidget* parent, const QRect& place, const QString& dessin = {}, bool cliquable = false);

    void setImage(const QPixmap& image);
    // The picture shown; artwork given by its name is drawn when first painted or asked for.
    const QPixmap& image() const;
    // A clickable picture shows the hand pointer.
    void setCliquable(bool cliquable);

Q_SIGNALS:
    void appui(Qt::MouseButton bouton);
    void relache(Qt::MouseButton bouton);
    void clic();
    void doubleClic();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    mutable QPixmap image_;
    // Artwork by its name, drawn at its first paint straight at the device pixels its place covers:
    // drawn at its size first, it would be drawn again there at a fractional factor.
    QString dessin_;
    QSize tailleDessin_;
    bool apresDoubleClic_ = false; // the release that ends a double click is no click
};
