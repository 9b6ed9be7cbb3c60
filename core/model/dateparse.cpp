/*
 * Turns typed date text into the entries of a TkrDate and warns about dates that look out of
 * place. TkrDate::SetDateStr unifies the delimiters, takes a snapshot and hands the text to a
 * TDateParser, whose Run scans one group of words and parses it, in turns, until the text ends or
 * a warning is refused. Groups that lack a year borrow from other dates through the THints
 * summaries. Results reach the date through AddDateItem, which asks CheckDateWarnings first.
 * Positions in the text start at 1, and -1 means the end. A refused warning sets FAbort, and
 * SetDateStr then restores the snapshot.
 */
#include "core/model/dateparse.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/framework/ui.h"
#include "core/model/krdate.h"
#include "core/model/workhub.h"

#include <atomic>
#include <optional>
#include <unordered_map>
#include <vector>

const char16_t* const kr::DateOutsidePartWarning =
    u"The date you have entered is outside the range of dates specified for this part. Do you want to continue?";
const char16_t* const kr::DateNotChronologicalWarning =
    u"The date you have entered may not be chronological. Do you want to continue?";
const char16_t* const kr::DateNotCompleteWarning =
    u"The date you have entered is not a whole date. Such dates are allowed in Karvell but you have asked to be "
    u"warned when incomplete dates are entered. Do you want to continue?";
const char16_t* const kr::DateWarningFooter = u"(You can disable this warning in Options > Local Settings > Dates)";
const char16_t* const kr::FullDatesOnlyMessage =
    u"Sorry, only full dates in the format Day/Month/Year are permitted here.";

namespace {

// A run of decimal digits; Value is capped at 65536 so that anything out of
// the 16-bit range stays out of it.
bool DateParseWholeNumber(const QString& Text, int& Value)
{
    if (Text.isEmpty())
        return false;
    int Result = 0;
    for (QChar C : Text) {
        if (C < QLatin1Char('0') || C > QLatin1Char('9'))
            return false;
        // The cap is applied at each digit, so the sum stays at or below 655369 and a long run of
        // digits cannot overflow the int.
        Result = std::min(Result * 10 + (C.unicode() - '0'), 65536);
    }
    // Written on success alone: DateParseNumberOf relies on its initial 0 surviving a failure.
    Value = Result;
    return true;
}

// An empty text reads as 0.
int DateParseNumberOf(const QString& Text)
{
    int Value = 0;
    DateParseWholeNumber(Text, Value);
    return Value;
}

// The number written before an ordinal suffix ("12th"), 0 when none.
int DateParseOrdinalDayOf(const QString& Word)
{
    for (const char* Suffix : {"ST", "ND", "RD", "TH"}) {
        // The suffix may stand anywhere in the word, so "Monday" matches ND and "August" matches
        // ST. No digit comes before it there, so both give 0 and go on to be tried as a month name
        // or a plain word.
        const qsizetype At = Word.indexOf(QLatin1String(Suffix), 0, Qt::CaseInsensitive);
        if (At < 0)
            continue;
        int Value = 0;
        for (qsizetype i = 0; i < At; ++i) {
            const QChar C = Word.at(i);
            if (C < QLatin1Char('0') || C > QLatin1Char('9'))
                break;
            Value = std::min(Value * 10 + (C.unicode() - '0'), 65536);
        }
        return Value;
    }
    return 0;
}

int DateParseMonthNameIndex(const QString& Word)
{
    // Asked of every word typed: the names are made once, and a word that
    // cannot be one is turned away at once.
    struct Names
    {
        QString Long[12], Short[12];
        Names()
        {
            for (int Month = 1; Month <= 12; ++Month) {
                Long[Month - 1] = kr::LongMonthName(Month);
                Short[Month - 1] = kr::ShortMonthName(Month);
            }
        }
    };
    // Built on the first call and then kept, so a later change in what the name functions return
    // would not be seen here.
    static const Names Months;
    if (Word.size() < 3 || !Word.at(0).isLetter())
        return 0;
    for (int Month = 1; Month <= 12; ++Month)
        if (Word.compare(Months.Long[Month - 1], Qt::CaseInsensitive) == 0
            || Word.compare(Months.Short[Month - 1], Qt::CaseInsensitive) == 0)
            return Month;
    return 0;
}

// "19" is 2019, "70" is 1970, "999" is 2899.
void DateParseExpandTwoDigitYear(QString& YearText)
{
    int Value = 0;
    // An empty text is no number and stays empty, so a missing year remains missing instead of
    // becoming 2000. Four digits are taken as written.
    if (YearText.size() < 4 && DateParseWholeNumber(YearText, Value))
        YearText = QString::number(Value + (Value >= 70 ? 1900 : 2000));
}

} // namespace

// One parse of typed text into the entries of a date.
class TDateParser
{
public:
    TDateParser(TkrDate& Date, const QString& Text, const TkrDate* PreviousDate, bool CheckYearFirst)
        : FDate(Date), FText(Text), FPreviousDate(PreviousDate), FCheckYearFirst(CheckYearFirst)
    {
    }

    // True when at least one entry was added and no warning was refused.
    bool Run();

private:
    struct TGroup
    {
        // Found and empty are separate states. A typed 0 or a leading slash marks a part as found
        // with no text, which keeps the numbers after it in their own places while the part itself
        // still reads as missing.
        QString DayText, MonthText, YearText;
        bool DayFound = false, MonthFound = false, YearFound = false;
        // LeadingText and TrailingText survive the reset in ScanDateGroup; Run carries them from
        // one group to the next.
        QString LeadingText, TrailingText, RawPiece;
        bool AnyFound() const { return DayFound || MonthFound || YearFound; }
    };

    // A missing month and year are taken from a run of dates (the earlier
    // entries, newest first; the later groups of the text, in order). Only
    // three of them can change anything: the first with a year, the first
    // with a month and the first with a year after that one; so each run
    // is summed up once and read in constant time.
    struct THint
    {
        int d = 0, m = 0, y = 0;
        qsizetype Rank = 0; // the order in which the run is read
        bool Set = false;
    };
    struct THints
    {
        THint FirstYear, FirstMonth, YearAfterMonth;
    };
    // The hints of a run that reads (d, m, y) first and then Rest.
    static THints Before(int d, int m, int y, qsizetype Rank, const THints& Rest);
    void ApplyHints(const THints& Hints, bool Earlier);
    static THints EntryHints(const TkrDate& Source);
    // The hints of the later groups scanned from Position on.
    const THints& LaterHints(qsizetype Position);

    void ScanDateGroup(qsizetype& Position, TGroup& G) const;
    void ParseDateGroup(TGroup& G, qsizetype Position);
    void InferMonthAndYear(int d, int m, int y, bool Earlier);
    bool Inferred() const { return FMonth != 0 && FYear != 0; }
    void AddDateItem(double Date, int Day, int Month, int Year, const QString& LeadingText);
    void AddText(const QString& Text) { AddDateItem(0, 0, 0, 0, Text); }
    bool CheckDateWarnings(int Day, int Month, int Year);
    bool SignalWarning(const QString& Message);

    TkrDate& FDate;
    const QString FText;
    const TkrDate* FPreviousDate;
    const bool FCheckYearFirst;
    // The date being completed by inference. A 0 marks a part that is still missing, which is what
    // Inferred tests for the month and year.
    int FDay = 0, FMonth = 0, FYear = 0;
    bool FSuccess = false;
    bool FAbort = false;
    // The entries of FDate so far, and the other dates' entries once read.
    THints FOwnHints;
    bool FOwnHintsRead = false;
    std::optional<THints> FPreviousHints;
    // The date FLastHints was built from; when the file's last date is another object, the hints
    // are read again.
    const TkrDate* FLastDate = nullptr;
    THints FLastHints;
    // The hints of the later groups from each position scanned.
    std::unordered_map<qsizetype, THints> FLater;
    const THints FNoHints;
};

// Puts one date in front of a run already summed up, so a run is built from its far end. If the
// new date has a month, the first year after it is simply Rest.FirstYear; if not,
// Rest.YearAfterMonth still holds. Putting (5, 3, 0) before (1, 0, 2020) gives March as the first
// month and 2020 as both the first year and the year after the month.
TDateParser::THints TDateParser::Before(int d, int m, int y, qsizetype Rank, const THints& Rest)
{
    const THint Here{d, m, y, Rank, true};
    const bool HasMonth = m >= 1 && m <= 12;
    THints H;
    H.FirstYear = y > 0 ? Here : Rest.FirstYear;
    H.FirstMonth = HasMonth ? Here : Rest.FirstMonth;
    H.YearAfterMonth = HasMonth ? Rest.FirstYear : Rest.YearAfterMonth;
    return H;
}

void TDateParser::ApplyHints(const THints& H, bool Earlier)
{
    // Every other date of the run leaves the month and year as they are.
    if (H.FirstYear.Set && (!H.FirstMonth.Set || H.FirstYear.Rank < H.FirstMonth.Rank))
        InferMonthAndYear(H.FirstYear.d, H.FirstYear.m, H.FirstYear.y, Earlier);
    if (H.FirstMonth.Set)
        InferMonthAndYear(H.FirstMonth.d, H.FirstMonth.m, H.FirstMonth.y, Earlier);
    if (H.YearAfterMonth.Set)
        InferMonthAndYear(H.YearAfterMonth.d, H.YearAfterMonth.m, H.YearAfterMonth.y, Earlier);
}

TDateParser::THints TDateParser::EntryHints(const TkrDate& Source)
{
    // Read newest first: each entry comes before the older ones.
    THints H;
    for (int i = 0; i < Source.Count(); ++i) {
        const TDateItem* Entry = Source.Item(i);
        // The last item ends up outermost, as the first one read. Its rank -i is also the lowest,
        // which ApplyHints needs when it compares ranks.
        H = Before(Entry->Day(), Entry->Month(), Entry->Year(), -i, H);
    }
    return H;
}

// Looks ahead without adding entries, and stores the hints of each position it passes, so a text
// with many incomplete groups is not rescanned from each of them. The returned reference stays
// good while more positions are stored, because unordered_map does not move its elements.
const TDateParser::THints& TDateParser::LaterHints(qsizetype Position)
{
    if (Position == -1)
        return FNoHints;
    // Scan forward to the first position already summed up, then sum up
    // the new ones from the back.
    struct TScanned
    {
        qsizetype At, Next;
        int d, m, y;
    };
    std::vector<TScanned> Path;
    const THints* Known = &FNoHints;
    for (qsizetype At = Position; At != -1;) {
        if (const auto Found = FLater.find(At); Found != FLater.end()) {
            Known = &Found->second;
            break;
        }
        // A fresh group, so that looking ahead leaves the texts of the group being parsed
        // untouched.
        TGroup Next;
        qsizetype After = At;
        ScanDateGroup(After, Next);
        DateParseExpandTwoDigitYear(Next.YearText);
        Path.push_back({At, After, DateParseNumberOf(Next.DayText), DateParseNumberOf(Next.MonthText),
                        DateParseNumberOf(Next.YearText)});
        At = After;
    }
    if (Path.empty())
        return *Known;
    THints Rest = *Known;
    for (auto It = Path.rbegin(); It != Path.rend(); ++It) {
        Rest = Before(It->d, It->m, It->y, It->At, Rest);
        FLater.emplace(It->At, Rest);
    }
    return FLater.find(Position)->second;
}

bool TDateParser::Run()
{
    qsizetype Position = 1;
    TGroup G;
    do {
        const qsizetype GroupStart = Position;
        ScanDateGroup(Position, G);
        ParseDateGroup(G, Position);
        if (FAbort)
            break;
        // Text left over at the very end has no group to lead, so it becomes an entry of its own.
        // Otherwise it is handed on as the leading text of the next group.
        if (Position == -1 && !G.TrailingText.isEmpty()) {
            AddText(G.TrailingText);
        } else {
            G.LeadingText = G.TrailingText;
            const qsizetype Slash = G.LeadingText.indexOf(QLatin1Char('/'));
            // A slash in the leftover text belongs to the next date, where it can stand for a
            // missing part. With the leftover " - /" and Position 10, the slash is at index 3, so
            // reading resumes at 10 - (4 - 3) = 9 and the leading text is cut to " - ".
            if (Slash >= 0 && Position != -1) {
                // Never back to where this group began: every turn reads on.
                const qsizetype Back = Position - (G.LeadingText.size() - Slash);
                if (Back > GroupStart)
                    Position = Back;
                G.LeadingText.truncate(Slash);
            }
        }
        G.TrailingText.clear();
    } while (!FAbort && Position != -1);
    return FSuccess && !FAbort;
}

// Collects words and separators into G until day, month and year are found, the text ends, or a
// plain word or foreign separator follows a part already found. Numbers fill the parts in turn:
// "12/3/19" gives day, month and year, while in "March 2019" the month is known first, so the
// number goes to the year.
void TDateParser::ScanDateGroup(qsizetype& Position, TGroup& G) const
{
    G.DayText.clear();
    G.MonthText.clear();
    G.YearText.clear();
    G.DayFound = G.MonthFound = G.YearFound = false;
    G.RawPiece.clear();
    int Whole = 0;
    // A text that is nothing but a year needs its own case: in the loop below, 2019 is above the
    // day limit of 31 and would end up as leading text.
    if (FText.size() == 4 && DateParseWholeNumber(FText, Whole) && Whole >= 1900 && Whole <= 2100) {
        G.YearText = FText;
        G.YearFound = true;
        G.RawPiece = FText;
        Position = -1;
        return;
    }
    for (int Token = 1; Position != -1; ++Token) {
        QString S;
        const QString W = NextTextWord(FText, Position, S);
        // K classes what follows the word: 0 nothing, 1 spaces, 2 a slash as the first non-space,
        // 3 something else. A 3 closes the group once a part is found, which splits "28 -
        // 3/4/2019" into two groups.
        int K = 0;
        if (!S.isEmpty()) {
            K = 1;
            for (QChar C : S)
                if (C != QLatin1Char(' ')) {
                    K = C == QLatin1Char('/') ? 2 : 3;
                    break;
                }
        }
        G.RawPiece += W + S;
        const int Ordinal = DateParseOrdinalDayOf(W);
        const int MonthIndex = DateParseMonthNameIndex(W);
        int v = 0;
        if (Ordinal > 0 && (!G.DayFound || G.DayText.isEmpty())) {
            G.DayText = QString::number(Ordinal);
            G.DayFound = true;
        } else if (MonthIndex > 0 && (!G.MonthFound || G.MonthText.isEmpty())) {
            G.MonthText = QString::number(MonthIndex);
            G.MonthFound = true;
            if (Token == 1 && G.LeadingText == QLatin1String(" "))
                G.LeadingText = QStringLiteral("/");
        } else if (DateParseWholeNumber(W, v)) {
            // A 0 takes up its place but leaves the text empty, so "12/0/2019" keeps 2019 as the
            // year and reads the month as missing.
            const QString Part = v == 0 ? QString() : W;
            if (G.MonthFound) {
                G.YearText = Part;
                G.YearFound = true;
            } else if (G.DayFound) {
                G.MonthText = Part;
                G.MonthFound = true;
            } else if (v <= 31) {
                G.DayText = Part;
                G.DayFound = true;
            } else if (G.YearFound) {
                G.TrailingText += W;
            } else {
                G.LeadingText += W;
            }
        } else {
            // A plain word closes the group as a foreign separator does, unless nothing has been
            // found yet: the "Monday" of "Monday 12th March" just joins the leading text.
            if (!W.isEmpty())
                K = 3;
            if (G.AnyFound())
                G.TrailingText += W;
            else
                G.LeadingText += W;
            // A leading "/" stands for a missing day, "//" for a missing day
            // and month.
            if (W.isEmpty() && K == 2) {
                if (G.MonthFound)
                    G.YearFound = true;
                else if (S == QLatin1String("//"))
                    G.MonthFound = true;
                else if (!G.DayFound)
                    G.DayFound = true;
                else
                    G.MonthFound = true;
            }
        }
        // Slashes are structure and stay out of the leading and trailing texts; RawPiece has them
        // already, so a group that turns out to be no date can still be added as typed.
        if (K != 2) {
            if (G.AnyFound())
                G.TrailingText += S;
            else
                G.LeadingText += S;
        }
        if (Position == -1 || (G.DayFound && G.MonthFound && G.YearFound) || (K == 3 && G.AnyFound()))
            break;
    }
}

// Turns a scanned group into one entry: a full date, a partial date or plain text. Position is
// where the scan stopped, and serves only to look ahead at the later groups when the year is
// missing.
void TDateParser::ParseDateGroup(TGroup& G, qsizetype Position)
{
    if (G.DayText.isEmpty() && G.MonthText.isEmpty() && G.YearText.isEmpty() && !G.LeadingText.isEmpty()) {
        AddText(G.LeadingText);
        return;
    }
    if (G.DayText.size() == 4 && G.MonthText.isEmpty() && G.YearText.isEmpty()) {
        G.YearText = G.DayText;
        G.DayText.clear();
    } else if (FCheckYearFirst && G.YearText.isEmpty()) {
        // With the year checked first, two numbers are read as month and year: "3/19" becomes
        // month 3 and year 19, expanded below to 2019, instead of day 3 and month 19.
        G.YearText = G.MonthText;
        G.MonthText = G.DayText;
        G.DayText.clear();
    }
    DateParseExpandTwoDigitYear(G.YearText);
    const int Day = DateParseNumberOf(G.DayText);
    const int Month = DateParseNumberOf(G.MonthText);
    const int Year = DateParseNumberOf(G.YearText);
    // An overlong number arrives here as the capped 65536, so the whole piece is kept as text.
    if (Day > 65535 || Month > 65535 || Year > 65535 || (Day == 0 && Month == 0 && Year == 0)) {
        AddText(G.RawPiece);
        return;
    }
    FDay = Day;
    FMonth = Month;
    FYear = Year;
    double Value = 0;
    if (Month >= 1 && Month <= 12 && Year != 0 && kr::IsValidDay(Day, Month, Year)) {
        if (kr::TryEncodeDate(Year, Month, Day, Value))
            AddDateItem(Value, Day, Month, Year, G.LeadingText);
        else
            AddText(G.RawPiece);
        return;
    }
    if (Year == 0) {
        // Earlier entries of this text, the later groups of this text, the
        // previous item's date, then the last date entered in the file.
        if (!FOwnHintsRead) {
            FOwnHints = EntryHints(FDate);
            FOwnHintsRead = true;
        }
        // A part once filled is not replaced by a later source, so the order of the sources
        // decides the result.
        ApplyHints(FOwnHints, true);
        qsizetype Later = Position;
        // Steps back to a slash in the trailing text, as Run does when it places the next group,
        // so that the look-ahead also reads the slash as part of that group.
        const qsizetype Slash = G.TrailingText.indexOf(QLatin1Char('/'));
        if (Slash >= 0 && Later != -1)
            Later = std::max<qsizetype>(1, Later - (G.TrailingText.size() - Slash));
        if (!Inferred())
            ApplyHints(LaterHints(Later), false);
        if (FPreviousDate && !Inferred()) {
            // When the previous date is the one being parsed, its hints are already at hand.
            if (!FPreviousHints)
                FPreviousHints = FPreviousDate == &FDate ? FOwnHints : EntryHints(*FPreviousDate);
            ApplyHints(*FPreviousHints, true);
        }
        if (auto* File = dynamic_cast<TDateOwner*>(FDate.FindOwner(u"TFile")))
            if (const TkrDate* Last = File->LastDate(); Last && Last != &FDate && !Inferred()) {
                if (Last != FLastDate) {
                    FLastHints = EntryHints(*Last);
                    FLastDate = Last;
                }
                ApplyHints(FLastHints, true);
            }
        if (kr::TryEncodeDate(FYear, FMonth, FDay, Value))
            AddDateItem(Value, FDay, FMonth, FYear, G.LeadingText);
        else
            AddText(G.RawPiece);
        return;
    }
    if (Day != 0 && Month >= 1 && Month <= 12) {
        // A day past the end of its month is the first of the next.
        const int NextMonth = Month == 12 ? 1 : Month + 1;
        const int NextYear = Month == 12 ? Year + 1 : Year;
        // "31/4/2019" becomes 1 May 2019, and "32nd December 2019" becomes 1 January 2020.
        if (kr::TryEncodeDate(NextYear, NextMonth, 1, Value))
            AddDateItem(Value, 1, NextMonth, NextYear, G.LeadingText);
        else
            AddText(G.RawPiece);
    } else if ((Day == 0 && Month >= 1 && Month <= 12) || (Day >= 1 && Day <= 31 && Month == 0)
               || (Day == 0 && Month == 0)) {
        // A partial entry has 0 as its date and keeps the parts that are known: "March 2019" is
        // added as day 0, month 3, year 2019. A month above 12, as in "12/15/2019", falls through
        // to text.
        AddDateItem(0, Day, Month, Year, G.LeadingText);
    } else {
        AddText(G.RawPiece);
    }
}

// Fills a missing month or year from one reference date, taking dates to run forward in the text.
// After an earlier 28/12/2018, day 3 is below 28, so the month wraps to 1 with Carry 1 and the
// year becomes 2019. Before a later 3/4/2019, day 28 is above 3, so the result is 28/3/2019.
void TDateParser::InferMonthAndYear(int d, int m, int y, bool Earlier)
{
    int Carry = 0;
    if (FMonth == 0 && m >= 1 && m <= 12) {
        if (Earlier) {
            if (FDay >= d) {
                FMonth = m;
            } else {
                FMonth = m == 12 ? 1 : m + 1;
                Carry = m == 12 ? 1 : 0;
            }
        } else if (d >= FDay) {
            FMonth = m;
        } else {
            FMonth = m == 1 ? 12 : m - 1;
            Carry = m == 1 ? -1 : 0;
        }
    }
    if (FYear == 0 && y > 0) {
        FYear = y + Carry;
        double Reference = 0, Candidate = 0;
        // Moves a date that would lie too far before the earlier one into the next year: "5/1"
        // after 20/12/2018 is first tried as 5/1/2018, and becomes 5/1/2019 if that gap exceeds
        // DateWindow.
        if (Earlier && kr::TryEncodeDate(y, m, d, Reference) && kr::TryEncodeDate(FYear, FMonth, FDay, Candidate)
            && Reference > Candidate + Karvell->Options().DateWindow())
            ++FYear;
    } else if (FYear + Carry >= 0) {
        // A year already known moves along when the month wrapped. A missing year with Carry -1
        // would turn into -1; the test leaves it at 0, still missing.
        FYear += Carry;
    }
}

void TDateParser::AddDateItem(double Date, int Day, int Month, int Year, const QString& LeadingText)
{
    // Asked before the append, and for text entries too, whose parts are all 0. A refusal ends the
    // whole parse, not just this entry.
    if (!CheckDateWarnings(Day, Month, Year)) {
        FAbort = true;
        return;
    }
    // The hints must be read before the append, because the new entry is put in front of them
    // separately below.
    if (!FOwnHintsRead) {
        FOwnHints = EntryHints(FDate);
        FOwnHintsRead = true;
    }
    FDate.AppendItem(Date, Day, Month, Year, LeadingText);
    // Uses the rank EntryHints would give this item, which keeps the summary current without
    // reading all entries again.
    FOwnHints = Before(Day, Month, Year, -(FDate.Count() - 1), FOwnHints);
    FSuccess = true;
}

// Returns true when the entry may be added. A setting that shows no message counts as consent, so
// dwBeep plays the sound and accepts.
bool TDateParser::SignalWarning(const QString& Message)
{
    const TDateWarning How = Karvell->Options().DateWarning();
    if (How == dwBeep || How == dwBoth)
        AudioEngine().PlayTextInDate();
    if (How != dwMessage && How != dwBoth)
        return true;
    const QString Text = Message + QStringLiteral("\r\n\r\n") + QString::fromUtf16(kr::DateWarningFooter);
    return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
        == TPromptAnswer::Yes;
}

bool TDateParser::CheckDateWarnings(int Day, int Month, int Year)
{
    // Without this test, a load, an undo or a redo that sets dates through the parser would stop
    // for questions.
    if (UI->LoadingFile() || WorkUI->UndoRedoInProgress())
        return true;
    const TkrOptions& Options = Karvell->Options();
    bool Accepted = true;
    TGridObject* Attendance = FDate.FindOwner(u"TAttendance");
    TGridObject* Step = FDate.FindOwner(u"TProceduralStep");
    if (Attendance || Step) {
        double Earliest = 0, Latest = 0;
        // A partial date is widened to the days it covers: "March 2019" is tested from 1 to 31
        // March, its first day against the start of the part and its last day against the end.
        const int LastDay = Day != 0 ? Day : kr::MonthDays(Month, Year);
        if (kr::TryEncodeDate(Year, Month != 0 ? Month : 1, Day != 0 ? Day : 1, Earliest)
            && kr::TryEncodeDate(Year, Month != 0 ? Month : 12, LastDay, Latest)) {
            if (Options.BeepDateOutsidePart())
                if (auto* Part = dynamic_cast<TDateOwner*>(FDate.FindOwner(u"TPart"))) {
                    const TkrDate* Start = Part->PartStartDate();
                    const TkrDate* End = Part->PartEndDate();
                    if ((Start && !Start->IsBlankDate() && Start->IsLaterThan(Earliest))
                        || (End && !End->IsBlankDate() && End->IsEarlierThan(Latest)))
                        Accepted = SignalWarning(QString::fromUtf16(kr::DateOutsidePartWarning));
                }
            if (Accepted && Options.BeepNotChronological())
                if (auto* Owner = dynamic_cast<TDateOwner*>(Attendance); Owner && !Owner->DateIsChronological(Earliest))
                    Accepted = SignalWarning(QString::fromUtf16(kr::DateNotChronologicalWarning));
        }
    }
    // This test applies whoever owns the date. After a refusal above it is skipped, so the user is
    // not questioned again about an entry already turned down.
    if (Accepted && Options.BeepNotCompleteDate() && !kr::IsValidDate(Year, Month, Day))
        Accepted = SignalWarning(QString::fromUtf16(kr::DateNotCompleteWarning));
    return Accepted;
}

// TkrDate's parse of typed text

bool TkrDate::SetDateStr(const QString& Value, const TkrDate* PreviousDate, bool CheckYearFirst)
{
    if (Value == FRawValue)
        return true;
    QString Text = Value;
    const TkrOptions& Options = Karvell->Options();
    for (QChar& C : Text)
        if (C != QLatin1Char(' ') && Options.IsDateDelimiter(C))
            C = QLatin1Char('/');
    if (Text.trimmed().isEmpty()) {
        // Blank text counts as a successful clearing. It is handled before the full-date test, so
        // a date that takes no partial entries can still be emptied.
        ClearEntries();
        FRawValue.clear();
        DataChanged();
        return true;
    }
    double FullDate = 0;
    if (!FAllowPartialDates && !kr::TryReadShortDate(Text, FullDate)) {
        ShowMessage(QString::fromUtf16(kr::FullDatesOnlyMessage));
        return false;
    }
    // A refused warning puts back exactly what was there.
    const std::unique_ptr<TSnapshot> Before = TakeSnapshot();
    FRawValue.clear();
    TDateParser Parser(*this, Text, PreviousDate, CheckYearFirst);
    if (!Parser.Run()) {
        RestoreSnapshot(*Before);
        return false;
    }
    // The sort dates are derived from the entries, so they are set after the parse has succeeded
    // and before DataChanged is called.
    FSortDate = EarliestDate();
    FSortDate2 = LatestDate();
    FRawValue = Text;
    DataChanged();
    // Keeps the file's last date in step, since ParseDateGroup falls back on it for a missing
    // month or year. Nothing is copied when this object is itself that last date or already equals
    // it.
    if (auto* File = dynamic_cast<TDateOwner*>(FindOwner(u"TFile")))
        if (TkrDate* Last = File->LastDate(); Last && Last != this && !Last->IsSameDate(*this))
            Last->Assign(this);
    return true;
}
