#include "listeimages.h"

void ListeImages::ajoute(const QPixmap& image, const QString& cle, const QString& tag)
{
    elements_.append({image, cle, tag});
}

const ListeImages::Element* ListeImages::element(int index) const
{
    return index >= 1 && index <= nombre() ? &elements_[index - 1] : nullptr;
}

QPixmap ListeImages::image(int index) const
{
    const Element* e = element(index);
    return e ? e->image : QPixmap();
}

QString ListeImages::cle(int index) const
{
    const Element* e = element(index);
    return e ? e->cle : QString();
}

QString ListeImages::tag(int index) const
{
    const Element* e = element(index);
    return e ? e->tag : QString();
}
