// The program-wide scan: one engine that visits every text of the open case
// file for the spelling check, find and replace, the ID check, redaction and
// the draw-attention search.
//
// The engine does not walk the data: each data object hands its texts to it
// (through the command hub's StartScan / ScanStrGridItem / ScanStrNonGridItem)
// and walks what it owns. The engine decides what is entered, matches and
// replaces, remembers the last hit and continues after it. What needs the
// windows or the edit history (the search window's boxes, the replace
// question, showing a hit, the spell checker, the journal) is asked through
// the virtual hooks, which the command hub's engine answers; this base answers
// as if no window were open.
#pragma once

#include "core/framework/gridcols.h"
#include "core/framework/prompt.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TGridRowItem;
class TkrObj;

enum TScanStringOperation : uint8_t {
    scsopSpellCheck = 0,
    scsopStringSearch = 1,
    scsopCheckID = 2,
    scsopRedact = 3,
    scsopDrawAttention = 4,
};

enum TScanStringState : uint8_t {
    scsNormal = 0,           // searching
    scsContinuePrevious = 1, // seeking the previous hit before searching on
    scsFound = 2,            // stopped at a hit
    scsCancelled = 3,        // the user cancelled
};

// The sections of the case a scan can enter or skip as a whole.
enum TScanSection : uint8_t {
    ssBillDescr = 0,
    ssNarrative = 1,
    ssEnhancements = 2,
    ssPending = 3,
    ssFPCCounsel = 4,
    ssFeeEarner = 5,
    ssCounsel = 6,
    ssCategories = 7,
    ssParties = 8,
    ssCaseDetails = 9,
    ssEnhancementSettings = 10,
    ssCasePlan = 11,
    ssSolicitor = 12,
    ssCostsBudget = 13,
    ssSuccessFees = 14,
    ssProcStepEvents = 15,
    ssParts = 16,
    ssPartDetails = 17,
    ssProcSteps = 18,
    ssDocuments = 19,
    ssDisbursements = 20,
    ssPartyWork = 21,
    ssTravWait = 22,
    ssCosts = 23,
    ssNotes = 24,
    ssFixedCosts = 25,
};

// What the spell checker reports of one text it checked in place.
struct TSpellStop
{
    bool Stopped = false; // the user asked to edit a word where it stands
    int Position = 0;     // of that word in the text, from 0
    QString Word;
};

class TScanString
{
public:
    explicit TScanString(TScanStringOperation Operation = scsopStringSearch) : Op(Operation) {}
    virtual ~TScanString() = default;
    TScanString(const TScanString&) = delete;
    TScanString& operator=(const TScanString&) = delete;

    // The state of the scan, in the order the engine keeps it.
    TScanStringOperation Op;
    TScanStringState CheckState = scsNormal;
    // Showing the word the spelling check stopped at made another part
    // current.
    bool bPartHasChanged = false;
    // The redaction pairs: entry k of RedactFinds is replaced by entry k of
    // RedactSubstitutes (an empty substitute: one "X" per character).
    QStringList RedactFinds;
    QStringList RedactSubstitutes;
    int Level = 0;
    int OffLevel = 0;
    // The last hit.
    bool IsGridItem = false;
    TGridRowItem* RowItem = nullptr;
    TkrWindowType WindowType = 0; // 255 for a grid hit
    TkrGridCol ColType = TkrGridCol(0);
    int StrPos = -1;
    int StrLen = 0;
    uint32_t ItemID = 0;
    int FoundCount = 0;
    int ReplacedCount = 0;
    int CtrlIdx = 0;
    int PartIndex = -1;
    int PartyWorkIndex = -1;
    // The part and party work being walked (set by them for their walk).
    TkrObj* ScanningPart = nullptr;
    TkrObj* ScanningPartyWork = nullptr;
    // The options of a text search.
    QString SearchStr;
    QString ReplaceStr;
    bool IgnoreCase = false;
    bool WholeWord = false;
    bool Replace = false;
    bool WithPrompt = false;
    bool ReplaceAll = false; // in the draw-attention search: count only
    // The ID check: every ID met once, and the duplicates counted apart.
    QList<uint32_t> krIDList;
    int IDDupCount = 0;
    // A replacing search without prompt also changes dates.
    bool ReplaceDates = false;
    // The hit lies in a field only a modal edit window shows.
    bool ModalTarget = false;
    QString ModalWindowName;
    QString ModalFieldName;

    TScanStringOperation Operation() const { return Op; }
    int DuplicateCount() const { return IDDupCount; }
    const QList<uint32_t>& IDs() const { return krIDList; }
    int DrawAttentionCount() const { return FoundCount; }
    // Empties the ID list before an ID check.
    void ClearIDs()
    {
        krIDList.clear();
        FSeen.clear();
    }

    // Empties the last hit, the texts and the counts; the operation, state,
    // options, redaction pairs and ID list stay.
    void Clear();

    // Brackets one section: a data object walks it only when StartScan
    // answered true, and then calls EndScan. While Find Next seeks the
    // previous hit, a section switched off is still walked (so that the hit
    // can be met) but nothing inside it is searched.
    bool StartScan(TScanSection Section);
    void EndScan();
    // Whether the section / the part at that index of the bill's parts is
    // wanted by the current operation.
    virtual bool DoScan(TScanSection Section);
    virtual bool DoPartScan(int idx);

    // One text: a grid cell (bGridItem: Ob the row, ctype its column; the
    // engine reads and saves it) or a field of a non-grid window (s the
    // object's own text, changed in place; wt and NonGridIndex say where the
    // window shows it). True when the text was changed.
    bool DoItem(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, QString& s, TkrWindowType wt, int NonGridIndex);
    // Replaces the current hit in s; false when the user said No or Cancel.
    bool DoReplace(QString& s);
    // The ID check and draw-attention hooks.
    void CheckID(TkrObj* Ob);
    void DoDrawAttentionFound(TkrObj* Ob);

    // Text rules, usable on their own
    // Where Find first occurs in Text from From on (upper-casing ASCII
    // letters of both when IgnoreCase, copying nothing); -1 when nowhere.
    static int FindText(const QString& Text, const QString& Find, int From, bool IgnoreCase);
    // Whether the match at Start of Length is a whole word: letters join
    // words, and in a date column digits and "/" too.
    static bool IsWholeWord(const QString& Text, int Start, int Length, bool DateColumn);
    static bool IsDateColumn(TkrGridCol ColType);
    // Every occurrence of Find replaced by Substitute, or by one "X" for each
    // UTF-16 unit when Substitute is empty. Letters match without regard to
    // case, every letter and not only ASCII ones ('Zoë' meets 'ZOË').
    static QString Redacted(const QString& Text, const QString& Find, const QString& Substitute);

protected:
    // The hooks. This base answers as if no window were open: the search
    // window's boxes are all off, a question gets its default answer from
    // the prompt service, a hit shows nowhere and the spell checker passes
    // every text.
    virtual bool SearchWindowOpen() const { return false; }
    virtual bool SearchSectionTicked(TScanSection) const { return false; }
    virtual int SearchPartsCount() const { return 0; }
    virtual bool SearchPartTicked(int) const { return false; }
    virtual TPromptAnswer AskReplace(const QString& Text, bool WithCancel);
    virtual void ShowItemInForm(bool bNotModal);
    virtual TSpellStop SpellCheckText(QString& Text);
    // The search window takes the focus (after a replacement).
    virtual void FocusSearchWindow() {}
    // The hit's text was replaced: a grid cell's editor closes and the
    // column is marked updated, a non-grid window refreshes.
    virtual void AfterReplaceShown(bool GridHit);
    // Before / after one prompted replacement outside a replace-all (the
    // edit history's entry for it).
    virtual void BeforeReplace(const QString& Old);
    virtual void AfterReplace(const QString& Old, const QString& New);
    // A grid cell was changed by the scan (saved through SaveCellData).
    virtual void CellChanged(TGridRowItem* Ob, TkrGridCol ColType);
    // Called after each replacement of a long replace-all.
    virtual void MainThreadAlive() {}

    // Records the current place as the last hit (object, part, party work).
    void RecordHit(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, TkrWindowType wt, int NonGridIndex);
    int ScanningPartIndex() const;
    int ScanningPartyWorkIndex() const;

private:
    // A replace-all without prompt over one text: every hit from StrPos on
    // replaced; true when any was.
    bool ReplaceEveryHit(QString& Text, bool DateColumn);
    bool DoRedact(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, QString& s);
    bool SameAsPrevious(bool bGridItem, TGridRowItem* Ob, TkrGridCol ctype, TkrWindowType wt, int NonGridIndex) const;

    QSet<uint32_t> FSeen;
};
