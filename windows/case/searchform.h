// The Find and Replace window: the text to find, an optional replacement,
// the matching options and the sections and parts to search. It drives the
// command hub's scan engine over the whole case file and reports the totals
// when a search ends; the engine shows each hit in the window that holds it.
#pragma once

#include "hub/hubscan.h"
#include "windows/case/spellcheckform.h"
#include "windows/base/krmodeless.h"

#include <QtCore/QHash>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TCommandHub;

class TkrSearch : public TkrModeless
{
    Q_OBJECT

public:
    explicit TkrSearch(QWidget* Parent = nullptr);

    // The parts list refilled from the bill, every part ticked; the last
    // hit is forgotten and Find Next disabled (another file or a changed
    // list of parts).
    void UpdatePartsList();
    void UpdateControls() override;

    // What the engine reads while it walks.
    bool SectionTicked(TScanSection Section) const;
    int PartsCount() const;
    bool PartTicked(int Index) const;

    // The buttons.
    void FindFirstClick();
    void FindNextClick();
    void ReplaceAllClick();

    QPushButton* FindFirstButton() const { return btFindFirst; }
    QPushButton* FindNextButton() const { return btFindNext; }
    QPushButton* ReplaceAllButton() const { return btReplaceAll; }
    QLabel* ReplaceDatesLabel() const { return FReplaceDatesLabel; }

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void RunSearch(bool bReplaceAll, bool bContinue);
    void AllGenSectionsClick();
    void AllPartSectionsClick();
    void GenSectionClick();
    void PartSectionClick();
    void AllPartsClick();
    void ToggleOptions();
    QList<QCheckBox*> GenBoxes(bool AllOfThem) const;
    QList<QCheckBox*> PartBoxes(bool AllOfThem) const;

    QGroupBox* gbSearch = nullptr;
    QLineEdit* edSearch = nullptr;
    QCheckBox* cbIgnoreCase = nullptr;
    QCheckBox* cbWholeWords = nullptr;
    QCheckBox* cbReplace = nullptr;
    QLineEdit* edReplace = nullptr;
    QCheckBox* cbPrompt = nullptr;
    QLabel* FReplaceDatesLabel = nullptr;
    QGroupBox* gbOptions = nullptr;
    QCheckBox* cbAllGenSections = nullptr;
    QCheckBox* cbNotes = nullptr;
    QCheckBox* cbAllParts = nullptr;
    QListWidget* lbParts = nullptr;
    QCheckBox* cbAllPartSections = nullptr;
    QPushButton* btMoreLessOptions = nullptr;
    QPushButton* btFindFirst = nullptr;
    QPushButton* btFindNext = nullptr;
    QPushButton* btReplaceAll = nullptr;
    QHash<TScanSection, QCheckBox*> FSectionBoxes;
    bool cbClickInProgress = false;
    // The file the parts list was filled from.
    const void* FFile = nullptr;
};

// The case windows' answers to the scan engine: the search window's boxes,
// and the windows that show a hit. Installed into the hub's engine by
// RegisterSearchWindow for as long as it lives.
class TCaseScanWindows final : public TScanWindows
{
public:
    explicit TCaseScanWindows(TCommandHub& Hub);
    ~TCaseScanWindows() override;

    TkrSearch*& Search() { return FSearch; }

    bool SearchOpen() const override;
    bool SectionTicked(TScanSection Section) const override;
    int PartsCount() const override;
    bool PartTicked(int Index) const override;
    void FocusSearch() override;
    void ShowObjectInGrid(TkrObj* Ob, TkrGridCol ColType, int Start, int Length) override;
    void ShowNonGrid(TkrWindowType WindowType, int CtrlIdx, int Start, int Length, TkrObj* Ob,
                     bool OpenModal) override;
    TSpellStop CheckSpelling(QString& Text) override;
    bool SpellingCancelled() const override { return FChecker.Cancelled(); }
    int WordsChecked() const override { return FChecker.WordsChecked(); }
    void StartSpelling() override { FChecker.Start(); }
    // The checker of the spelling check (its speller is the program's).
    TSpellingChecker& Checker() { return FChecker; }

private:
    TCommandHub& FHub;
    TkrSearch* FSearch = nullptr;
    TSpellingChecker FChecker;
};

// Registers the search window's opener and installs the scan answers.
void RegisterSearchWindow(TCommandHub& Hub, TCaseScanWindows& Windows);
