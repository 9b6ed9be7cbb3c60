// A small RTF reader for the tests: the visible text of a document, with
// paragraph and line breaks as "\n" and tabs as "\t". Font and colour
// tables, document information, headers, footers, pictures and every
// "{\*...}" destination are skipped.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringDecoder>

#include <vector>

namespace kr::test {

// The header and footer destinations (header, headerl, footerf...), not
// the section's distances headery and footery.
inline bool IsHeaderOrFooter(const QString& Word)
{
    for (const char* Base : {"header", "footer"}) {
        const QString B = QString::fromLatin1(Base);
        if (Word == B || (Word.size() == B.size() + 1 && Word.startsWith(B) && QStringLiteral("lrf").contains(Word.back())))
            return true;
    }
    return false;
}

inline QString RTFVisibleText(const QString& Rtf)
{
    QString Out;
    std::vector<bool> Skip{false};
    int SkipNext = 0; // fallback characters after \uN
    const qsizetype n = Rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Rtf.at(i);
        if (c == u'{') {
            Skip.push_back(Skip.back());
            continue;
        }
        if (c == u'}') {
            if (Skip.size() > 1)
                Skip.pop_back();
            continue;
        }
        if (c == u'\r' || c == u'\n')
            continue;
        auto Emit = [&](const QString& s) {
            if (SkipNext > 0) {
                --SkipNext;
                return;
            }
            if (!Skip.back())
                Out += s;
        };
        if (c != u'\\') {
            Emit(QString(c));
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar d = Rtf.at(i + 1);
        if (d == u'\\' || d == u'{' || d == u'}') {
            Emit(QString(d));
            ++i;
            continue;
        }
        if (d == u'\'') {
            const QByteArray Byte = QByteArray::fromHex(Rtf.mid(i + 2, 2).toLatin1());
            QStringDecoder Decode("windows-1252");
            Emit(Decode(Byte));
            i += 3;
            continue;
        }
        if (d == u'*') {
            Skip.back() = true;
            ++i;
            continue;
        }
        if (!d.isLetter()) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && Rtf.at(j).isLetter())
            ++j;
        const QString Word = Rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < n && Rtf.at(k) == u'-')
            ++k;
        while (k < n && Rtf.at(k).isDigit())
            ++k;
        const QString Param = Rtf.mid(j, k - j);
        if (k < n && Rtf.at(k) == u' ')
            ++k;
        i = k - 1;
        if (Word == QStringLiteral("par") || Word == QStringLiteral("line") || Word == QStringLiteral("row"))
            Emit(QStringLiteral("\n"));
        else if (Word == QStringLiteral("cell"))
            Emit(QStringLiteral("|"));
        else if (Word == QStringLiteral("tab"))
            Emit(QStringLiteral("\t"));
        else if (Word == QStringLiteral("u")) {
            int Code = Param.toInt();
            if (Code < 0)
                Code += 65536;
            Emit(QString(QChar(char16_t(Code))));
            SkipNext = 1;
        } else if (Word == QStringLiteral("fonttbl") || Word == QStringLiteral("colortbl") || Word == QStringLiteral("info") || Word == QStringLiteral("pict")
                   || IsHeaderOrFooter(Word)
                   || Word == QStringLiteral("stylesheet"))
            Skip.back() = true;
    }
    return Out;
}

} // namespace kr::test
