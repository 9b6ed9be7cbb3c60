// A small RTF reader for tests: the text a word processor would show, and
// whether the groups balance. Enough to read back what the escaping writes.
#pragma once

#include <QtCore/QString>

namespace kr::test {

struct TReadRTF
{
    QString Text;        // visible text; \line and \par as "\n", \tab as tab
    bool Balanced = true; // every "{" closed, no "}" without its "{"
    int Groups = 0;       // groups opened
};

inline TReadRTF ReadRTF(const QString& RTF)
{
    TReadRTF Result;
    int Depth = 0;
    auto IsLetter = [](QChar C) {
        return (C >= QLatin1Char('a') && C <= QLatin1Char('z'))
            || (C >= QLatin1Char('A') && C <= QLatin1Char('Z'));
    };
    qsizetype I = 0;
    while (I < RTF.size()) {
        const QChar C = RTF.at(I);
        if (C == QLatin1Char('{')) {
            ++Depth;
            ++Result.Groups;
            ++I;
        } else if (C == QLatin1Char('}')) {
            if (--Depth < 0)
                Result.Balanced = false;
            ++I;
        } else if (C == QLatin1Char('\r') || C == QLatin1Char('\n')) {
            ++I; // line ends in RTF source show nothing
        } else if (C != QLatin1Char('\\')) {
            Result.Text += C;
            ++I;
        } else if (I + 1 >= RTF.size()) {
            Result.Balanced = false;
            ++I;
        } else if (RTF.at(I + 1) == QLatin1Char('\'')) {
            Result.Text += QChar(char16_t(RTF.mid(I + 2, 2).toInt(nullptr, 16)));
            I += 4;
        } else if (!IsLetter(RTF.at(I + 1))) {
            const QChar S = RTF.at(I + 1);
            if (S == QLatin1Char('~'))
                Result.Text += QChar(0xA0);
            else if (S == QLatin1Char('\\') || S == QLatin1Char('{') || S == QLatin1Char('}'))
                Result.Text += S;
            I += 2;
        } else {
            qsizetype End = I + 1;
            while (End < RTF.size() && IsLetter(RTF.at(End)))
                ++End;
            const QString Word = RTF.mid(I + 1, End - I - 1);
            if (End < RTF.size() && RTF.at(End) == QLatin1Char('-'))
                ++End;
            while (End < RTF.size() && RTF.at(End).isDigit())
                ++End;
            if (End < RTF.size() && RTF.at(End) == QLatin1Char(' '))
                ++End;
            if (Word == QLatin1String("line") || Word == QLatin1String("par"))
                Result.Text += QLatin1Char('\n');
            else if (Word == QLatin1String("tab"))
                Result.Text += QLatin1Char('\t');
            I = End;
        }
    }
    if (Depth != 0)
        Result.Balanced = false;
    return Result;
}

} // namespace kr::test
