// An ordered list of pictures of equal size, each with a key and a tag, numbered from 1.
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class ListeImages {
public:
    void ajoute(const QPixmap& image, const QString& cle = {}, const QString& tag = {});
    int nombre() const { return static_cast<int>(elements_.size()); }

    // Outside 1..nombre(): an empty picture and empty texts.
    QPixmap image(int index) const;
    QString cle(int index) const;
    QString tag(int index) const;

private:
    struct Element {
        QPixmap image;
        QString cle;
        QString tag;
    };
    const Element* element(int index) const;

    QList<Element> elements_;
};
