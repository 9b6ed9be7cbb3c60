/*
 * Edits one or several attendances at once. FormShow reads the value the items share for each
 * field, keeps it in a member and shows it; fields on which the items differ show a blank, a dash
 * or a grey box. ValidateEdits then settles names the bill does not know, and WriteChanges writes
 * a field to every item when its control no longer shows the kept value. The kept members are
 * therefore the baseline of the whole edit: one changed after loading would make an untouched
 * field look edited, or hide a real edit.
 */
#include "windows/editors/work/editattendance.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "reference/codetables/laactivities.h"
#include "reference/presets/presets.h"
#include "windows/base/formui.h"
#include "windows/editors/items/editorcontrols.h"
#include "windows/editors/items/recordedit.h"

#include <QtCore/QScopeGuard>

#include <optional>
#include <QtGui/QTextCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace {

QGroupBox* Panel(QWidget* Parent, const char* Name, const QString& Title)
{
    auto* P = new QGroupBox(Title, Parent);
    P->setObjectName(QLatin1String(Name));
    return P;
}

QLabel* Label(const QString& Text, QWidget* Parent) { return new QLabel(Text, Parent); }

} // namespace

// Builds the controls once and leaves them empty; FormShow fills them and decides which are
// visible. The description, recoverability, phase, task and activity controls come from the base
// window and are moved into this window's panels.
TEditAttendanceWindow::TEditAttendanceWindow(QWidget* Parent) : TWorkEditWindow(Parent)
{
    SetWindowType(wtEditAttendance);
    setMinimumWidth(560);
    QWidget* C = ClientArea();
    auto* Main = new QVBoxLayout(C);
    Main->setContentsMargins(0, 0, 0, 0);

    FGeneralPanel = new QWidget(C);
    FGeneralPanel->setObjectName(QStringLiteral("GeneralPanel"));
    auto* G = new QGridLayout(FGeneralPanel);
    FDateBox = kr::NamedLine(FGeneralPanel, "DateBox");
    G->addWidget(Label(QStringLiteral("Date"), FGeneralPanel), 0, 0);
    G->addWidget(FDateBox, 0, 1);
    FRatesClassLabel = Label(QStringLiteral("Rate Type"), FGeneralPanel);
    FRatesClassBox = kr::NamedCombo(FGeneralPanel, "RatesClassBox", false);
    G->addWidget(FRatesClassLabel, 0, 2);
    G->addWidget(FRatesClassBox, 0, 3);
    // The base window's controls take the panel as parent before its layout places them, because a
    // layout manages children of its own widget.
    FDescBox->setParent(FGeneralPanel);
    FImportDescBox->setParent(FGeneralPanel);
    FDescLabel->setParent(FGeneralPanel);
    FImportDescBtn->setParent(FGeneralPanel);
    auto* DescColumn = new QVBoxLayout;
    DescColumn->addWidget(FDescLabel);
    DescColumn->addWidget(FImportDescBtn);
    DescColumn->addStretch();
    G->addLayout(DescColumn, 1, 0);
    G->addWidget(FDescBox, 1, 1, 1, 3);
    FTimeBox = kr::NamedLine(FGeneralPanel, "TimeBox");
    G->addWidget(Label(QStringLiteral("Time"), FGeneralPanel), 2, 0);
    G->addWidget(FTimeBox, 2, 1);
    FLumpSumLabel = Label(QStringLiteral("Lump sum"), FGeneralPanel);
    FLumpSumBox = kr::NamedLine(FGeneralPanel, "LumpSumBox");
    G->addWidget(FLumpSumLabel, 2, 2);
    G->addWidget(FLumpSumBox, 2, 3);
    FFELabel = Label(QStringLiteral("Fee Earner"), FGeneralPanel);
    FFEBox = kr::NamedCombo(FGeneralPanel, "FEBox", true);
    G->addWidget(FFELabel, 3, 0);
    G->addWidget(FFEBox, 3, 1);
    FCounselBox = kr::NamedCombo(FGeneralPanel, "CounselBox", true);
    G->addWidget(Label(QStringLiteral("Counsel"), FGeneralPanel), 3, 2);
    G->addWidget(FCounselBox, 3, 3);
    FWorkIndexBox = new QSpinBox(FGeneralPanel);
    FWorkIndexBox->setObjectName(QStringLiteral("WorkIndexBox"));
    // -1 stands for no index. As the minimum it shows the special text, a single space, which
    // WriteChanges trims to the empty string of an item without one.
    FWorkIndexBox->setRange(-1, 999999);
    FWorkIndexBox->setSpecialValueText(QStringLiteral(" "));
    G->addWidget(Label(QStringLiteral("Index"), FGeneralPanel), 4, 0);
    G->addWidget(FWorkIndexBox, 4, 1);
    FEnhBtn = new TEnhBtn(FGeneralPanel);
    G->addWidget(FEnhBtn, 4, 2, 1, 2);
    FDisbsBtn = kr::NamedButton(FGeneralPanel, "DisbsBtn", QStringLiteral("Disbursements"));
    FAmountLabel = new QLabel(FGeneralPanel);
    FAmountLabel->setObjectName(QStringLiteral("AmountLabel"));
    FVATLabel = new QLabel(FGeneralPanel);
    FVATLabel->setObjectName(QStringLiteral("VATLabel"));
    auto* Disbs = new QHBoxLayout;
    Disbs->addWidget(FDisbsBtn);
    Disbs->addWidget(FAmountLabel);
    Disbs->addWidget(FVATLabel);
    Disbs->addStretch();
    G->addLayout(Disbs, 5, 0, 1, 4);
    auto* Checks = new QGridLayout;
    FEstimatedBox = kr::NamedMixedCheck(FGeneralPanel, "EstimatedBox", QStringLiteral("Estimated"));
    FDrawAttentionBox = kr::NamedMixedCheck(FGeneralPanel, "DrawAttentionBox", QStringLiteral("Draw Attention To..."));
    FPrintOutBox = kr::NamedMixedCheck(FGeneralPanel, "PrintOutBox", QStringLiteral("Print Out"));
    FAdditionalInfoBox = kr::NamedMixedCheck(FGeneralPanel, "AdditionalInfoBox", QStringLiteral("Additional Information"));
    FExcludedbox = kr::NamedMixedCheck(FGeneralPanel, "Excludedbox", QStringLiteral("Excluded"));
    FNegativeBox = kr::NamedMixedCheck(FGeneralPanel, "NegativeBox", QStringLiteral("Time is Negative"));
    QCheckBox* CheckOrder[] = {FEstimatedBox, FDrawAttentionBox, FPrintOutBox, FAdditionalInfoBox, FExcludedbox, FNegativeBox};
    // Fills two rows of three: index 4, Excluded, goes to row 1, column 1.
    for (int I = 0; I < 6; ++I)
        Checks->addWidget(CheckOrder[I], I / 3, I % 3);
    G->addLayout(Checks, 6, 0, 1, 4);
    Main->addWidget(FGeneralPanel);

    FLAPanel = Panel(C, "LAPanel", QStringLiteral("Legal Aid"));
    auto* LA = new QFormLayout(FLAPanel);
    FCodeBox = kr::NamedCombo(FLAPanel, "CodeBox", true);
    LA->addRow(QStringLiteral("LA Activity"), FCodeBox);
    FClaim1ColumnBox = kr::NamedCombo(FLAPanel, "Claim1ColumnBox", false);
    LA->addRow(QStringLiteral("CLAIM1 Column"), FClaim1ColumnBox);

    FIPPanel = Panel(C, "IPPanel", QStringLiteral("Inter Partes"));
    auto* IP = new QGridLayout(FIPPanel);
    FRecoverabilityBox->setParent(FIPPanel);
    IP->addWidget(FRecoverabilityBox, 0, 0, 1, 4);
    for (QWidget* W : std::initializer_list<QWidget*>{FPhaseLabel, FPhaseBox, FTaskLabel, FTaskBox, FActivityLabel,
                                                      FActivityBox, FImpliedPhase})
        W->setParent(FIPPanel);
    IP->addWidget(FPhaseLabel, 1, 0);
    IP->addWidget(FPhaseBox, 1, 1);
    IP->addWidget(FImpliedPhase, 1, 2, 1, 2);
    IP->addWidget(FTaskLabel, 2, 0);
    IP->addWidget(FTaskBox, 2, 1, 1, 3);
    IP->addWidget(FActivityLabel, 3, 0);
    IP->addWidget(FActivityBox, 3, 1, 1, 3);
    FN260SectionBox = kr::NamedCombo(FIPPanel, "N260SectionBox", false);
    FN260PartyBox = kr::NamedCombo(FIPPanel, "N260PartyBox", false);
    IP->addWidget(Label(QStringLiteral("N260 Section"), FIPPanel), 4, 0);
    IP->addWidget(FN260SectionBox, 4, 1);
    IP->addWidget(Label(QStringLiteral("N260 Party"), FIPPanel), 4, 2);
    IP->addWidget(FN260PartyBox, 4, 3);
    FEntryNoLabel = Label(QStringLiteral("Entry No."), FIPPanel);
    FEntryNoBox = kr::NamedLine(FIPPanel, "EntryNoBox");
    FDocRefLabel = Label(QStringLiteral("Doc Ref"), FIPPanel);
    FDocRefBox = kr::NamedLine(FIPPanel, "DocRefBox");
    IP->addWidget(FEntryNoLabel, 5, 0);
    IP->addWidget(FEntryNoBox, 5, 1);
    IP->addWidget(FDocRefLabel, 5, 2);
    IP->addWidget(FDocRefBox, 5, 3);
    // The Inter Partes panel goes above Legal Aid although it is built after it; the order of
    // these calls sets the order on screen.
    Main->addWidget(FIPPanel);
    Main->addWidget(FLAPanel);

    FImportPanel = Panel(C, "ImportPanel", QStringLiteral("Import"));
    auto* Imp = new QGridLayout(FImportPanel);
    FCMSActivityBox = kr::NamedLine(FImportPanel, "CMSActivityBox");
    Imp->addWidget(Label(QStringLiteral("CMS Activity"), FImportPanel), 0, 0);
    Imp->addWidget(FCMSActivityBox, 0, 1, 1, 3);
    FCMSCategoryLabel = Label(QStringLiteral("CMS Category"), FImportPanel);
    FCMSCategoryBox = kr::NamedLine(FImportPanel, "CMSCategoryBox");
    FCMSHourlyRateLabel = Label(QStringLiteral("CMS Hourly Rate"), FImportPanel);
    FCMSHourlyRateBox = kr::NamedLine(FImportPanel, "CMSHourlyRateBox");
    Imp->addWidget(FCMSCategoryLabel, 1, 0);
    Imp->addWidget(FCMSCategoryBox, 1, 1);
    Imp->addWidget(FCMSHourlyRateLabel, 1, 2);
    Imp->addWidget(FCMSHourlyRateBox, 1, 3);
    Main->addWidget(FImportPanel);
    Main->addStretch();

    connect(FDisbsBtn, &QPushButton::clicked, this, [this] { DisbsBtnClick(); });
    // The signal also comes when the code sets the value, which is why the handler looks at
    // FUpdating.
    connect(FWorkIndexBox, &QSpinBox::valueChanged, this, [this] { WorkIndexBoxDownClick(); });
}

QList<TAttendance*> TEditAttendanceWindow::Attendances() const { return kr::ItemsOf<TAttendance>(ObList()); }

QStringList TEditAttendanceWindow::CompletionTexts() const
{
    QStringList Texts;
    // Without a store of presets the list is simply empty.
    if (TkrPresets* Store = Karvell->Presets())
        for (const auto& Preset : Store->Attendances())
            Texts << Preset.Description();
    return Texts;
}

// Tells whether the typed time can be read under the rate type now chosen, which may not be saved
// yet. A blank text passes, as it stands for no time or for items that differ.
bool TEditAttendanceWindow::TimeTextReads(const QString& Text) const
{
    if (Text.trimmed().isEmpty())
        return true;
    const QList<TAttendance*> A = Attendances();
    // Starts from the first item's class, or preparation when there are no items, and this stands
    // unless the user has picked another.
    TRateClass RC = A.isEmpty() ? rcPreparation : A.first()->RateClass();
    const QString Chosen = kr::ShownListText(FRatesClassBox);
    // The shown long name is turned back into its class by comparing it with each name up to
    // rcEmail. A text that matches none leaves the class as it was.
    if (Chosen != FRatesClass)
        for (int I = 0; I <= rcEmail; ++I)
            if (Chosen.compare(kr::RateClassLongName(TRateClass(I)), Qt::CaseInsensitive) == 0)
                RC = TRateClass(I);
    // Needed by the call, but the parsed amount is dropped; success or failure is the answer.
    int32_t Value = 0;
    return TKRTimedAttendance::TryReadTimeStr(Text, RC, false, Value);
}

// The order matters: the shared values are read first, then the controls are filled, then the
// layout is chosen, and the height is fitted last to what is left visible.
void TEditAttendanceWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Attendance Window"));
    TWorkEditWindow::FormShow();
    const QList<TAttendance*> A = Attendances();
    if (A.isEmpty())
        return;
    FSuggesting = false;
    // Held while the controls are filled, so that setting the index box to -1 is not turned into 0
    // by WorkIndexBoxDownClick.
    FUpdating = true;
    TBill* Bill = Current->Bill();
    if (!Bill) {
        // Cleared on this way out too, or the handler would stay switched off when the window is
        // shown again.
        FUpdating = false;
        reject();
        return;
    }
    const bool Budgeting = Karvell->BudgetEdition();
    const bool BudgetPhases = BudgetPhaseMode();
    FImpliedPhase->setStyleSheet(QStringLiteral("color: blue"));
    FNegativeBox->setVisible(Budgeting);

    // The values the items share; "" (or "-", or grey) where they differ.
    FDate = kr::Common(A, [](TAttendance* X) { return X->Date(); }, QString());
    FDesc = kr::Common(A, [](TAttendance* X) { return X->Description(); }, QString());
    // Taken from the first item even when several are open, and WriteChanges has no line for it.
    FImportDesc = A.first()->OriginalImportDescription();
    FRatesClass = kr::Common(A, [](TAttendance* X) { return X->RateClassName(); }, QString());
    FTime = kr::Common(A, [](TAttendance* X) { return X->TimeStr(); }, QString());
    FFe = kr::Common(A, [](TAttendance* X) { return X->FeeEarnerName(); }, QString());
    FCounsel = kr::Common(A, [](TAttendance* X) { return X->CounselName(); }, QString());
    FLumpSum = kr::Common(A, [](TAttendance* X) { return X->LumpSumStr(); }, QString());
    FLAActivity = kr::Common(A, [](TAttendance* X) { return X->LAActivity(); }, QString());
    FClaim1Column = kr::Common(A, [](TAttendance* X) { return X->Claim1ColumnStr(); }, QString());
    FWorkIndex = kr::Common(A, [](TAttendance* X) { return X->WorkIndexStr(); }, QString());
    // -2 marks items that differ, so the control can be left showing no choice of its own.
    const int Recoverability = kr::Common(A, [](TAttendance* X) { return X->Recoverability(); }, -2);
    FPhase = kr::Common(A, [](TAttendance* X) { return PhaseText(X); }, QString());
    // In budget phase mode task and activity are neither loaded nor shown, so their kept values
    // stay blank.
    FTask = BudgetPhases ? QString() : kr::Common(A, [](TAttendance* X) { return X->TaskDesc(); }, QString());
    FActivity = BudgetPhases ? QString() : kr::Common(A, [](TAttendance* X) { return X->ActivityDesc(); }, QString());
    FN260Section = kr::Common(A, [](TAttendance* X) { return X->N260SectionStr(); }, QString());
    FN260Party = kr::Common(A, [](TAttendance* X) { return X->N260PartySectionStr(); }, QString());
    // The CMS fields use a dash for items that differ, which leaves blank free as a value. With
    // "Drafting" and "Call" the box shows "-", and clearing it writes a blank to both items; in a
    // field that starts out blank that would count as no change.
    FCMSActivity = kr::Common(A, [](TAttendance* X) { return X->CMSActivity(); }, QStringLiteral("-"));
    FCMSCategory = kr::Common(A, [](TAttendance* X) { return X->CMSCategory(); }, QStringLiteral("-"));
    FCMSHourlyRate = kr::Common(A, [](TAttendance* X) { return X->CMSHourlyRate(); }, QStringLiteral("-"));
    FEstimated = kr::CommonCheck(A, [](TAttendance* X) { return X->Estimated(); });
    FDrawAttention = kr::CommonCheck(A, [](TAttendance* X) { return X->DrawAttention(); });
    FPrintOut = kr::CommonCheck(A, [](TAttendance* X) { return X->PrintOut(); });
    FAdditionalInfo = kr::CommonCheck(A, [](TAttendance* X) { return X->AdditionalInfo(); });
    FExcluded = kr::CommonCheck(A, [](TAttendance* X) { return X->Excluded(); });
    FNegativeTime = kr::CommonCheck(A, [](TAttendance* X) { return X->NegativeTime(); });
    FEntryNo = Budgeting ? QString() : kr::Common(A, [](TAttendance* X) { return X->EntryNoStr(); }, QString());
    FDocRef = kr::Common(A, [](TAttendance* X) { return X->DocRef(); }, QString());
    FEnh = TEnhBtn::CommonEnhancementText(ObList());
    // Differing enhancements come back as a marker text, which is cleared so that the button does
    // not show it as an enhancement.
    if (FEnh == kr::VariousText)
        FEnh.clear();

    FDateBox->setText(FDate);
    SetDescText(FDesc);
    FImportDescBox->setPlainText(FImportDesc);
    FImportDescBtn->setChecked(false);
    UpdateDescriptionView();
    // The check runs against the window as it is at that moment, so a rate type changed after
    // loading counts when the time is read.
    SetTimeBox(FTimeBox, FTime, [this](const QString& Text) { return TimeTextReads(Text); });
    ShowKeptRecoverability(Recoverability);

    TCommandHub* Hub = InstalledHub();
    QStringList List;
    if (Hub)
        Hub->GetFeeEarnerNames(List, true);
    kr::FillShownList(FFEBox, List, FFe);
    // Emptied each time because the next call is skipped without a hub, and the fee earners would
    // then be offered as counsel.
    List.clear();
    if (Hub)
        Hub->GetCounselNames(List, true);
    kr::FillShownList(FCounselBox, List, FCounsel);
    List.clear();
    GetLAActivityDescriptions(List);
    kr::FillShownList(FCodeBox, List, FLAActivity);
    GetLAActivityGroups(List);
    kr::FillShownList(FClaim1ColumnBox, List, FClaim1Column);
    FEnhBtn->SetText(FEnh);
    kr::SetCheckShown(FEstimatedBox, FEstimated);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    kr::SetCheckShown(FPrintOutBox, FPrintOut);
    kr::SetCheckShown(FAdditionalInfoBox, FAdditionalInfo);
    kr::SetCheckShown(FExcludedbox, FExcluded);
    SetAmountBox(FLumpSumBox, FLumpSum);

    // Routine items have no rate type or lump sum of their own.
    const bool Routine = TCommandHub::IsRoutineType(ListDataType());
    // Needed for routine items and when there is no hub: nothing fills the list then, and the
    // CLAIM1 columns would appear as rate types.
    List.clear();
    if (Routine)
        FCanEnableDisbs = false;
    else if (Hub)
        Hub->GetRatesClassNames(List);
    kr::FillShownList(FRatesClassBox, List, FRatesClass);
    FRatesClassBox->setEnabled(!Routine);
    FLumpSumBox->setEnabled(!Routine);
    FRatesClassBox->setVisible(!Budgeting);
    FRatesClassLabel->setVisible(!Budgeting);

    // A blank kept index becomes -1 and shows as empty, while "12" shows as 12.
    FWorkIndexBox->setValue(FWorkIndex.isEmpty() ? -1 : FWorkIndex.toInt());
    kr::FillPhaseBox(FPhaseBox, FPhase);
    FTaskBox->setVisible(!BudgetPhases);
    FTaskLabel->setVisible(!BudgetPhases);
    FActivityBox->setVisible(!BudgetPhases);
    FActivityLabel->setVisible(!BudgetPhases);
    if (!BudgetPhases) {
        // The tasks depend on the phase, so the phase box has to be filled before its ID is asked
        // for here.
        kr::FillTaskBox(FTaskBox, kr::PhaseBoxID(FPhaseBox), FTask);
        UpdateImpliedPhase();
        List.clear();
        if (Hub)
            Hub->GetActivities(List);
        kr::FillShownList(FActivityBox, List, FActivity);
    }

    FCMSActivityBox->setText(FCMSActivity);
    kr::SetCheckShown(FNegativeBox, FNegativeTime);
    FCMSCategoryBox->setText(FCMSCategory);
    FCMSHourlyRateBox->setText(FCMSHourlyRate);
    if (!Budgeting)
        FEntryNoBox->setText(FEntryNo);
    FDocRefBox->setText(FDocRef);
    kr::FillShownList(FN260SectionBox, WorkUI->GetAttsN260Sections(), FN260Section);
    kr::FillShownList(FN260PartyBox, WorkUI->GetPartyN260Sections(), FN260Party);
    FUpdating = false;
    // Has to follow the routine check above, which may have cleared FCanEnableDisbs.
    UpdateDisbursementLabels();
    FDateBox->setFocus(Qt::OtherFocusReason);

    // The layout by the kinds of work the window shows.
    FCMSCategoryBox->hide();
    FCMSCategoryLabel->hide();
    FCMSHourlyRateBox->hide();
    FCMSHourlyRateLabel->hide();
    FDocRefBox->hide();
    FDocRefLabel->hide();
    FLAPanel->setVisible(CLS());
    FAdditionalInfoBox->setVisible(CLS());
    FFELabel->setText(QStringLiteral("Fee Earner"));
    // The panel has three forms: the full one, which the budget edition alters, a short one with
    // activity and document reference but no phase, task or recoverability, and none at all.
    if (IP()) {
        FIPPanel->show();
        FTaskBox->setVisible(!BudgetPhases);
        FTaskLabel->setVisible(!BudgetPhases);
        FActivityBox->setVisible(!BudgetPhases);
        FActivityLabel->setVisible(!BudgetPhases);
        FPhaseBox->show();
        FPhaseLabel->show();
        if (Budgeting) {
            FRecoverabilityBox->hide();
            FEntryNoBox->hide();
            FEntryNoLabel->hide();
            FFELabel->setText(QStringLiteral("Grade"));
            // Showing the category and the hourly rate also makes them editable: WriteChanges
            // passes over both while the category box is hidden.
            FCMSCategoryBox->show();
            FCMSCategoryLabel->show();
            FCMSHourlyRateBox->show();
            FCMSHourlyRateLabel->show();
        } else {
            FRecoverabilityBox->show();
            FEntryNoBox->show();
            FEntryNoLabel->show();
            FDocRefBox->show();
            FDocRefLabel->show();
        }
    } else if (COP()) {
        FIPPanel->show();
        FPhaseBox->hide();
        FPhaseLabel->hide();
        FTaskBox->hide();
        FTaskLabel->hide();
        FActivityBox->show();
        FActivityLabel->show();
        FRecoverabilityBox->hide();
        FEntryNoBox->hide();
        FEntryNoLabel->hide();
        FDocRefBox->show();
        FDocRefLabel->show();
    } else {
        FIPPanel->hide();
    }
    // Measured after the panels have been shown or hidden, since the height depends on which
    // remain.
    kr::FitHeightToContents(this);
    GrowToFitControl(FImportPanel, true);
}

// Totals are shown for a single item. With several, or with none, the labels read "various" in
// silver and the button is off, so disbursements are opened for one attendance at a time.
void TEditAttendanceWindow::UpdateDisbursementLabels()
{
    const QList<TAttendance*> A = Attendances();
    if (A.size() == 1) {
        FDisbsBtn->setEnabled(FCanEnableDisbs);
        TAttendance* X = A.first();
        // An attendance without a disbursement list counts as zero, and its Disbursements() is not
        // called.
        const Currency Amount = X->HasDisbursementList() ? X->Disbursements()->TotalAmount(ctAll, vtIgnore, false) : Currency();
        const Currency Vat = X->HasDisbursementList() ? X->Disbursements()->TotalVat(ctAll, false) : Currency();
        FAmountLabel->setText(QStringLiteral("Amount: ") + MoneyToCurrencyStr(Amount));
        FVATLabel->setText(QStringLiteral("VAT: ") + MoneyToCurrencyStr(Vat));
        FAmountLabel->setStyleSheet(QStringLiteral("color: black"));
        FVATLabel->setStyleSheet(QStringLiteral("color: black"));
    } else {
        FDisbsBtn->setEnabled(false);
        FAmountLabel->setText(QStringLiteral("Amount: various"));
        FVATLabel->setText(QStringLiteral("VAT: various"));
        FAmountLabel->setStyleSheet(QStringLiteral("color: silver"));
        FVATLabel->setStyleSheet(QStringLiteral("color: silver"));
    }
}

void TEditAttendanceWindow::DisbsBtnClick()
{
    // The shortcut calls this method directly, so the state of the button has to be checked here
    // and not left to the click.
    if (!FDisbsBtn->isEnabled())
        return;
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowEmbeddedDisbsModal(ObList());
    // The disbursements may have changed by the time the call returns, so the totals are read
    // again.
    UpdateDisbursementLabels();
}

// Lets the blank state come from loading alone. Stepping down from 0 gives -1 and this puts 0
// back; that change raises the signal once more, but 0 fails the test and it ends there.
void TEditAttendanceWindow::WorkIndexBoxDownClick()
{
    if (!FUpdating && FWorkIndexBox->value() < 0)
        FWorkIndexBox->setValue(0);
}

// Returns true when the key has been dealt with. Keys not taken here go to the base window.
bool TEditAttendanceWindow::FormShortCut(int& Key, int ShiftState)
{
    const bool One = ObList().size() == 1;
    const bool AnyShift = ShiftState & (kr::ssShift | kr::ssRightShift);
    // Shift+Return works with a single item open, as the previous item's date and a tag in the
    // text belong to one attendance.
    if (Key == kr::vkReturn && AnyShift && !(ShiftState & (kr::ssCtrl | kr::ssRightCtrl | kr::ssAlt)) && One) {
        QWidget* Focus = focusWidget();
        if (Focus == FDateBox) {
            const QList<TAttendance*> A = Attendances();
            const QString Previous = A.isEmpty() ? QString() : A.first()->PreviousItemDate();
            // With no earlier date the box keeps its text, but the key still counts as handled and
            // does not reach the base window.
            if (!Previous.isEmpty())
                FDateBox->setText(Previous);
            return true;
        }
        if (Focus == FDescBox) {
            if (TCommandHub* Hub = InstalledHub())
                FDescBox->textCursor().insertText(Hub->GetDocTag());
            return true;
        }
    }
    // Right Shift alone (told apart only with the extended shortcuts).
    if ((ShiftState & kr::ssRightShift) && !(ShiftState & (kr::ssRightCtrl | kr::ssCtrl | kr::ssAlt | kr::ssShift))) {
        if (Key == 'D') {
            DisbsBtnClick();
            return true;
        }
        if (Key == 'H') {
            // Goes through the button's own click, so a disabled button ignores the key.
            FEnhBtn->eBtn()->click();
            return true;
        }
        if (Key == 'X') {
            // The activity is read before the expansion and put back after it, so one already
            // chosen survives should the expansion change it. An empty one is not restored, and
            // with several items nothing is.
            const QString Activity = FCodeBox->currentText();
            ExpandAbbreviationsKey({FDescBox}, QStringLiteral("attendances"));
            if (One && !Activity.isEmpty())
                FCodeBox->setCurrentText(Activity);
            return true;
        }
    }
    return TWorkEditWindow::FormShortCut(Key, ShiftState);
}

// Settles new names and records refusals in FSkipFE and FSkipCounsel, which WriteChanges reads, so
// it has to run first. It returns true in every case: a refused name drops that one field and does
// not hold back the rest of the edit.
bool TEditAttendanceWindow::ValidateEdits()
{
    // A typed name of a fee earner or counsel the bill lacks is asked for and
    // made before the edit is recorded, so that undoing the edit never takes
    // half of it; No leaves the field as each item has it.
    FSkipFE = false;
    // Both flags are cleared on each run, so a refusal from an earlier attempt does not suppress a
    // name accepted now.
    FSkipCounsel = false;
    TBill* Bill = Current->Bill();
    if (!Bill)
        return true;
    const QString FE = kr::ShownListText(FFEBox).trimmed();
    // Asks just for a name that was changed, is not blank or "Unassigned" and is not found in the
    // bill. A name loaded from the items and left alone raises no question.
    if (kr::ShowsOtherThan(FFEBox, FFe) && !FE.isEmpty() && FE != QLatin1String("Unassigned")
        && static_cast<TAttendanceBill*>(Bill)->FindWAIndex(FE) < 0) {
        if (Prompt().Ask(QStringLiteral("Do you want to create the fee earner \"") + FE + QStringLiteral("\"?"),
                         TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
            == TPromptAnswer::Yes) {
            // The undo entry is made before the bill changes, and apart from the one for the edit
            // itself, so the new fee earner has its own step in the history.
            AttsUI->CreateUserEdit(TAttsUndoType::AutoCreateFE, FE);
            if (static_cast<TAttendanceBill*>(Bill)->AddFeeEarnerNamed(FE))
                AttsUI->PostRefresh(TAttsWindow::FeeEarners);
        } else {
            FSkipFE = true;
        }
    }
    const QString Counsel = kr::ShownListText(FCounselBox).trimmed();
    // The same rules as for the fee earner, with an answer of its own: one name can be accepted
    // and the other refused.
    if (kr::ShowsOtherThan(FCounselBox, FCounsel) && !Counsel.isEmpty() && Counsel != QLatin1String("Unassigned")
        && static_cast<TDisbursementBill*>(Bill)->FindCAIndex(Counsel) < 0) {
        if (Prompt().Ask(QStringLiteral("Do you want to create the Counsel \"") + Counsel + QStringLiteral("\"?"),
                         TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
            == TPromptAnswer::Yes) {
            AttsUI->CreateUserEdit(TAttsUndoType::AutoCreateCounsel, Counsel);
            if (static_cast<TDisbursementBill*>(Bill)->AddCounselNamed(Counsel))
                AttsUI->PostRefresh(TAttsWindow::Counsel);
        } else {
            FSkipCounsel = true;
        }
    }
    return true;
}

// Compares each control with the value kept at loading, not with the item in hand. If two items
// have different dates the box starts blank: left alone, both keep theirs; with a date typed in,
// both get it.
void TEditAttendanceWindow::WriteChanges()
{
    const QList<TAttendance*> A = Attendances();
    const bool Budgeting = Karvell->BudgetEdition();
    const bool Multi = A.size() > 1;
    // Marks the calls below as parts of one change to several items. The scope guard sets the mode
    // back to normal on every way out, an exception included, so that later single edits are not
    // taken for part of a group.
    if (Multi)
        AttsUI->SetFECounselMultiFlag(mewMulti);
    const auto Normal = qScopeGuard([] { AttsUI->SetFECounselMultiFlag(mewNormal); });
    // Optional, so that the guard exists for several items alone; once made, it lasts until the
    // method returns.
    std::optional<kr::TMultiplePTASetGuard> PTA;
    if (Multi)
        PTA.emplace();
    // Read once before the loop, so every item is given the same text.
    const QString Desc = DescText();
    for (TAttendance* X : A) {
        if (kr::ShowsOtherThan(FDateBox, FDate))
            X->SetDate(FDateBox->text());
        if (Desc != FDesc)
            X->SetDescription(Desc);
        // The rate type goes in before the time, because TimeTextReads accepted the time under the
        // newly chosen type.
        if (kr::ShowsOtherThan(FRatesClassBox, FRatesClass))
            X->SetRateClassName(kr::ShownListText(FRatesClassBox));
        if (kr::ShowsOtherThan(FTimeBox, FTime))
            X->SetTimeStr(FTimeBox->text());
        // A refused new name leaves each item with the fee earner it had, even though the box
        // still shows the typed text.
        if (!FSkipFE && kr::ShowsOtherThan(FFEBox, FFe))
            X->SetFeeEarnerName(kr::ShownListText(FFEBox));
        if (!FSkipCounsel && kr::ShowsOtherThan(FCounselBox, FCounsel))
            X->SetCounselName(kr::ShownListText(FCounselBox));
        if (kr::ShowsOtherThan(FLumpSumBox, FLumpSum))
            X->SetLumpSumStr(FLumpSumBox->text());
        if (kr::ShowsOtherThan(FCodeBox, FLAActivity))
            X->SetLAActivity(kr::ShownListText(FCodeBox));
        if (kr::ShowsOtherThan(FClaim1ColumnBox, FClaim1Column))
            X->SetClaim1ColumnStr(kr::ShownListText(FClaim1ColumnBox));
        // The box shows a space for -1, which trims to "" and equals the kept value of items that
        // had no index or differed, so an untouched box writes nothing.
        if (FWorkIndexBox->text().trimmed() != FWorkIndex)
            X->SetWorkIndexStr(FWorkIndexBox->text());
        WriteRecoverability(X);
        WritePhaseTaskActivity(X);
        if (kr::ShowsOtherThan(FN260SectionBox, FN260Section))
            X->SetN260SectionStr(kr::ShownListText(FN260SectionBox));
        if (kr::ShowsOtherThan(FN260PartyBox, FN260Party))
            X->SetN260PartySectionStr(kr::ShownListText(FN260PartyBox));
        if (kr::ShowsOtherThan(FCMSActivityBox, FCMSActivity))
            X->SetCMSActivity(FCMSActivityBox->text());
        // isVisibleTo asks whether the box would show if the window did, so the answer holds even
        // when the window itself is hidden. One test serves both fields, as FormShow shows and
        // hides them together.
        if (FCMSCategoryBox->isVisibleTo(this)) {
            if (kr::ShowsOtherThan(FCMSCategoryBox, FCMSCategory))
                X->SetCMSCategory(FCMSCategoryBox->text());
            if (kr::ShowsOtherThan(FCMSHourlyRateBox, FCMSHourlyRate))
                X->SetCMSHourlyRate(FCMSHourlyRateBox->text());
        }
        if (kr::ShowsOtherThan(FEstimatedBox, FEstimated))
            X->SetEstimated(FEstimatedBox->isChecked());
        if (kr::ShowsOtherThan(FDrawAttentionBox, FDrawAttention))
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
        if (kr::ShowsOtherThan(FPrintOutBox, FPrintOut))
            X->SetPrintOut(FPrintOutBox->isChecked());
        if (kr::ShowsOtherThan(FAdditionalInfoBox, FAdditionalInfo))
            X->SetAdditionalInfo(FAdditionalInfoBox->isChecked());
        if (kr::ShowsOtherThan(FExcludedbox, FExcluded))
            X->SetExcluded(FExcludedbox->isChecked());
        // A grey box is passed over explicitly, because isChecked() is false for it and would
        // clear the flag on every item. The box is also hidden outside the budget edition, and
        // then is not written.
        if (FNegativeBox->isVisibleTo(this) && FNegativeBox->checkState() != Qt::PartiallyChecked
            && kr::ShowsOtherThan(FNegativeBox, FNegativeTime))
            X->SetNegativeTime(FNegativeBox->isChecked());
        // In the budget edition the entry number is neither loaded nor shown, so whatever the box
        // holds is not compared.
        if (!Budgeting && kr::ShowsOtherThan(FEntryNoBox, FEntryNo))
            X->SetEntryNoStr(FEntryNoBox->text());
        if (kr::ShowsOtherThan(FDocRefBox, FDocRef))
            X->SetDocRef(FDocRefBox->text());
    }
}
