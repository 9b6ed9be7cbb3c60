#include "core/framework/textjoin.h"

namespace {

// Letters only: a figure repeated across a join ("12/03/2021" before
// "2021 review") is two figures, not a doubled word.
bool IsWordChar(QChar C) { return C.isLetter(); }

bool IsBlank(QChar C) { return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n' || C == QChar(0xA0); }

QStringView Trimmed(QStringView Text)
{
    qsizetype From = 0;
    qsizetype To = Text.size();
    while (From < To && IsBlank(Text[From]))
        ++From;
    while (To > From && IsBlank(Text[To - 1]))
        --To;
    return Text.sliced(From, To - From);
}

} // namespace

qsizetype kr::RepeatedJoinWord(QStringView Before, QStringView After)
{
    qsizetype End = Before.size();
    while (End > 0 && IsBlank(Before[End - 1]))
        --End;
    qsizetype Start = End;
    while (Start > 0 && IsWordChar(Before[Start - 1]))
        --Start;
    if (Start == End || (Start > 0 && Before[Start - 1] == u'\\'))
        return 0;
    const QStringView Last = Before.sliced(Start, End - Start);
    qsizetype Lead = 0;
    while (Lead < After.size() && IsBlank(After[Lead]))
        ++Lead;
    qsizetype WordEnd = Lead;
    while (WordEnd < After.size() && IsWordChar(After[WordEnd]))
        ++WordEnd;
    // The word must be followed by more text: a field that is the word
    // alone is not a repeat of it.
    if (WordEnd == After.size() || !IsBlank(After[WordEnd]))
        return 0;
    if (After.sliced(Lead, WordEnd - Lead).compare(Last, Qt::CaseInsensitive) != 0)
        return 0;
    qsizetype Next = WordEnd;
    while (Next < After.size() && IsBlank(After[Next]))
        ++Next;
    return Next == After.size() ? 0 : Next;
}

QString kr::JoinPhraseText(QStringView Lead, QStringView Field, QStringView Separator)
{
    const QStringView L = Trimmed(Lead);
    QStringView F = Trimmed(Field);
    if (L.isEmpty())
        return F.toString();
    if (F.isEmpty())
        return L.toString();
    F = F.sliced(RepeatedJoinWord(L, F));
    QString Out;
    Out.reserve(L.size() + Separator.size() + F.size());
    Out += L;
    Out += Separator;
    Out += F;
    return Out;
}
