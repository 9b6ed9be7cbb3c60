// The "Report Settings" window: the disbursement report settings of the
// current bill. For each section (counsel, experts, other disbursements)
// whether it goes into the report and which of its columns are shown, and
// for counsel the two counsel options. Every click changes the report at
// once, each change one edit-history entry taken before it; there is no OK
// or Cancel. Ctrl with a click applies the value to the later sections as
// well, Shift to all three. Filling the controls changes nothing.
// Modeless, at most one; it follows the current file.
#pragma once

#include "windows/base/krmodeless.h"

#include "export/model/exporttypes.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QWidget;
class TCommandHub;
class TDisbFields;
class TReport;
class TkrCheckBox;
class TkrCheckListBox;

class TReportSettingsForm : public TkrModeless
{
    Q_OBJECT

public:
    // The column-list entries, in order: 20, the success-fee columns have
    // none.
    static constexpr int FieldEntryCount = 20;

    explicit TReportSettingsForm(QWidget* Parent = nullptr);
    ~TReportSettingsForm() override;

    // The current bill's report; null without one.
    static TReport* Report();
    // The column set of a section (0 counsel, 1 experts, 2 other
    // disbursements) of the current bill's report; null for none.
    static TDisbFields* SectionFields(int Section);

    // --- The window base
    void UpdateControls() override;

    // --- Handlers
    void SectionBoxClick();
    void FieldBoxClick();
    void FieldListBoxClickCheck();
    void ShowFGFBoxClick();
    void ShowCounselSFBoxClick();
    void PreviewBtnClick();

    // --- Controls, for tests and the keyboard
    QListWidget* SectionBox() const { return FSectionBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* StartPage() const { return FStartPage; }
    QWidget* FieldsPage() const { return FFieldsPage; }
    TkrCheckBox* FieldBox() const { return FFieldBox; }
    TkrCheckListBox* FieldListBox() const { return FFieldListBox; }
    QPushButton* PreviewBtn() const { return FPreviewBtn; }
    QWidget* CounselPanel() const { return FCounselPanel; }
    TkrCheckBox* ShowCounselSFBox() const { return FShowCounselSFBox; }
    TkrCheckBox* ShowFGFBox() const { return FShowFGFBox; }

protected:
    void FormShow() override;
    // Every change is journalled by its handler, once, before it is made:
    // the controls' own reports would add a second entry.
    void ControlChanged(TkrControlChangedEvent& Event) override;

private:
    // The selected section (0 to 2), or -1.
    int SelectedSection() const;
    // The sets a click changes: all three with Shift; else the selected
    // one and, with Ctrl, the sections after it.
    QList<TDisbFields*> TargetSets() const;
    // One edit-history entry for the change about to be made.
    void Journal(const QString& Field, bool OldValue, bool NewValue);
    void EnableFieldList();

    bool FUpdating = false;
    QListWidget* FSectionBox = nullptr;
    QSplitter* FSplitter1 = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FStartPage = nullptr;
    QWidget* FFieldsPage = nullptr;
    TkrCheckBox* FFieldBox = nullptr;
    TkrCheckListBox* FFieldListBox = nullptr;
    QPushButton* FPreviewBtn = nullptr;
    QWidget* FCounselPanel = nullptr;
    TkrCheckBox* FShowCounselSFBox = nullptr;
    TkrCheckBox* FShowFGFBox = nullptr;
};

namespace kr {
// The window's opener (one instance, made when none is open).
void RegisterReportSettingsWindow(TCommandHub& Hub, TReportSettingsForm*& Variable);
} // namespace kr
