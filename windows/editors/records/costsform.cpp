/*
 * Builds the costs-of-assessment window and moves values between its controls and the current
 * part's costs. UpdateControls carries them from the costs to the controls; the exit, change and
 * click handlers wired up in the constructor carry them back one at a time. Both directions share
 * FUpdating: it is raised while the program fills the controls, and the write handlers do nothing
 * while it is up, so a refill is not stored as if the user had typed it.
 */
#include "windows/editors/records/costsform.h"

#include "windows/editors/records/recordwindows.h"

#include "hub/commandhub.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/krdate.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "reference/codetables/laactivities.h"
#include "windows/base/kreditwindow.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

template <class T>
T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

TkrAdvEdit* LabelledEdit(QWidget* Parent, const char* Name, const QString& Label)
{
    auto* Box = Named(new TkrAdvEdit(Parent), Name);
    Box->SetLabelCaption(Label);
    return Box;
}

} // namespace

TCostsForm::TCostsForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Outer = new QVBoxLayout(ClientArea());
    // Panel2 holds the fee's controls in a form layout. ApplyVisibility finds that layout again
    // through the parent of the initials box, so that box must stay a direct child of Panel2.
    auto* Panel2 = Named(new QWidget(ClientArea()), "Panel2");
    auto* Form = new QFormLayout(Panel2);
    Outer->addWidget(Panel2);

    FCDFeeEnabledBox = Named(new TkrCheckBox(QStringLiteral("Costs Draftsman's fee as a percentage"), Panel2),
                             "CDFeeEnabledBox");
    Form->addRow(FCDFeeEnabledBox);
    FCDFeePercentageBox = LabelledEdit(Panel2, "CDFeePercentageBox", QStringLiteral("Percentage"));
    Form->addRow(QStringLiteral("Percentage"), FCDFeePercentageBox);
    FCDFEePartStartBox = Named(new TkrComboBox(Panel2), "CDFEePartStartBox");
    Form->addRow(QStringLiteral("Calculate fee on costs from"), FCDFEePartStartBox);
    FCDFeeIPBox = Named(new TkrCheckBox(QStringLiteral("Inter Partes"), Panel2), "CDFeeIPBox");
    FCDFEeCLSBox = Named(new TkrCheckBox(QStringLiteral("Legal Aid"), Panel2), "CDFEeCLSBox");
    Form->addRow(FCDFeeIPBox);
    Form->addRow(FCDFEeCLSBox);
    FCDFeeClaimAsBox = Named(new TkrRadioGroup(QStringLiteral("Claim as"), Panel2), "CDFeeClaimAsBox");
    // The order of these captions has to match TCDFeeType: CDFeeClaimAsBoxClick casts the index
    // straight to the type, and UpdateControls uses the type as the index.
    FCDFeeClaimAsBox->SetItems({QStringLiteral("Disbursement"), QStringLiteral("Lump Sum Profit Cost"),
                                QStringLiteral("Pseudo-Hourly Profit Cost")});
    Form->addRow(FCDFeeClaimAsBox);
    FCDFeeHourlyRateBox = LabelledEdit(Panel2, "CDFeeHourlyRateBox", QStringLiteral("Hourly Rate"));
    Form->addRow(QStringLiteral("Hourly Rate"), FCDFeeHourlyRateBox);
    FCDFeeInitialsBox = LabelledEdit(Panel2, "CDFeeInitialsBox", QStringLiteral("Initials"));
    Form->addRow(QStringLiteral("Initials"), FCDFeeInitialsBox);
    FInitialsRow = FCDFeeInitialsBox;
    FCDFeeDateBox = LabelledEdit(Panel2, "CDFeeDateBox", QStringLiteral("Date"));
    Form->addRow(QStringLiteral("Date"), FCDFeeDateBox);
    FCDFeeCodeBox = Named(new TkrAdvComboBox(Panel2), "CDFeeCodeBox");
    FCDFeeCodeBox->SetLabelCaption(QStringLiteral("LA Activity"));
    FCDFeeCodeBox->setEditable(true);
    Form->addRow(QStringLiteral("LA Activity"), FCDFeeCodeBox);
    FCodeRow = FCDFeeCodeBox;
    FCDFeeAdditionalInfobox = Named(new TkrCheckBox(QStringLiteral("Additional Info"), Panel2),
                                    "CDFeeAdditionalInfobox");
    Form->addRow(FCDFeeAdditionalInfobox);

    FAttendingAssessmentBox = Named(new TkrCheckBox(QStringLiteral("Make Provision For Attending Assessment"),
                                                    ClientArea()),
                                    "AttendingAssessmentBox");
    FSchCostsAtPrecRatesBox = Named(new TkrCheckBox(QStringLiteral("Claim Schedule costs at prescribed rates"),
                                                    ClientArea()),
                                    "SchCostsAtPrecRatesBox");
    FClaimCasePlanCostsAsSeparateStageBox =
        Named(new TkrCheckBox(QStringLiteral("Claim Case Plan Costs as a separate stage"), ClientArea()),
              "ClaimCasePlanCostsAsSeparateStageBox");
    Outer->addWidget(FAttendingAssessmentBox);
    Outer->addWidget(FSchCostsAtPrecRatesBox);
    Outer->addWidget(FClaimCasePlanCostsAsSeparateStageBox);
    for (auto [Btn, Label, Caption, BtnName, LabelName] :
         {std::tuple{&FAttsBtn, &FAttsLabel, "Attendances", "AttsBtn", "AttsLabel"},
          std::tuple{&FDisbsBtn, &FDisbsLabel, "Disbursements", "DisbsBtn", "DisbsLabel"}}) {
        auto* Row = new QHBoxLayout;
        *Btn = Named(new QPushButton(QString::fromLatin1(Caption), ClientArea()), BtnName);
        *Label = Named(new QLabel(ClientArea()), LabelName);
        Row->addWidget(*Btn);
        Row->addWidget(*Label, 1);
        Outer->addLayout(Row);
    }
    Outer->addStretch(1);

    FCDFeeEnabledBox->OnClick = [this] { CDFeeEnabledBoxClick(); };
    // Looked up at each exit, not captured once. The result is null, and the handlers below then
    // write nothing, when there are no current costs or while the program is filling the controls.
    const auto Fee = [this] { return CurrentCosts() && !FUpdating ? CurrentCosts()->CDFee() : nullptr; };
    kr::GuardAmountBox(FCDFeePercentageBox, [] { return CurrentCosts() ? CurrentCosts()->CDFee()->AmountStr() : QString(); });
    FCDFeePercentageBox->OnExit = [this, Fee] {
        if (TCDFee* F = Fee())
            F->SetAmountStr(FCDFeePercentageBox->text());
    };
    kr::GuardAmountBox(FCDFeeHourlyRateBox,
                       [] { return CurrentCosts() ? CurrentCosts()->CDFee()->HourlyRateStr() : QString(); });
    FCDFeeHourlyRateBox->OnExit = [this, Fee] {
        // The box is blank and disabled unless the fee is hourly. Without the test for being
        // enabled, leaving it in that state would write the blank over the stored rate.
        if (TCDFee* F = Fee(); F && FCDFeeHourlyRateBox->isEnabled())
            F->SetHourlyRateStr(FCDFeeHourlyRateBox->text());
    };
    FCDFeeInitialsBox->OnExit = [this, Fee] {
        if (TCDFee* F = Fee())
            F->SetInitials(FCDFeeInitialsBox->text());
    };
    FCDFeeDateBox->OnExit = [this, Fee] {
        TCDFee* F = Fee();
        // An unchanged date is not written again: the text is compared with the stored date's own
        // text before it is parsed.
        if (!F || FCDFeeDateBox->text() == F->Date()->DateStr())
            return;
        TkrDate Typed;
        Typed.SetDateStr(FCDFeeDateBox->text());
        F->SetDate(&Typed);
    };
    FCDFEePartStartBox->OnChange = [this] { CDFEePartStartBoxChange(); };
    FCDFEePartStartBox->OnExit = [this] { CDFEePartStartBoxChange(); };
    FCDFeeCodeBox->OnExit = [this, Fee] {
        if (TCDFee* F = Fee()) {
            // The text is read back from the fee after the write, so that the box shows the
            // activity as stored, and only then remembered.
            F->SetLAActivity(FCDFeeCodeBox->currentText());
            FCDFeeCodeBox->setCurrentText(F->LAActivity());
            FCDFeeCodeBox->RememberText();
        }
    };
    FCDFeeClaimAsBox->OnClick = [this] { CDFeeClaimAsBoxClick(); };
    // One handler serves all six flags; each closure holds its own box by value, and FlagClick
    // tells the flags apart by that pointer.
    for (TkrCheckBox* Box : {FCDFeeIPBox, FCDFEeCLSBox, FCDFeeAdditionalInfobox, FAttendingAssessmentBox,
                             FSchCostsAtPrecRatesBox, FClaimCasePlanCostsAsSeparateStageBox})
        Box->OnClick = [this, Box] { FlagClick(Box); };
    connect(FAttsBtn, &QPushButton::clicked, this, [] {
        if (TCommandHub* Hub = InstalledHub())
            Hub->ShowCostsAtts();
    });
    connect(FDisbsBtn, &QPushButton::clicked, this, [] {
        if (TCommandHub* Hub = InstalledHub())
            Hub->ShowCostsDisbs();
    });
    resize(460, 520);
}

TCosts* TCostsForm::CurrentCosts()
{
    TPart* Part = Current->Part();
    return Part ? Part->Costs() : nullptr;
}

void TCostsForm::FormShow()
{
    SetCommonName(QStringLiteral("Costs of Assessment Window"));
    TkrModeless::FormShow();
}

void TCostsForm::WindowUpdateEx()
{
    TkrModeless::WindowUpdateEx();
    UpdateControls();
}

// Which fee boxes are shown depends on CLS() and IP(), so a change of either needs
// ApplyVisibility, which UpdateControls runs.
void TCostsForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    UpdateControls();
}

// Runs from UpdateControls with FUpdating raised, which keeps the handlers from storing the blanks
// set here.
void TCostsForm::ClearFeeControls()
{
    FCDFeePercentageBox->SetTextRemembered(QString());
    {
        const QSignalBlocker Quiet(FCDFEePartStartBox);
        FCDFEePartStartBox->clear();
    }
    FCDFEePartStartBox->RememberText();
    FCDFeeHourlyRateBox->SetTextRemembered(QString());
    FCDFeeInitialsBox->SetTextRemembered(QString());
    FCDFeeDateBox->SetTextRemembered(QString());
    FCDFeeCodeBox->setCurrentText(QString());
    FCDFeeClaimAsBox->SetItemIndex(-1);
    for (TkrCheckBox* Box : {FCDFeeIPBox, FCDFEeCLSBox, FCDFeeAdditionalInfobox})
        Box->setChecked(false);
    for (QWidget* W : std::initializer_list<QWidget*>{FCDFeePercentageBox, FCDFEePartStartBox, FCDFeeIPBox,
                                                      FCDFEeCLSBox, FCDFeeClaimAsBox, FCDFeeHourlyRateBox,
                                                      FCDFeeInitialsBox, FCDFeeDateBox, FCDFeeCodeBox,
                                                      FCDFeeAdditionalInfobox})
        W->setEnabled(false);
}

// Refills the whole window from the current costs, or blanks it when there are none. A call that
// arrives during a refill returns at once, so the controls are filled once and the outer call
// alone lowers FUpdating at its end.
void TCostsForm::UpdateControls()
{
    if (FUpdating)
        return;
    TkrModeless::UpdateControls();
    FUpdating = true;
    TCosts* Costs = CurrentCosts();
    if (Costs) {
        TCDFee* Fee = Costs->CDFee();
        FCDFeeEnabledBox->setEnabled(true);
        FCDFeeEnabledBox->setChecked(Fee->Enabled());
        // The hourly rate box is left out of the list below, because it depends on the fee type
        // and is set on its own further down.
        if (Fee->Enabled()) {
            for (QWidget* W : std::initializer_list<QWidget*>{FCDFeePercentageBox, FCDFEePartStartBox, FCDFeeIPBox,
                                                              FCDFEeCLSBox, FCDFeeClaimAsBox, FCDFeeInitialsBox,
                                                              FCDFeeDateBox, FCDFeeCodeBox, FCDFeeAdditionalInfobox})
                W->setEnabled(true);
            FCDFeePercentageBox->SetTextRemembered(Fee->AmountStr());
            QStringList Names;
            Fee->GetPartNames(Names);
            {
                // Refilled by the program: no change to report.
                const QSignalBlocker Quiet(FCDFEePartStartBox);
                FCDFEePartStartBox->clear();
                FCDFEePartStartBox->addItems(Names);
                // Entry 0 stands for a start of -1, so the index is the start plus one: a start of
                // 2 selects entry 3. With three names the last index is 2, and the clamp brings
                // that 3 down to 2, so a start past the end of the list still selects an entry.
                FCDFEePartStartBox->setCurrentIndex(std::clamp(Fee->PartStart() + 1, 0, int(Names.size()) - 1));
            }
            FCDFEePartStartBox->RememberText();
            FCDFeeIPBox->setChecked(Fee->InterPartes());
            FCDFEeCLSBox->setChecked(Fee->CLS());
            FCDFeeClaimAsBox->SetItemIndex(Fee->FeeType());
            // The rate is shown blank for the other two types although the fee may still hold one;
            // nothing is written to the fee here.
            const bool Hourly = Fee->FeeType() == cfHourlyProfit;
            FCDFeeHourlyRateBox->setEnabled(Hourly);
            FCDFeeHourlyRateBox->SetTextRemembered(Hourly ? Fee->HourlyRateStr() : QString());
            FCDFeeInitialsBox->SetTextRemembered(Fee->Initials());
            FCDFeeDateBox->SetTextRemembered(Fee->Date()->DateStr());
            FCDFeeCodeBox->setCurrentText(Fee->LAActivity());
            FCDFeeAdditionalInfobox->setChecked(Fee->AdditionalInfo());
        } else {
            ClearFeeControls();
        }
        for (TkrCheckBox* Box : {FAttendingAssessmentBox, FSchCostsAtPrecRatesBox,
                                 FClaimCasePlanCostsAsSeparateStageBox})
            Box->setEnabled(true);
        FAttendingAssessmentBox->setChecked(Costs->AttendingAssessment());
        FSchCostsAtPrecRatesBox->setChecked(Costs->ScheduleCostsAtPrescribedRates());
        FClaimCasePlanCostsAsSeparateStageBox->setChecked(Costs->ClaimCasePlanCostsAsSeparateStage());
        FAttsLabel->setText(Costs->Attendances()->TotalRecordedStr(true));
        FDisbsLabel->setText(Costs->Disbursements()->TotalAmountStr(ctAll, vtPrincipal, false));
    } else {
        FCDFeeEnabledBox->setChecked(false);
        FCDFeeEnabledBox->setEnabled(false);
        ClearFeeControls();
        for (TkrCheckBox* Box : {FAttendingAssessmentBox, FSchCostsAtPrecRatesBox,
                                 FClaimCasePlanCostsAsSeparateStageBox})
            Box->setChecked(false);
        FAttsLabel->clear();
        FDisbsLabel->clear();
    }
    ApplyVisibility();
    // Has to follow the filling above, because it takes the activity to keep from the text in the
    // code box. It restores FUpdating to what it was, so the flag is still up when it returns.
    UpdateLAActivities();
    FUpdating = false;
}

// Some controls need both CLS() and IP(), others only CLS(). The labels are set with isVisibleTo
// and not isVisible, which would be false for every box while the window itself is hidden.
void TCostsForm::ApplyVisibility()
{
    const bool Both = CLS() && IP();
    for (QWidget* W : std::initializer_list<QWidget*>{FCDFeeIPBox, FCDFEeCLSBox, FSchCostsAtPrecRatesBox})
        W->setVisible(Both);
    for (QWidget* W : std::initializer_list<QWidget*>{FClaimCasePlanCostsAsSeparateStageBox, FCDFeeInitialsBox,
                                                      FCDFeeCodeBox, FCDFeeAdditionalInfobox})
        W->setVisible(CLS());
    // The labels of the form rows follow their boxes.
    if (auto* Form = qobject_cast<QFormLayout*>(FCDFeeInitialsBox->parentWidget()->layout()))
        for (QWidget* W : std::initializer_list<QWidget*>{FCDFeeInitialsBox, FCDFeeCodeBox})
            if (QWidget* Label = Form->labelForField(W))
                Label->setVisible(W->isVisibleTo(this));
}

// Refills the list without losing what the box shows. The text is taken first, since clearing an
// editable combo box empties it; afterwards it is selected if the new list has it and otherwise
// put back as free text, so switching the fee type does not drop an activity already entered.
void TCostsForm::UpdateLAActivities()
{
    const QString Text = FCDFeeCodeBox->currentText();
    // The earlier state is restored at the end, not simply false, as UpdateControls calls this
    // with the flag raised and CDFeeClaimAsBoxClick with it lowered.
    const bool WasUpdating = FUpdating;
    FUpdating = true;
    FCDFeeCodeBox->clear();
    QStringList Items;
    TCosts* Costs = CurrentCosts();
    const bool Disbursement = !Costs || Costs->CDFee()->FeeType() == cfDisbursement;
    if (Disbursement) {
        if (TCommandHub* Hub = InstalledHub())
            Items = Hub->GetDisbTypeTexts(-2, false);
    } else {
        GetLAActivityDescriptions(Items);
    }
    FCDFeeCodeBox->addItems(Items);
    const int Found = Items.indexOf(Text);
    if (Found >= 0)
        FCDFeeCodeBox->setCurrentIndex(Found);
    else
        FCDFeeCodeBox->setCurrentText(Text);
    FCDFeeCodeBox->RememberText();
    FUpdating = WasUpdating;
}

// Switching the fee on or off affects nearly every fee control, so the whole window is refilled.
// Switching off blanks the boxes on screen only, and switching on again shows what the fee then
// holds.
void TCostsForm::CDFeeEnabledBoxClick()
{
    TCosts* Costs = CurrentCosts();
    if (FUpdating || !Costs)
        return;
    Costs->CDFee()->SetEnabled(FCDFeeEnabledBox->isChecked());
    UpdateControls();
}

// The reverse of the offset in UpdateControls: entry 0 stores -1 and entry 3 stores 2. An index
// below zero means nothing is selected, and the stored start is kept.
void TCostsForm::CDFEePartStartBoxChange()
{
    TCosts* Costs = CurrentCosts();
    if (FUpdating || !Costs || FCDFEePartStartBox->currentIndex() < 0)
        return;
    Costs->CDFee()->SetPartStart(FCDFEePartStartBox->currentIndex() - 1);
}

void TCostsForm::CDFeeClaimAsBoxClick()
{
    TCosts* Costs = CurrentCosts();
    if (FUpdating || !Costs || FCDFeeClaimAsBox->ItemIndex() < 0)
        return;
    TCDFee* Fee = Costs->CDFee();
    Fee->SetFeeType(static_cast<TCDFeeType>(FCDFeeClaimAsBox->ItemIndex()));
    const bool Hourly = Fee->FeeType() == cfHourlyProfit;
    FUpdating = true;
    FCDFeeHourlyRateBox->setEnabled(Hourly);
    FCDFeeHourlyRateBox->SetTextRemembered(Hourly ? Fee->HourlyRateStr() : QString());
    FUpdating = false;
    // Called after the type is stored, because it picks the list by the fee's type.
    UpdateLAActivities();
}

// Three of the boxes belong to the fee and three to the costs themselves. A new flag box needs a
// branch here as well as a place in the constructor's list; a box without a branch is ignored.
void TCostsForm::FlagClick(TkrCheckBox* Box)
{
    TCosts* Costs = CurrentCosts();
    if (FUpdating || !Costs)
        return;
    const bool On = Box->isChecked();
    TCDFee* Fee = Costs->CDFee();
    if (Box == FCDFeeIPBox)
        Fee->SetInterPartes(On);
    else if (Box == FCDFEeCLSBox)
        Fee->SetCLS(On);
    else if (Box == FCDFeeAdditionalInfobox)
        Fee->SetAdditionalInfo(On);
    else if (Box == FAttendingAssessmentBox)
        Costs->SetAttendingAssessment(On);
    else if (Box == FSchCostsAtPrecRatesBox)
        Costs->SetScheduleCostsAtPrescribedRates(On);
    else if (Box == FClaimCasePlanCostsAsSeparateStageBox)
        Costs->SetClaimCasePlanCostsAsSeparateStage(On);
}

bool TCostsForm::FormShortCut(int& Key, int ShiftState)
{
    if (TkrModeless::FormShortCut(Key, ShiftState))
        return true;
    if (!TkrEditWindow::ValueKeyState(ShiftState))
        return false;
    // click() sends the key through the same handler as the mouse and does nothing on a disabled
    // button; the key counts as handled either way.
    if (Key == kr::vkA) {
        FAttsBtn->click();
        return true;
    }
    // Letter key codes run in alphabetical order, so D is three above A.
    if (Key == kr::vkA + ('D' - 'A')) {
        FDisbsBtn->click();
        return true;
    }
    return false;
}
