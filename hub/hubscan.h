// The command hub's scan engine: the one instance of the program-wide scan,
// answering what the scan asks of the windows through TScanWindows, and the
// drivers of its operations that need no window of their own (the text
// search's walk with its totals and its history entry, the spelling check,
// the ID check and the draw-attention search).
#pragma once

#include "core/framework/scan.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class TCommandHub;
class TkrObj;
class TUserEdit;

// What the scan asks of the windows: the search window's boxes and parts,
// the windows that show a hit, the spell checker. The case windows answer it;
// tests record it. Until one is set, no window is open.
class TScanWindows
{
public:
    virtual ~TScanWindows() = default;

    // The search window: whether it is open, its section boxes, its list of
    // parts and their ticks; it takes the focus after a replacement.
    virtual bool SearchOpen() const = 0;
    virtual bool SectionTicked(TScanSection Section) const = 0;
    virtual int PartsCount() const = 0;
    virtual bool PartTicked(int Index) const = 0;
    virtual void FocusSearch() = 0;
    // Opens the window of the list that holds Ob, selects its row and the
    // text Start, Length of the column.
    virtual void ShowObjectInGrid(TkrObj* Ob, TkrGridCol ColType, int Start, int Length) = 0;
    // Opens the window of that type and selects the text in its control
    // CtrlIdx. FAS and events hits (a step's modal editors) are told by
    // Modal: false when only the names for the question are wanted.
    virtual void ShowNonGrid(TkrWindowType WindowType, int CtrlIdx, int Start, int Length, TkrObj* Ob,
                             bool OpenModal) = 0;
    // Checks one text in place with the user; see TSpellStop. Cancelled
    // tells that the user ended the check; Checked counts the words.
    virtual TSpellStop CheckSpelling(QString& Text) = 0;
    virtual bool SpellingCancelled() const = 0;
    virtual int WordsChecked() const = 0;
    virtual void StartSpelling() {}
    virtual void StopSpelling() {}
};

class THubScan final : public TScanString
{
public:
    explicit THubScan(TCommandHub& Hub) : FHub(Hub) {}
    ~THubScan() override;

    void SetWindows(TScanWindows* Value) { FWindows = Value; }
    TScanWindows* Windows() const { return FWindows; }

    // A text search over the current file as the search window asks for
    // it. Nothing without a bill or a text. When it stops at a hit the
    // result is Found; otherwise the totals are shown and the engine is
    // cleared.
    struct TSearchOptions
    {
        QString Search;
        QString Replacement;
        bool IgnoreCase = true;
        bool WholeWords = false;
        bool Replace = false;
        bool Prompt = true;
        bool ReplaceDates = false;
    };
    enum class TSearchResult { Nothing, Found, Completed, Cancelled };
    TSearchResult RunSearch(const TSearchOptions& Options, bool bReplaceAll, bool bContinue);

    // Run just before the totals of a search are shown (the search window
    // disables Find Next first).
    void SetBeforeReport(std::function<void()> Hook) { FBeforeReport = std::move(Hook); }

    // Another file became current: the last hit is forgotten, so neither
    // Find Next nor the spelling check resumes in it.
    void FileChanged();

    // The spelling check of the whole file (the hub's command).
    void CheckSpelling();
    // The ID check; the message it shows.
    QString CheckIDs();
    // The draw-attention search: the next flagged item (Continue: after the
    // last one), or with CountOnly all of them counted. True when it
    // stopped at an item.
    bool SearchDrawAttention(bool Continue, bool CountOnly);

    // The index of the part that owns Ob among the bill's parts; -1.
    static int GetObPartIndex(TkrObj* Ob);

protected:
    bool SearchWindowOpen() const override;
    bool SearchSectionTicked(TScanSection Section) const override;
    int SearchPartsCount() const override;
    bool SearchPartTicked(int Index) const override;
    void ShowItemInForm(bool bNotModal) override;
    TSpellStop SpellCheckText(QString& Text) override;
    void FocusSearchWindow() override;
    void BeforeReplace(const QString& Old) override;
    void AfterReplace(const QString& Old, const QString& New) override;

private:
    // Makes the hit's part and party work current.
    void MakeHitPlaceCurrent();

    TCommandHub& FHub;
    std::function<void()> FBeforeReport;
    TScanWindows* FWindows = nullptr;
    // The entry of the prompted replacement under way (in the journal).
    TUserEdit* FPending = nullptr;
    bool FNonGridEntry = false;
};
