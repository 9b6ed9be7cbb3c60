/*
 * Runs one operation (search and replace, spell check, redaction, ID check or draw attention) over
 * a document whose walker hands in one text or object at a time. The walker brackets sections with
 * StartScan and EndScan and passes texts to DoItem, which stops the scan at a hit by setting
 * CheckState to scsFound and recording where it was. To go on, the same walk is made again with
 * scsContinuePrevious: items are passed over until the recorded one comes by, and the search
 * resumes behind StrPos. The hooks near the end let the user interface show hits, ask questions
 * and note changes.
 */
#include "core/framework/scan.h"

#include "core/framework/gridobject.h"
#include "core/framework/karvell.h"
#include "core/framework/krobj.h"
#include "core/framework/kroptions.h"
#include "core/framework/ui.h"

namespace {

inline char16_t UpperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// One UTF-16 unit without regard to case, every letter of the BMP: upper
// case first (so that final and medial sigma meet), then folded. Surrogates
// are compared as they are.
inline char16_t FoldUnit(char16_t c)
{
    if (c < 0x80)
        return UpperAscii(c);
    if (QChar::isSurrogate(c))
        return c;
    return char16_t(QChar::toCaseFolded(char32_t(QChar::toUpper(char32_t(c)))));
}

// Where Find first occurs in Text from From on, unit for unit without regard
// to case; -1 when nowhere.
int FindFolded(const QString& Text, const QString& Find, qsizetype From)
{
    const qsizetype n = Find.size();
    const qsizetype Last = Text.size() - n;
    // Covers a Find longer than Text as well, since Last is then negative.
    if (n == 0 || From > Last)
        return -1;
    const char16_t* t = reinterpret_cast<const char16_t*>(Text.constData());
    const char16_t* f = reinterpret_cast<const char16_t*>(Find.constData());
    const char16_t First = FoldUnit(f[0]);
    for (qsizetype i = From; i <= Last; ++i) {
        if (FoldUnit(t[i]) != First)
            continue;
        qsizetype k = 1;
        while (k < n && FoldUnit(t[i + k]) == FoldUnit(f[k]))
            ++k;
        if (k == n)
            return int(i);
    }
    return -1;
}

// Digits and "/" belong to a word only in a date column. There "1/2" inside "11/2" is no whole
// word, while in other columns "cat" in "cat5" is one.
inline bool IsWordChar(QChar c, bool DateColumn)
{
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    return DateColumn && ((u >= u'0' && u <= u'9') || u == u'/');
}

} // namespace

// Forgets the last hit, the counts and the section nesting. StrPos at -1 means that no hit
// precedes, so DoItem starts the next text at its first character. Op and CheckState are left as
// they are.
void TScanString::Clear()
{
    RowItem = nullptr;
    WindowType = 0;
    ColType = TkrGridCol(0);
    StrPos = -1;
    StrLen = 0;
    SearchStr.clear();
    ReplaceStr.clear();
    FoundCount = 0;
    ReplacedCount = 0;
    IDDupCount = 0;
    Level = 0;
    OffLevel = 0;
    ReplaceDates = false;
}

// Sections ----------------------------------------------------------------------

bool TScanString::StartScan(TScanSection Section)
{
    // Level is raised whatever the answer, so each StartScan needs its EndScan even when it
    // returned false.
    ++Level;
    const bool a = DoScan(Section);
    // While the previous hit is still being looked for, a section that is not wanted is entered
    // all the same, as the hit may lie in it. OffLevel remembers the depth: DoItem can then match
    // the old hit but searches nothing more until that section ends. Sections nested inside it
    // also answer true, so that the walk reaches every item.
    if (!a && CheckState == scsContinuePrevious && OffLevel == 0)
        OffLevel = Level;
    return OffLevel < 1 ? a : true;
}

void TScanString::EndScan()
{
    // Leaving the section that set OffLevel, and no section nested deeper in it, turns searching
    // on again. The test has to come before Level is lowered.
    if (OffLevel >= Level)
        OffLevel = 0;
    --Level;
}

// Decides whether the current operation wants a section. A search needs its window open and
// follows the ticks there, apart from four sections that are taken without one. A spell check
// follows the user's options, and the remaining operations take every section.
bool TScanString::DoScan(TScanSection Section)
{
    switch (Op) {
    case scsopStringSearch:
        if (!SearchWindowOpen())
            return false;
        switch (Section) {
        case ssFPCCounsel:
        case ssEnhancementSettings:
        case ssProcStepEvents:
        case ssParts:
            return true;
        default:
            return SearchSectionTicked(Section);
        }
    case scsopSpellCheck: {
        const TkrOptions& O = Karvell->Options();
        switch (Section) {
        case ssPending: return O.SpellPendingWork();
        case ssFeeEarner:
        case ssCounsel: return O.SpellFeeEarners();
        case ssCategories: return O.SpellCategories();
        case ssParties: return O.SpellParties();
        case ssCaseDetails:
        case ssCasePlan: return O.SpellCaseDetails();
        case ssCostsBudget: return O.SpellCostsBudget();
        case ssNotes: return O.SpellNotes();
        case ssFixedCosts: return O.SpellFixedCosts();
        case ssSolicitor:
        case ssProcStepEvents: return false;
        default: return true;
        }
    }
    default:
        return true;
    }
}

// For a spell check an excluded part is skipped unless the options include such parts; for a
// search the index is checked against the list before its tick is read.
bool TScanString::DoPartScan(int idx)
{
    switch (Op) {
    case scsopSpellCheck:
        return Karvell->Options().SpellExcluded() || !ScanningPart || !ScanningPart->Excluded();
    case scsopStringSearch:
        return SearchWindowOpen() && idx >= 0 && idx < SearchPartsCount() && SearchPartTicked(idx);
    default:
        return true;
    }
}

// Text rules --------------------------------------------------------------------

int TScanString::FindText(const QString& Text, const QString& Find, int From, bool IgnoreCase)
{
    const qsizetype n = Find.size();
    if (n == 0 || From < 0)
        return -1;
    if (!IgnoreCase)
        return int(Text.indexOf(Find, From, Qt::CaseSensitive));
    const char16_t* t = reinterpret_cast<const char16_t*>(Text.constData());
    const char16_t* f = reinterpret_cast<const char16_t*>(Find.constData());
    const char16_t First = UpperAscii(f[0]);
    const qsizetype Last = Text.size() - n;
    for (qsizetype i = From; i <= Last; ++i) {
        if (UpperAscii(t[i]) != First)
            continue;
        qsizetype k = 1;
        while (k < n && UpperAscii(t[i + k]) == UpperAscii(f[k]))
            ++k;
        if (k == n)
            return int(i);
    }
    return -1;
}

// Only the characters just outside the hit are looked at: "art" in "part" fails, "art" in "art."
// passes. Either end of the text counts as a word's edge.
bool TScanString::IsWholeWord(const QString& Text, int Start, int Length, bool DateColumn)
{
    if (Start > 0 && IsWordChar(Text[Start - 1], DateColumn))
        return false;
    const int After = Start + Length;
    return !(After < Text.size() && IsWordChar(Text[After], DateColumn));
}

// Columns treated as dates are never spelt, are searched as the grid shows them, and count digits
// and "/" as parts of a word.
bool TScanString::IsDateColumn(TkrGridCol ColType)
{
    switch (ColType) {
    case cgcDate:
    case cgcInvoiceDate:
    case cgcDatepaid:
    case cgcStartDate:
    case cgcEndDate:
    case cgcBirthDate:
    case cgcFundingItemDate:
    case cgcSASDate:
        return true;
    default:
        return false;
    }
}

QString TScanString::Redacted(const QString& Text, const QString& Find, const QString& Substitute)
{
    if (Find.isEmpty())
        return Text;
    // Without a substitute the hit is covered by as many X as it had characters, so "Smith"
    // becomes "XXXXX".
    const QString By = Substitute.isEmpty() ? QString(Find.size(), u'X') : Substitute;
    QString Result;
    int From = 0;
    for (;;) {
        const int At = FindFolded(Text, Find, From);
        if (At < 0)
            break;
        Result += QStringView(Text).mid(From, At - From);
        Result += By;
        // The search goes on in the source text behind the hit, so a substitute that contains Find
        // is not replaced again.
        From = At + int(Find.size());
    }
    // Find is not empty here, so a hit would have moved From past 0.
    if (From == 0)
        return Text;
    Result += QStringView(Text).mid(From);
    return Result;
}

// One text ----------------------------------------------------------------------

int TScanString::ScanningPartIndex() const
{
    return ScanningPart ? ScanningPart->ListIndex() : -1;
}

int TScanString::ScanningPartyWorkIndex() const
{
    return ScanningPartyWork ? ScanningPartyWork->ListIndex() : -1;
}

// Tells whether this is the place RecordHit noted. A grid cell is known by its object's ID and its
// column, so a row that is no TkrObj never matches. A field outside the grid is known by window,
// control, part and, inside a part, party work; the ID is compared only when there is an object to
// ask.
bool TScanString::SameAsPrevious(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, TkrWindowType wt,
                                 int NonGridIndex) const
{
    auto* Data = dynamic_cast<TkrObj*>(Ob);
    if (bGridItem)
        return IsGridItem && Data && Data->krID() == ItemID && ctype == ColType;
    if (IsGridItem || wt != WindowType || NonGridIndex != CtrlIdx || ScanningPartIndex() != PartIndex)
        return false;
    if (ScanningPart && ScanningPartyWorkIndex() != PartyWorkIndex)
        return false;
    return !Data || Data->krID() == ItemID;
}

// Notes what SameAsPrevious compares later, so the two must change together. ItemID keeps its
// earlier value when Ob is no TkrObj.
void TScanString::RecordHit(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, TkrWindowType wt, int NonGridIndex)
{
    IsGridItem = bGridItem;
    RowItem = Ob;
    if (auto* Data = dynamic_cast<TkrObj*>(Ob))
        ItemID = Data->krID();
    PartIndex = ScanningPartIndex();
    PartyWorkIndex = ScanningPart ? ScanningPartyWorkIndex() : -1;
    ColType = ctype;
    WindowType = wt;
    CtrlIdx = NonGridIndex;
}

bool TScanString::DoRedact(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, QString& s)
{
    if (CheckState == scsCancelled)
        return false;
    const QString Text = bGridItem ? Ob->DataString(ctype, false, true) : s;
    if (Text.isEmpty())
        return false;
    QString Result = Text;
    // The finds are applied in order, each to the result of the one before, so a later find can
    // also hit an earlier substitute. A find without a substitute of its own is covered with X.
    for (int k = 0; k < RedactFinds.size(); ++k)
        Result = Redacted(Result, RedactFinds[k], k < RedactSubstitutes.size() ? RedactSubstitutes[k] : QString());
    // An unchanged text is not saved, and the caller hears true only for a real change.
    if (Result == Text)
        return false;
    if (bGridItem) {
        Ob->SaveCellData(ctype, Result);
        CellChanged(Ob, ctype);
    } else {
        s = Result;
    }
    return true;
}

// Searches one text, a grid cell or the string s, and returns whether it was changed. Each round
// of the loop reads the text afresh and handles one hit, until none is left or CheckState ends the
// scan. StrPos carries the position from round to round and, after a stop, on to the next walk.
bool TScanString::DoItem(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, QString& s, TkrWindowType wt,
                         int NonGridIndex)
{
    // These two operations work on whole objects, through CheckID and DoDrawAttentionFound.
    if (Op == scsopCheckID || Op == scsopDrawAttention)
        return false;
    if (bGridItem && !Ob)
        return false;
    if (Op == scsopRedact)
        return DoRedact(bGridItem, Ob, ctype, s);

    bool Changed = false;
    // Store puts the working text back where it came from.
    auto Store = [&](const QString& Text) {
        Changed = true;
        if (bGridItem) {
            Ob->SaveCellData(ctype, Text);
            CellChanged(Ob, ctype);
        } else {
            s = Text;
        }
    };
    const bool DateColumn = IsDateColumn(ctype);
    for (;;) {
        if (CheckState == scsFound || CheckState == scsCancelled)
            return Changed;
        if (CheckState == scsContinuePrevious) {
            // Items ahead of the previous hit were dealt with in the earlier walk and are passed
            // over; the hit's own item switches back to normal searching.
            if (!SameAsPrevious(bGridItem, Ob, ctype, wt, NonGridIndex))
                return Changed;
            CheckState = scsNormal;
        }
        // The old hit has been matched, but its section is no longer wanted, so nothing more is
        // searched in it.
        if (OffLevel > 0)
            return Changed;
        // Dates: never spelt, and changed by a replace without prompt only
        // when asked, in a grid or outside one.
        if (DateColumn && (Op == scsopSpellCheck || (Replace && !WithPrompt && !ReplaceDates)))
            return Changed;
        // A date cell's raw text is its day number; the user searches the
        // date as the grid shows it, and a replacement is read back as one.
        QString Text = bGridItem ? Ob->DataString(ctype, false, !DateColumn) : s;
        if (Text.isEmpty())
            return Changed;

        if (Op == scsopSpellCheck) {
            StrPos = 0;
            const QString Before = Text;
            const TSpellStop Stop = SpellCheckText(Text);
            // SpellCheckText may correct the text in place, so changes are stored even when it
            // goes on to stop at a word.
            if (Text != Before)
                Store(Text);
            if (!Stop.Stopped || CheckState == scsFound)
                return Changed;
            ++FoundCount;
            StrPos = Stop.Position;
            RecordHit(bGridItem, Ob, ctype, wt, NonGridIndex);
            StrLen = int(Stop.Word.size());
            CheckState = scsFound;
            return Changed;
        }

        // Starts at 0 for a fresh text, otherwise one past the last hit, so that the same hit is
        // not found again.
        StrPos = StrPos < 0 ? 0 : StrPos + 1;
        // With nothing to ask or show, the whole text is done in one pass and the single-hit steps
        // below are not needed.
        if (Replace && ReplaceAll && !WithPrompt) {
            if (ReplaceEveryHit(Text, DateColumn))
                Store(Text);
            StrPos = -1;
            return Changed;
        }
        int Hit = -1;
        while (StrPos < Text.size()) {
            const int At = FindText(Text, SearchStr, StrPos, IgnoreCase);
            if (At < 0)
                break;
            if (WholeWord && !IsWholeWord(Text, At, int(SearchStr.size()), DateColumn)) {
                // A hit inside a longer word moves the search on by one character only, as a whole
                // word may begin within it.
                StrPos = At + 1;
                continue;
            }
            Hit = At;
            break;
        }
        if (Hit < 0) {
            StrPos = -1;
            return Changed;
        }
        ++FoundCount;
        StrPos = Hit;
        RecordHit(bGridItem, Ob, ctype, wt, NonGridIndex);
        StrLen = int(SearchStr.size());
        // Only a replace of all hits goes on by itself; a plain search or a single replace ends
        // here, and the top of the loop then returns.
        if (!(Replace && ReplaceAll))
            CheckState = scsFound;
        // Shown before DoReplace, so that the user sees the hit the question is about.
        if (!Replace || WithPrompt)
            ShowItemInForm(false);
        if (Replace && DoReplace(Text)) {
            Store(Text);
            AfterReplaceShown(bGridItem);
            // StrLen spans the new text while it is shown, then goes back to the length of the
            // search text.
            StrLen = int(ReplaceStr.size());
            ShowItemInForm(true);
            StrLen = int(SearchStr.size());
            // Puts StrPos on the last character of the replacement, and the next round adds one.
            // With "cat" at 4 replaced by "horse" it becomes 8, and the search goes on at 9. An
            // empty replacement at 0 gives -1, which starts at 0 again.
            StrPos += int(ReplaceStr.size()) - 1;
        }
    }
}

bool TScanString::ReplaceEveryHit(QString& Text, bool DateColumn)
{
    // The text is built once, piece by piece, so that a long text with many
    // hits costs its length and not its length for every hit. The search
    // goes on after each replacement, as if the text had been changed in
    // place: a hit right after one sees the replacement's last character
    // before it.
    const QString& Src = Text;
    const int Len = int(SearchStr.size());
    QString Out;
    int From = 0;
    int Pos = StrPos;
    bool Any = false;
    for (;;) {
        const int At = FindText(Src, SearchStr, Pos, IgnoreCase);
        if (At < 0)
            break;
        if (WholeWord) {
            // Right after a replacement the character before is the new
            // text's, the last one written.
            bool StartOk = true;
            // Replacing the whole word ".a" by "-" in ".a.a" gives "--": the second hit has "-"
            // before it by then, not the "a" of the source.
            if (Any && At == From)
                StartOk = Out.isEmpty() || !IsWordChar(Out.back(), DateColumn);
            else if (At > 0)
                StartOk = !IsWordChar(Src[At - 1], DateColumn);
            const bool EndOk = At + Len >= Src.size() || !IsWordChar(Src[At + Len], DateColumn);
            if (!StartOk || !EndOk) {
                Pos = At + 1;
                continue;
            }
        }
        if (!Any) {
            // Leaves room for the growth of sixteen hits; more hits simply make the string grow.
            Out.reserve(Src.size() + std::max<qsizetype>(0, ReplaceStr.size() - Len) * 16);
            Any = true;
        }
        ++FoundCount;
        ++ReplacedCount;
        Out += QStringView(Src).mid(From, At - From);
        Out += ReplaceStr;
        From = At + Len;
        Pos = From;
        MainThreadAlive();
    }
    if (!Any)
        return false;
    // Src is Text itself, so the tail must be copied before Text is overwritten.
    Out += QStringView(Src).mid(From);
    Text = std::move(Out);
    return true;
}

// Puts ReplaceStr in place of the hit at StrPos, which DoItem must have set for this same s. False
// leaves s as it was: after No the scan can go on, while Cancel, offered only when replacing all,
// ends it. Saving the result is left to the caller.
bool TScanString::DoReplace(QString& s)
{
    if (WithPrompt) {
        QString Question;
        if (ModalTarget)
            Question = QStringLiteral("Found in ") + ModalWindowName + u'\n' + ModalFieldName + QStringLiteral("\n\n");
        Question += QStringLiteral("Replace this occurrance?");
        const TPromptAnswer Answer = AskReplace(Question, ReplaceAll);
        if (Answer == TPromptAnswer::Cancel) {
            CheckState = scsCancelled;
            return false;
        }
        if (Answer != TPromptAnswer::Yes)
            return false;
    }
    const QString Old = s;
    // The before and after hooks run only for a single replacement, not for each one of a
    // replace-all.
    const bool Journal = !ReplaceAll;
    if (Journal)
        BeforeReplace(Old);
    FocusSearchWindow();
    s = s.left(StrPos) + ReplaceStr + s.mid(StrPos + SearchStr.size());
    if (Journal)
        AfterReplace(Old, s);
    ++ReplacedCount;
    return true;
}

// Hooks -------------------------------------------------------------------------

TPromptAnswer TScanString::AskReplace(const QString& Text, bool WithCancel)
{
    QList<TPromptAnswer> Buttons{TPromptAnswer::Yes, TPromptAnswer::No};
    if (WithCancel)
        Buttons << TPromptAnswer::Cancel;
    return Prompt().Ask(Text, TPromptKind::Confirmation, Buttons, TPromptAnswer::Yes);
}

void TScanString::ShowItemInForm(bool) {}

TSpellStop TScanString::SpellCheckText(QString&)
{
    return {};
}

// Relies on RowItem and ColType as RecordHit set them, and on the new text being stored already.
// Hits outside the grid need nothing here.
void TScanString::AfterReplaceShown(bool GridHit)
{
    if (GridHit)
        if (auto* Data = dynamic_cast<TkrObj*>(RowItem))
            Data->FieldUpdated(ColType);
}

void TScanString::BeforeReplace(const QString&) {}
void TScanString::AfterReplace(const QString&, const QString&) {}

void TScanString::CellChanged(TGridRowItem* Ob, TkrGridCol ColType)
{
    UI->UpdateVisibleCell(Ob, ColType, true);
}

// ID check and draw attention ---------------------------------------------------

void TScanString::CheckID(TkrObj* Ob)
{
    if (Op != scsopCheckID || !Ob)
        return;
    if (Ob->krID() == 0 && !Ob->ParentIsList())
        return;
    const uint32_t ID = Ob->krID();
    if (FSeen.contains(ID)) {
        ++IDDupCount;
        return;
    }
    FSeen.insert(ID);
    krIDList.append(ID);
}

void TScanString::DoDrawAttentionFound(TkrObj* Ob)
{
    if (!Ob || CheckState == scsFound || CheckState == scsCancelled)
        return;
    // When going on from an earlier stop, objects are skipped up to and including the one last
    // found, so it is not counted twice; the next one handed in is the new find.
    if (CheckState == scsContinuePrevious) {
        if (Ob->krID() == ItemID)
            CheckState = scsNormal;
        return;
    }
    ++FoundCount;
    // With ReplaceAll set, finds are only counted and the scan never stops at one.
    if (ReplaceAll)
        return;
    ItemID = Ob->krID();
    PartIndex = ScanningPartIndex();
    PartyWorkIndex = ScanningPart ? ScanningPartyWorkIndex() : -1;
    CheckState = scsFound;
    IsGridItem = true;
    ColType = cgcProperties;
    RowItem = Ob;
    StrPos = 0;
    ShowItemInForm(false);
}
