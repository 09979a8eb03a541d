#include "lecteurjson.h"

#include <QCoreApplication>
#include <QSet>

namespace json {

namespace {

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (Unicode's table
// 3-7: no overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short), or -1.
qsizetype premierOctetInvalide(const QByteArray& octets)
{
    const auto* p = reinterpret_cast<const unsigned char*>(octets.constData());
    const qsizetype n = octets.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int longueur = 0;
        unsigned bas = 0x80, haut = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            longueur = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            longueur = 3;
            bas = c == 0xE0 ? 0xA0 : 0x80;
            haut = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            longueur = 4;
            bas = c == 0xF0 ? 0x90 : 0x80;
            haut = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        for (int k = 1; k < longueur; ++k) {
            if (i + k >= n)
                return i;
            const unsigned suite = p[i + k];
            if (k == 1 ? suite < bas || suite > haut : suite < 0x80 || suite > 0xBF)
                return i;
        }
        i += longueur;
    }
    return -1;
}

// Line and column from 1 of the character at `index`, columns counted in characters.
Erreur placeDans(const QString& texte, qsizetype index, QString quoi)
{
    Erreur e{std::move(quoi), 1, 1};
    for (qsizetype i = 0; i < index && i < texte.size(); ++i) {
        if (texte[i] == u'\n') {
            ++e.ligne;
            e.colonne = 1;
        } else if (!texte[i].isLowSurrogate()) {
            ++e.colonne;
        }
    }
    return e;
}

// The same for the byte at `index` of UTF-8 text.
Erreur placeDans(const QByteArray& octets, qsizetype index, QString quoi)
{
    Erreur e{std::move(quoi), 1, 1};
    for (qsizetype i = 0; i < index; ++i) {
        if (octets[i] == '\n') {
            ++e.ligne;
            e.colonne = 1;
        } else if ((static_cast<unsigned char>(octets[i]) & 0xC0) != 0x80) {
            ++e.colonne;
        }
    }
    return e;
}

bool chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

int valeurHexa(QChar c)
{
    if (chiffre(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

class Lecteur {
    Q_DECLARE_TR_FUNCTIONS(Json)

public:
    Lecteur(const QString& texte, int profondeurMax) : t_(texte), profondeurMax_(profondeurMax) {}

    bool document(Valeur& v)
    {
        blancs();
        if (fin())
            return echec(tr("texte vide"));
        if (!valeur(v, 0))
            return false;
        blancs();
        return fin() || echec(tr("texte en trop après la fin"));
    }

    const QString& quoi() const { return quoi_; }
    qsizetype ou() const { return i_; }

private:
    bool fin() const { return i_ >= t_.size(); }
    QChar c() const { return t_[i_]; }
    bool echec(QString quoi)
    {
        quoi_ = std::move(quoi);
        return false;
    }

    void blancs()
    {
        while (!fin() && (c() == u' ' || c() == u'\t' || c() == u'\n' || c() == u'\r'))
            ++i_;
    }

    // The character at the reading place, for a message.
    QString caractere() const
    {
        if (fin())
            return tr("la fin du texte");
        const qsizetype n = c().isHighSurrogate() && i_ + 1 < t_.size() ? 2 : 1;
        if (c().isPrint() && c() != u' ')
            return tr("« %1 »").arg(t_.mid(i_, n));
        return QStringLiteral("U+%1").arg(c().unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }

    // `quoi` is what was expected, "« : » attendu": the message adds what came instead.
    bool attendu(const char* quoi)
    {
        if (fin())
            return echec(tr("fin du texte inattendue"));
        //: in an evening file: what was expected, then what was found
        return echec(tr("%1, pas %2").arg(tr(quoi), caractere()));
    }

    bool valeur(Valeur& v, int profondeur)
    {
        blancs();
        if (fin())
            return echec(tr("fin du texte inattendue"));
        switch (c().unicode()) {
        case u'{':
            return objet(v, profondeur + 1);
        case u'[':
            return tableau(v, profondeur + 1);
        case u'"':
            v.type = Valeur::Type::Texte;
            return texte(v.texte);
        case u't':
        case u'f':
        case u'n':
            return mot(v);
        default:
            if (c() == u'-' || chiffre(c()))
                return nombre(v);
            //: in an evening file: %1 the character found, in quotes
            return echec(tr("caractère %1 inattendu").arg(caractere()));
        }
    }

    bool objet(Valeur& v, int profondeur)
    {
        if (profondeur > profondeurMax_)
            return echec(tr("imbrication trop profonde"));
        v.type = Valeur::Type::Objet;
        ++i_;
        blancs();
        if (!fin() && c() == u'}') {
            ++i_;
            return true;
        }
        QSet<QString> cles;
        for (;;) {
            blancs();
            if (fin() || c() != u'"')
                return attendu(QT_TRANSLATE_NOOP("Json", "clé entre guillemets attendue"));
            const qsizetype debutCle = i_;
            QString cle;
            if (!texte(cle))
                return false;
            if (cles.contains(cle)) {
                i_ = debutCle;
                //: in an evening file: %1 a key, in quotes
                return echec(tr("clé %1 en double").arg(cite(cle)));
            }
            cles.insert(cle);
            blancs();
            if (fin() || c() != u':')
                return attendu(QT_TRANSLATE_NOOP("Json", "« : » attendu"));
            ++i_;
            v.membres.push_back(Membre{std::move(cle), {}});
            if (!valeur(v.membres.back().valeur, profondeur))
                return false;
            blancs();
            if (!fin() && c() == u',') {
                ++i_;
                continue;
            }
            if (!fin() && c() == u'}') {
                ++i_;
                return true;
            }
            return attendu(QT_TRANSLATE_NOOP("Json", "« , » ou « } » attendu"));
        }
    }

    bool tableau(Valeur& v, int profondeur)
    {
        if (profondeur > profondeurMax_)
            return echec(tr("imbrication trop profonde"));
        v.type = Valeur::Type::Tableau;
        ++i_;
        blancs();
        if (!fin() && c() == u']') {
            ++i_;
            return true;
        }
        for (;;) {
            v.elements.emplace_back();
            if (!valeur(v.elements.back(), profondeur))
                return false;
            blancs();
            if (!fin() && c() == u',') {
                ++i_;
                continue;
            }
            if (!fin() && c() == u']') {
                ++i_;
                return true;
            }
            return attendu(QT_TRANSLATE_NOOP("Json", "« , » ou « ] » attendu"));
        }
    }

    // Four hexadecimal digits after "\u".
    bool codeHexa(char16_t& code)
    {
        code = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            const int h = fin() ? -1 : valeurHexa(c());
            if (h < 0)
                return echec(tr("« \\u » suivi de quatre chiffres hexadécimaux attendu"));
            code = static_cast<char16_t>(code * 16 + h);
        }
        return true;
    }

    bool texte(QString& s)
    {
        ++i_; // the opening quote
        for (;;) {
            if (fin())
                return echec(tr("guillemet fermant manquant"));
            const QChar x = c();
            if (x == u'"') {
                ++i_;
                return true;
            }
            if (x.unicode() < 0x20)
                //: in an evening file: %1 the character's code, as U+0007
                return echec(tr("caractère de contrôle %1 dans un texte").arg(caractere()));
            if (x != u'\\') {
                s.append(x);
                ++i_;
                continue;
            }
            const qsizetype debut = i_;
            ++i_;
            if (fin())
                return echec(tr("guillemet fermant manquant"));
            const char16_t e = c().unicode();
            ++i_;
            switch (e) {
            case u'"':
            case u'\\':
            case u'/':
                s.append(QChar(e));
                break;
            case u'b':
                s.append(u'\b');
                break;
            case u'f':
                s.append(u'\f');
                break;
            case u'n':
                s.append(u'\n');
                break;
            case u'r':
                s.append(u'\r');
                break;
            case u't':
                s.append(u'\t');
                break;
            case u'u': {
                char16_t code = 0;
                if (!codeHexa(code))
                    return false;
                if (QChar::isLowSurrogate(code)) {
                    i_ = debut;
                    return echec(tr("seconde moitié de caractère sans la première"));
                }
                if (QChar::isHighSurrogate(code)) {
                    char16_t suite = 0;
                    if (t_.mid(i_, 2) != QStringLiteral("\\u")) {
                        i_ = debut;
                        return echec(tr("première moitié de caractère sans la seconde"));
                    }
                    i_ += 2;
                    if (!codeHexa(suite))
                        return false;
                    if (!QChar::isLowSurrogate(suite)) {
                        i_ = debut;
                        return echec(tr("première moitié de caractère sans la seconde"));
                    }
                    s.append(QChar(code));
                    s.append(QChar(suite));
                } else {
                    s.append(QChar(code));
                }
                break;
            }
            default:
                i_ = debut + 1;
                //: in an evening file: %1 the character after a backslash
                return echec(tr("%1 inattendu après « \\ »").arg(caractere()));
            }
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    bool nombre(Valeur& v)
    {
        const qsizetype debut = i_;
        const auto chiffres = [this] {
            const qsizetype avant = i_;
            while (!fin() && chiffre(c()))
                ++i_;
            return i_ > avant;
        };
        const auto malForme = [this, debut] {
            i_ = debut;
            return echec(tr("nombre mal formé"));
        };
        if (c() == u'-')
            ++i_;
        if (fin() || !chiffre(c()))
            return malForme();
        if (c() == u'0') {
            ++i_;
            if (!fin() && chiffre(c()))
                return malForme(); // no leading zero
        } else {
            chiffres();
        }
        if (!fin() && c() == u'.') {
            ++i_;
            if (!chiffres())
                return malForme();
        }
        if (!fin() && (c() == u'e' || c() == u'E')) {
            ++i_;
            if (!fin() && (c() == u'+' || c() == u'-'))
                ++i_;
            if (!chiffres())
                return malForme();
        }
        v.type = Valeur::Type::Nombre;
        v.texte = t_.mid(debut, i_ - debut);
        return true;
    }

    bool mot(Valeur& v)
    {
        for (const auto& [ecrit, type, booleen] :
             {std::tuple{u"true", Valeur::Type::Booleen, true}, std::tuple{u"false", Valeur::Type::Booleen, false},
              std::tuple{u"null", Valeur::Type::Nul, false}}) {
            const QStringView m(ecrit);
            if (QStringView(t_).mid(i_, m.size()) == m) {
                i_ += m.size();
                v.type = type;
                v.booleen = booleen;
                return true;
            }
        }
        return echec(tr("mot inconnu (true, false ou null attendu)"));
    }

    const QString& t_;
    qsizetype i_ = 0;
    int profondeurMax_;
    QString quoi_;
};

} // namespace

const Valeur* Valeur::membre(QStringView cle) const
{
    for (const auto& [nom, valeur] : membres)
        if (nom == cle)
            return &valeur;
    return nullptr;
}

const Valeur* Valeur::membre(QLatin1StringView cle) const
{
    for (const auto& [nom, valeur] : membres)
        if (nom == cle)
            return &valeur;
    return nullptr;
}

QString cite(QStringView texte)
{
    constexpr int longueurMax = 40;
    QString extrait;
    qsizetype i = 0;
    for (int n = 0; i < texte.size() && n < longueurMax; ++i, ++n) {
        const QChar x = texte[i];
        if (x.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            extrait.append(x);
            extrait.append(texte[++i]);
        } else if (x.isSurrogate() || x.category() == QChar::Other_Control || x == QChar::LineSeparator ||
                   x == QChar::ParagraphSeparator) {
            extrait.append(QChar::ReplacementCharacter);
        } else {
            extrait.append(x);
        }
    }
    if (i < texte.size())
        extrait.append(u'…');
    return QCoreApplication::translate("Json", "« %1 »").arg(extrait);
}

bool lit(const QByteArray& octets, Valeur& valeur, Erreur& erreur, int profondeurMax)
{
    QByteArrayView corps(octets);
    if (corps.startsWith("\xEF\xBB\xBF"))
        corps = corps.sliced(3);
    const QByteArray utf8 = corps.toByteArray();
    if (const qsizetype mauvais = premierOctetInvalide(utf8); mauvais >= 0) {
        erreur = placeDans(utf8, mauvais, QCoreApplication::translate("Json", "octet invalide en UTF-8"));
        return false;
    }
    const QString texte = QString::fromUtf8(utf8);
    Lecteur lecteur(texte, profondeurMax);
    valeur = Valeur{};
    if (lecteur.document(valeur))
        return true;
    erreur = placeDans(texte, lecteur.ou(), lecteur.quoi());
    return false;
}

} // namespace json
