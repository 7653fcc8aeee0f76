#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>

// A list of file patterns as the file lists take it ("*.bmp;*.jpg"): a name
// is listed when one pattern matches it, letter case ignored. "", "*" and
// "*.*" match every name, with or without a dot, as on the original.
class MotifsFichiers
{
public:
    explicit MotifsFichiers(const QString &liste = QString());

    bool tout() const { return m_tout; }
    bool accepte(const QString &nom) const;
    // The same test on a name's bytes as the file system gives them, without
    // decoding it: true when a suffix pattern ("*.jpg") cannot match, so the
    // name can be passed over cheaply. Never false for a name that matches.
    bool peutAccepter(QByteArrayView nom) const;
    // For a name of ASCII bytes only: the whole test, without decoding the
    // name when every pattern is a suffix of ASCII letters.
    bool accepteAscii(QByteArrayView nom) const;

private:
    struct Motif {
        QString suffixe; // ".jpg" for "*.jpg"
        QByteArray suffixeOctets; // the same, lower-case ASCII only
        QRegularExpression expression; // any other pattern
    };
    QList<Motif> m_motifs;
    bool m_tout = false;
    bool m_suffixesAscii = true; // every pattern a suffix of ASCII letters
};
