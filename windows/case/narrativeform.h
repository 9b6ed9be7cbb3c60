// The narrative window: the free texts of the bill, one at a time in one
// text box chosen by tabs: the narrative, the enhancement justification and
// the counsel's FPC text (legal-aid mode) and the value of assets (Court of
// Protection mode). Which tabs show and which is current is kept per bill.
// The box's text is stored into the bill whenever it is left, the window is
// deactivated, another tab is chosen or a function key is pressed.
#pragma once

#include "windows/base/krmodeless.h"

#include <array>

class QAction;
class QMenu;
class QTabBar;
class TCommandHub;
class TkrAddictSpellRichEdit;

class TNarrativeForm : public TkrModeless
{
    Q_OBJECT

public:
    static constexpr int TabCount = 4;

    explicit TNarrativeForm(QWidget* Parent = nullptr);

    // 0 to 3: that tab made visible and current, and the box; else null.
    QWidget* GetIndexedControl(int Index) override;

    QTabBar* Tabs() const { return FTabs; }
    TkrAddictSpellRichEdit* Box() const { return FBox; }
    QMenu* PopupMenu() const { return FMenu; }
    QAction* TabItem(int Tag) const { return FTabItems[size_t(Tag)]; }
    QAction* CutMenu() const { return FCutMenu; }
    QAction* CopyMenu() const { return FCopyMenu; }
    QAction* PasteMenu() const { return FPasteMenu; }
    QAction* AddToRedactMenu() const { return FAddToRedactMenu; }
    bool TabVisible(int Tag) const;
    // The tag of the current tab; -1 when none.
    int CurrentTag() const;

    void Commit() override;
    void ApplySettings() override;
    void UpdateControls() override;
    void CLSIPRefresh() override;
    void WindowUpdateEx() override;

    // The current text (-1) or that tag's loaded into the box / stored into
    // the bill.
    void LoadTab(int Tag);
    void SaveTab(int Tag);
    // The menu's ticks and enabled items, as opening it sets them.
    void PreparePopup();
    // A tab item of the menu clicked.
    void TabItemClick(int Tag);
    // "Add to redaction list": the selected text as a private text.
    void AddToRedactClick();
    // Closes the tab of that tag (only while more than one shows).
    void CloseTab(int Tag);

protected:
    void FormShow() override;
    void FormClose() override;
    void FormActivate() override;
    void FormDeactivate() override;
    bool FormShortCut(int& Key, int ShiftState) override;
    void ControlChanged(TkrControlChangedEvent& Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    int TabIndexOfTag(int Tag) const;
    void SetTabVisible(int Tag, bool Visible);
    void MakeCurrent(int Tag);
    void UpdateCloseButton();
    void SaveTabSettings();
    QString TextOf(int Tag) const;
    void StoreText(int Tag, const QString& Text);

    QTabBar* FTabs = nullptr;
    TkrAddictSpellRichEdit* FBox = nullptr;
    QMenu* FMenu = nullptr;
    std::array<QAction*, TabCount> FTabItems{};
    QAction* FCutMenu = nullptr;
    QAction* FCopyMenu = nullptr;
    QAction* FPasteMenu = nullptr;
    QAction* FAddToRedactMenu = nullptr;
    bool FDataLoaded = false;
    // The tag whose text the box shows.
    int FLoadedTag = -1;
    // A tab change made by the window itself stores nothing.
    bool FSwitching = false;
};

void RegisterNarrativeWindow(TCommandHub& Hub, TNarrativeForm*& Slot);
