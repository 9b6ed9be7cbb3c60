// The modal window bases: TkrModal (OK, Cancel and Help on the bottom
// panel, Commit and CleanUp, modal results), the options dialog with its
// section list and pages, the wizard with its pages and Previous / Next, and
// the delete question.
#pragma once

#include "windows/base/krform.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QStackedWidget;

class TkrModal : public TkrForm
{
    Q_OBJECT

public:
    explicit TkrModal(QWidget* Parent = nullptr);

    QPushButton* OKBtn() const { return FOKBtn; }
    QPushButton* CancelBtn() const { return FCancelBtn; }
    QPushButton* HelpBtn() const { return FHelpBtn; }

    // The result the window closes with once the button's handler returns;
    // a handler that wants the window to stay open sets mrNone.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    // The help page the Help button opens.
    const QString& HelpTopic() const { return FHelpTopic; }
    void SetHelpTopic(const QString& Topic) { FHelpTopic = Topic; }

    // OK: Commit, the frames' CleanUp, mrOk. Cancel: CleanUp, mrCancel.
    virtual void OKBtnClick();
    virtual void CancelBtnClick();
    virtual void HelpBtnClick();

    // Alt+Enter is OK, Alt+Shift+Enter is Cancel.
    bool FormShortCut(int& Key, int ShiftState) override;

    // Escape is Cancel.
    void reject() override;

protected:
    void FormShow() override;
    // Runs a button: the result first, then the handler, then the close
    // unless the handler asked to stay.
    void RunButton(int Result, void (TkrModal::*Handler)());

private:
    QPushButton* FOKBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
    QPushButton* FHelpBtn = nullptr;
    int FModalResult = mrNone;
    QString FHelpTopic;
};

class TkrOptionDialog : public TkrModal
{
    Q_OBJECT

public:
    explicit TkrOptionDialog(QWidget* Parent = nullptr);

    QListWidget* SectionBox() const { return FSectionBox; }
    QSplitter* Splitter1() const { return FSplitter1; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* StartPage() const { return FStartPage; }

    // A section of the list, carrying its number.
    QListWidgetItem* AddSection(const QString& Caption, int Data);
    // A page of the page control (page n + 1 shows section n in multi-tab
    // mode).
    int AddPage(QWidget* Page);

    bool MultiTab() const { return FMultiTab; }
    void SetMultiTab(bool Value) { FMultiTab = Value; }

protected:
    void FormShow() override;
    // Single-page mode: the one page (1) shows section Data.
    virtual void ShowSection(int /*Data*/) {}
    // A section was clicked.
    void SectionChanged();

private:
    QListWidget* FSectionBox = nullptr;
    QSplitter* FSplitter1 = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FStartPage = nullptr;
    bool FMultiTab = true;
    int FLastSection = -2;
};

class TkrWizard : public TkrModal
{
    Q_OBJECT

public:
    explicit TkrWizard(QWidget* Parent = nullptr);

    QStackedWidget* Pages() const { return FPages; }
    QWidget* WelcomePage() const { return FWelcomePage; }
    QPushButton* PreviousBtn() const { return FPreviousBtn; }
    QPushButton* NextBtn() const { return FNextBtn; }
    QLabel* SidePicture() const { return FSidePicture; }
    int AddPage(QWidget* Page);
    int PageIndex() const;

    void NextBtnClick();
    void PreviousBtnClick();
    // Previous enabled past page 0; Next reads "Finish" on the last page.
    virtual void UpdateButtons(int Page);

    // Alt+Enter is Next, Alt+Shift+Enter Cancel.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    // The page about to show (Forward: after Next); a descendant may skip
    // pages by changing Index.
    virtual void AdjustPageIndex(int& /*Index*/, bool /*Forward*/) {}
    // Next on the last page, before the window closes with OK.
    virtual void FinishWizard() {}
    // Shows the page and updates the buttons (no page skipping).
    void ShowPage(int Index);

private:

    QStackedWidget* FPages = nullptr;
    QWidget* FWelcomePage = nullptr;
    QPushButton* FPreviousBtn = nullptr;
    QPushButton* FNextBtn = nullptr;
    QLabel* FSidePicture = nullptr;
};

// The question before a deletion: the main line and a smaller second line,
// Yes and No; mrYes on Yes.
class TDeleteDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TDeleteDialog(QWidget* Parent = nullptr);

    QLabel* MajorMsgLabel() const { return FMajorMsgLabel; }
    QLabel* MinorMsgLabel() const { return FMinorMsgLabel; }
    QPushButton* YesBtn() const { return FYesBtn; }
    QPushButton* NoBtn() const { return FNoBtn; }

    // Shows the question modally: mrYes or mrNo.
    static int Ask(const QString& Major, const QString& Minor, QWidget* Parent = nullptr);

private:
    QLabel* FMajorMsgLabel = nullptr;
    QLabel* FMinorMsgLabel = nullptr;
    QPushButton* FYesBtn = nullptr;
    QPushButton* FNoBtn = nullptr;
};
