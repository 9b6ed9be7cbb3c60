// The abbreviation lists: their built-in entries, their files and the
// expansion of a typed text.

#include "reference/presets/presetsbase.h"

#include "core/framework/prompt.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

const QString TwoLineBreaks = QStringLiteral("\r\n\r\n");

// The 24 characters that end a word.
bool IsWordSeparator(QChar C)
{
    // The hyphen, slash and full stop separate, so "doc/def" is two words. Digits do not, which
    // keeps "2p" whole, and neither does the exclamation mark: "doc!" is looked up as it stands
    // and not expanded.
    switch (C.unicode()) {
    case '\t': case '\n': case '\r': case ' ': case '"': case '\'': case '(': case ')':
    case '+': case ',': case '-': case '.': case '/': case ':': case ';': case '<':
    case '=': case '>': case '?': case '[': case ']': case '\\': case '{': case '}':
        return true;
    default:
        return false;
    }
}

// Plain A to Z only. Accented letters count as neither capital nor small here, so MatchCapital
// leaves them alone.
bool IsCapitalAZ(QChar C) { return C >= QLatin1Char('A') && C <= QLatin1Char('Z'); }
bool IsSmallAZ(QChar C) { return C >= QLatin1Char('a') && C <= QLatin1Char('z'); }

// A small first letter made a capital when the word began with one.
QString MatchCapital(const QString& Word, QString Value)
{
    // "Def" gives "Defendant" and "def" gives "defendant". A value such as "(2 pages)" does not
    // start with a small letter and stays as it is. The empty checks must come first, as at(0)
    // needs a character.
    if (!Word.isEmpty() && !Value.isEmpty() && IsCapitalAZ(Word.at(0)) && IsSmallAZ(Value.at(0)))
        Value[0] = Value.at(0).toUpper();
    return Value;
}

// One position of an edit control moved along with the text.
struct Tracked
{
    // P is compared with offsets in the source text, and Shift gathers the changes. The new
    // position is P + Shift, worked out once at the end.
    int P = 0;
    int Shift = 0;
};

// Defaults fills its own list through Presets, so List must be the very list that Defaults writes
// to. The pairs are matched in LoadAbbreviations.
void LoadList(TValueList& List, const QString& Path, bool& Unread, void (TkrPresetsBase::*Defaults)(),
              TkrPresetsBase& Presets)
{
    // Cleared on each load, so that a later good load allows saving again. A missing file is no
    // error: the built-in entries are used and may be saved.
    Unread = false;
    if (!QFileInfo::exists(Path)) {
        (Presets.*Defaults)();
        return;
    }
    QString Error;
    if (List.LoadFromFile(Path, &Error))
        return;
    // Remembers that a file exists but could not be read. SaveList then writes nothing, which
    // keeps the built-in entries from replacing the user's file.
    Unread = true;
    (Presets.*Defaults)();
    Prompt().ShowMessage(QStringLiteral("The abbreviations file could not be read:") + TwoLineBreaks +
                             QDir::toNativeSeparators(Path) + TwoLineBreaks + Error + TwoLineBreaks +
                             QStringLiteral("The built-in abbreviations will be used until Karvell closes."),
                         TPromptKind::Error);
}

void SaveList(const TValueList& List, const QString& Path, bool Unread)
{
    // An empty list is not written either, so a file already on disk keeps its contents.
    if (Unread || List.Count() == 0)
        return;
    QString Error;
    if (!List.SaveToFile(Path, &Error))
        Prompt().ShowMessage(QStringLiteral("The abbreviations file could not be saved:") + TwoLineBreaks +
                                 QDir::toNativeSeparators(Path) + TwoLineBreaks + Error,
                             TPromptKind::Error);
}

} // namespace

// Built-in entries

void TkrPresetsBase::DefaultAbbreviations()
{
    static constexpr std::pair<const char*, const char*> Entries[] = {
        {"2p", "(2 pages)"},  {"3p", "(3 pages)"},  {"4p", "(4 pages)"},
        {"def", "defendant"}, {"dftg", "drafting"}, {"doc", "document"},
        {"docs", "documents"}, {"llclt", "drafting long letter to client"},
        {"prep", "preparing"}, {"psg", "perusing"}, {"rep", "report"},
        {"stmt", "statement"}};
    for (const auto& [Key, Value] : Entries)
        FAbbreviations.AddKeyValue(QString::fromLatin1(Key), QString::fromLatin1(Value));
}

void TkrPresetsBase::DefaultCLSAbbreviations()
{
    // "oot" has an empty value, which ExpandWord takes as not found: the word stays as typed and
    // sets no code.
    static constexpr std::pair<const char*, const char*> Entries[] = {
        {"acl", "attending client"},
        {"aco", "attending counsel"},
        {"act", "attending court"},
        {"aex", "attending expert witness"},
        {"aos", "attending other side"},
        {"aot", "attending"},
        {"asi", "attending site"},
        {"aso", "attending solicitor"},
        {"awi", "attending witness"},
        {"daf", "drafting affidavit"},
        {"dag", "drafting agreement"},
        {"dan", "drafting attendance note"},
        {"dap", "drafting application"},
        {"dbl", "drafting bill"},
        {"dcn", "drafting consent order"},
        {"dfl", "reviewing file"},
        {"dic", "drafting instructions to counsel"},
        {"dno", "drafting notice"},
        {"dot", "drafting"},
        {"dpl", "drafting pleadings"},
        {"dst", "drafting statement"},
        {"hdi", "attending directions hearing"},
        {"hfn", "attending final hearing"},
        {"hin", "attending interlocutory hearing"},
        {"hot", "attending hearing"},
        {"oot", ""},
        {"res", "research"},
        {"rex", "perusing expert's report"},
        {"rmd", "perusing medical report"},
        {"rop", "perusing counsel's opinion"},
        {"rot", "perusing"},
        {"rwe", "perusing welfare report"}};
    for (const auto& [Key, Value] : Entries)
        FCLSAbbreviations.AddKeyValue(QString::fromLatin1(Key), QString::fromLatin1(Value));
}

// Files

void TkrPresetsBase::LoadAbbreviations(const QString& AbbreviationsPath, const QString& CLSAbbreviationsPath)
{
    // The two lists are loaded independently, each with its own flag, so one unreadable file does
    // not stop the other from being loaded or saved.
    LoadList(FAbbreviations, AbbreviationsPath, FAbbreviationsUnread, &TkrPresetsBase::DefaultAbbreviations, *this);
    LoadList(FCLSAbbreviations, CLSAbbreviationsPath, FCLSAbbreviationsUnread,
             &TkrPresetsBase::DefaultCLSAbbreviations, *this);
}

void TkrPresetsBase::SaveAbbreviations(const QString& AbbreviationsPath, const QString& CLSAbbreviationsPath) const
{
    const QString Folder = QFileInfo(AbbreviationsPath).absolutePath();
    // The result of mkpath is not used. The isDir test that follows covers a folder that could not
    // be made as well as a plain file of that name.
    QDir().mkpath(Folder);
    if (!QFileInfo(Folder).isDir()) {
        Prompt().ShowMessage(QStringLiteral("Error saving the abbreviations - the path does not exist:") +
                                 TwoLineBreaks + QDir::toNativeSeparators(Folder),
                             TPromptKind::Error);
        return;
    }
    SaveList(FAbbreviations, AbbreviationsPath, FAbbreviationsUnread);
    SaveList(FCLSAbbreviations, CLSAbbreviationsPath, FCLSAbbreviationsUnread);
}

// Expansion

QString TkrPresetsBase::ExpandWord(const QString& Word, QString& LACode) const
{
    if (Word.isEmpty())
        return Word;
    QString Expansion;
    bool Found = false;
    // The ordinary list wins: the second list is asked only when the first gives an empty value,
    // so a key in both never sets a code.
    if (const QString Value = FAbbreviations.Value(Word, false); !Value.isEmpty()) {
        Expansion = MatchCapital(Word, Value);
        Found = true;
    } else if (const QString CLSValue = FCLSAbbreviations.Value(Word, true); !CLSValue.isEmpty()) {
        // Only the first code found in a text is kept, so the caller passes an empty LACode to
        // start afresh. It is set even when the expansion itself is not allowed.
        if (LACode.isEmpty())
            LACode = Word.toUpper();
        // With no callback set, expansion is allowed. When the callback refuses, the word stays as
        // typed although it was found.
        const bool Allowed = !FCLSExpansionAllowed || FCLSExpansionAllowed();
        Expansion = Allowed ? MatchCapital(Word, CLSValue) : Word;
        Found = true;
    }
    if (!Found)
        return Word;
    // An empty value already means "not found", so a lone "|" is the value that deletes the word.
    return Expansion == QLatin1String("|") ? QString() : Expansion;
}

QString TkrPresetsBase::ExpandString(const QString& Text, TGridObject* Obj, QString& LACode) const
{
    // A caret of -1 switches the tracking off, so both positions are only placeholders here.
    int Caret = -1;
    int SelEnd = -1;
    return ExpandStringWithCursorAdjust(Text, Obj, LACode, Caret, SelEnd, false);
}

QString TkrPresetsBase::ExpandStringWithCursorAdjust(const QString& Text, TGridObject*, QString& LACode, int& Caret,
                                                     int& SelEnd, bool RemoveTabs) const
{
    if (Text.isEmpty())
        return QString();
    const bool Tracking = Caret != -1;
    Tracked Positions[2] = {{Caret, 0}, {SelEnd, 0}};
    QString Result;
    const int Length = static_cast<int>(Text.size());
    int Pos = 0;
    // Each turn takes one word and the run of separators after it. The word may be empty, as when
    // the text starts with a space, but then the run is not, so Pos moves forward on every turn.
    while (Pos < Length) {
        const int WordStart = Pos;
        while (Pos < Length && !IsWordSeparator(Text.at(Pos)))
            ++Pos;
        const QString Word = Text.mid(WordStart, Pos - WordStart);
        const int RunStart = Pos;
        while (Pos < Length && IsWordSeparator(Text.at(Pos)))
            ++Pos;
        const QString Run = Text.mid(RunStart, Pos - RunStart);

        const QString Expansion = ExpandWord(Word, LACode);
        Result += Expansion;
        // Deleting a word also deletes one space after it.
        if (!(Expansion.isEmpty() && !Word.isEmpty() && Run == QLatin1String(" ")))
            Result += Run;

        if (!Tracking)
            continue;
        // With "def" growing to "defendant" the difference is 6. In "def x" a caret at 5 lies past
        // the word and moves to 11.
        const int Difference = static_cast<int>(Expansion.size() - Word.size());
        for (Tracked& T : Positions) {
            if (Difference != 0) {
                const int End = WordStart + static_cast<int>(Word.size());
                // A position inside the word or at its end goes to the end of the expansion: caret
                // 2 in "def" gets 9 - 2 = 7 and lands on 9. One at or before the start of the word
                // stays.
                if (End < T.P)
                    T.Shift += Difference;
                else if (WordStart < T.P)
                    T.Shift += static_cast<int>(Expansion.size()) - (T.P - WordStart);
            }
            for (QChar C : Run) {
                if (C == QLatin1Char('\r')) {
                    // The caller counts a line break as one character, while the text holds two.
                    // Raising P and lowering Shift keeps their sum but brings P level with later
                    // offsets. In "a\r\ndef" a caret of 2 becomes 3, the start of "def", and ends
                    // as 2 again.
                    ++T.P;
                    --T.Shift;
                } else if (C == QLatin1Char('\t') && RemoveTabs && (T.P >= Pos || Pos >= Length)) {
                    // The tabs leave the result only after the loop, but their effect on a
                    // position is counted here, one back for each tab of the run.
                    --T.Shift;
                }
            }
        }
    }
    if (RemoveTabs)
        Result.remove(QLatin1Char('\t'));
    if (Tracking) {
        // The caller's values are overwritten only while tracking, so a caret of -1 comes back as
        // -1.
        Caret = Positions[0].P + Positions[0].Shift;
        SelEnd = Positions[1].P + Positions[1].Shift;
    }
    return Result;
}
