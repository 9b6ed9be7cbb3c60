/*
 * Lets the user edit the fixed advocacy fees of one or more procedural steps in a single window,
 * and asks for a part's aspect where it has none. Opening the window merges the values of the
 * selected steps into member fields, where a difference becomes a blank, a grey tick or -1, and
 * fills the controls from them. Changes then run through a chain of recalculations: time to units,
 * units to rate, rate to claim, claim to bolt-ons and total. Whether a control is enabled is
 * itself input to these sums, so the enabling runs before them. On OK the controls are compared
 * with the merged fields, and what differs is written to each step.
 */
#include "windows/case/fasform.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/calc/feetables.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/timeentry.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/natureofproceedings.h"
#include "hub/commandhub.h"
#include "hub/picklists.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// 22 April 2014: steps on or after it are paid by judge level.
constexpr int CutOffDay = 41751;

// A range test on the enumerators, so whatever value lies between Care2010 and DomesticAbuse2010
// counts as a FAS nature. A new nature placed between them would switch the whole window on for
// it.
bool IsFASNature(uint8_t Nature)
{
    return Nature >= uint8_t(kr::FASNature::Care2010) && Nature <= uint8_t(kr::FASNature::DomesticAbuse2010);
}

// Puts a yes/no question with No as the last argument. The callers overwrite a figure or change
// step types only when the answer is Yes.
bool Yes(const QString& Question)
{
    return Prompt().Ask(Question, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::No) == TPromptAnswer::Yes;
}

// Gives a bool the number of a tick state: 0 off, 1 on. The third state, 2, means that the
// selected steps differ; it arises in the merge of FormShow and never here.
int TriState(bool Value)
{
    return Value ? 1 : 0;
}

// Shows a merged state. The box takes a third state only for 2, so a user who clicks a mixed box
// can get back to grey, which OKBtnClick reads as "leave each step as it is"; a box that was not
// mixed has no grey to click to.
void SetTri(QCheckBox* Box, int State)
{
    // Filling the box is not a change by the user, so its signals are held back until the function
    // returns.
    const QSignalBlocker Block(Box);
    Box->setTristate(State == 2);
    Box->setCheckState(State == 2 ? Qt::PartiallyChecked : State == 1 ? Qt::Checked : Qt::Unchecked);
}

// Grey counts as on here: at least one of the steps has the tick, so the fields that belong to it
// must stay open for editing.
bool CheckedOrGrayed(const QCheckBox* Box)
{
    return Box->checkState() != Qt::Unchecked;
}

// The leading whole number of a text; 0 when there is none.
int LeadingNumber(const QString& Text)
{
    int Value = 0;
    // Stops at the first character that is no digit: "2 days" gives 2, " 12" gives 12 because of
    // the trim, and "-3" or "days" gives 0.
    for (QChar C : Text.trimmed()) {
        if (!C.isDigit())
            break;
        Value = Value * 10 + C.digitValue();
    }
    return Value;
}

// Selects a list entry by its exact text, case included. A blank merged text or one that is not in
// the list leaves no entry selected and an empty edit field, and so reads back as blank.
void FasSelectText(QComboBox* Box, const QString& Text)
{
    const QSignalBlocker Block(Box);
    const int Index = Box->findText(Text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    Box->setCurrentIndex(Index);
    if (Index < 0)
        Box->setEditText(QString());
}

} // namespace

// The aspect dialog ---------------------------------------------------------------------

TFASNOPForm::TFASNOPForm(QWidget* Parent) : TkrModal(Parent)
{
    setWindowTitle(QStringLiteral("Aspect..."));
    auto* Layout = new QVBoxLayout(ClientArea());
    auto* Text = new QLabel(
        QStringLiteral("You have not yet specified the aspect for the part containing this procedural step. If you "
                       "choose not to do so the program cannot identify the correct fixed fee preset to use and you "
                       "will have to enter the fixed fees manually."),
        ClientArea());
    Text->setWordWrap(true);
    Layout->addWidget(Text);
    FAspectLabel = new QLabel(ClientArea());
    Layout->addWidget(FAspectLabel);
    // The index in this box is the nature's own number, both when it is shown and when it is
    // stored, so the list must keep the order of those numbers.
    FNatureOfProceedingsBox = new QComboBox(ClientArea());
    FNatureOfProceedingsBox->setObjectName(QStringLiteral("NatureOfProceedingsBox"));
    Layout->addWidget(FNatureOfProceedingsBox);
    OKBtn()->setObjectName(QStringLiteral("Button1"));
    HelpBtn()->hide();
    setMinimumSize(440, 200);
    resize(440, 200);
}

// Runs when the dialog appears, so SetPart must have been called before exec. Without a part it
// shows an error text and leaves the list empty.
void TFASNOPForm::FormShow()
{
    TkrModal::FormShow();
    if (!FPart) {
        FAspectLabel->setText(QStringLiteral("Error establishing Aspect."));
        return;
    }
    FNatureOfProceedingsBox->clear();
    FNatureOfProceedingsBox->addItems(kr::GetNAtureOfProceedings());
    FNatureOfProceedingsBox->setCurrentIndex(FPart->NatureOfProceedings());
    FAspectLabel->setText(QStringLiteral("Aspect for ") + FPart->PartNoStr());
}

// Stores the chosen aspect in the part. TEditFASForm::FormShow reads the part again after this
// dialog closes, so the choice reaches the window through the part and not through a result.
void TFASNOPForm::OKBtnClick()
{
    TkrModal::OKBtnClick();
    const int Chosen = FNatureOfProceedingsBox->currentIndex();
    // No part, no selection or the same aspect again changes nothing, so no empty undo entry is
    // made.
    if (!FPart || Chosen < 0 || Chosen == FPart->NatureOfProceedings())
        return;
    // The aspect is a change of the part like any other: it is journalled
    // first, so that an undo takes back this and not an earlier change.
    const QString Was = FPart->NatureOfProceedingsStr();
    // The entry may be null; the aspect is then still set, just without a record of the old and
    // new text.
    if (TUserEdit* Entry = UndoUI->CreateUserEdit(udEditWindow, dtParts, {FPart}, wtEditFAS)) {
        Entry->SetField(QStringLiteral("Aspect"));
        Entry->SetOldValue(Was);
        Entry->SetNewValue(FNatureOfProceedingsBox->currentText());
    }
    FPart->SetNatureOfProceedings(uint8_t(Chosen));
}

// The FAS window --------------------------------------------------------------------------

TEditFASForm::TEditFASForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    auto* Grid = new QGridLayout(ClientArea());
    // The three helpers below capture Row by reference and put their control in the current row.
    // They do not advance it, so controls that share a row are made before the next ++Row.
    int Row = 0;
    // The caption goes in column Col and the box in the one after it: Col 0 fills columns 0 and 1,
    // Col 2 fills 2 and 3. An empty caption leaves its column free for something else.
    const auto Edit = [&](const char* Name, const QString& Caption, int Col = 0) {
        auto* Box = new QLineEdit(ClientArea());
        Box->setObjectName(QLatin1String(Name));
        if (!Caption.isEmpty())
            Grid->addWidget(new QLabel(Caption, ClientArea()), Row, Col);
        Grid->addWidget(Box, Row, Col + 1);
        return Box;
    };
    // A tick box carries its own caption and spans two columns, so the next control in its row
    // starts at column 2.
    const auto Check = [&](const char* Name, const QString& Caption, int Col = 0) {
        auto* Box = new QCheckBox(Caption, ClientArea());
        Box->setObjectName(QLatin1String(Name));
        Grid->addWidget(Box, Row, Col, 1, 2);
        return Box;
    };
    const auto Combo = [&](const char* Name, const QString& Caption, int Col = 0) {
        auto* Box = new QComboBox(ClientArea());
        Box->setObjectName(QLatin1String(Name));
        Box->setEditable(true);
        Box->setInsertPolicy(QComboBox::NoInsert);
        if (!Caption.isEmpty())
            Grid->addWidget(new QLabel(Caption, ClientArea()), Row, Col);
        Grid->addWidget(Box, Row, Col + 1);
        return Box;
    };
    FFASEnabledBox = Check("FASEnabledBox", QStringLiteral("Enable FAS"));
    ++Row;
    FWarningLabel = new QLabel(ClientArea());
    FWarningLabel->setObjectName(QStringLiteral("WarningLabel"));
    FWarningLabel->setWordWrap(true);
    Grid->addWidget(FWarningLabel, Row++, 0, 1, 4);
    FFEInitialsBox = Edit("FEInitialsBox", QStringLiteral("Fee Earner Initials"));
    ++Row;
    FCourtLevelBox = Combo("CourtLevelBox", QStringLiteral("Court Level"));
    FHearingTypeBox = Combo("HearingTypeBox", QStringLiteral("Hearing Type"), 2);
    ++Row;
    FActualTimeSpentBox = Edit("ActualTimeSpentBox", QStringLiteral("Hearing Time For FAS Purposes"));
    FHearingUnitsBox = Edit("HearingUnitsBox", QString(), 2);
    // This label stands in the caption column of the units box and is kept as a member, because
    // UpdateEnabledControls changes it to Days, Units or N/A with the hearing type.
    FHearingUnitsLabel = new QLabel(QStringLiteral("Units"), ClientArea());
    Grid->addWidget(FHearingUnitsLabel, Row++, 2);
    FRateBox = Edit("RateBox", QStringLiteral("Fixed Fee Rate"));
    FCostBox = Edit("CostBox", QStringLiteral("Claim"), 2);
    ++Row;
    FSettlementFeeBox = Check("SettlementFeeBox", QStringLiteral("Early Resolution Fee"));
    FSettlementFeeCostBox = Edit("SettlementFeeCostBox", QString(), 2);
    ++Row;
    Grid->addWidget(new QLabel(QStringLiteral("Bolt-Ons"), ClientArea()), Row++, 0);
    FBoltOnAllegationsOfHarmBox = Check("BoltOnAllegationsOfHarmBox", QStringLiteral("Client - Allegations Of Harm"));
    FBoltOnPercentageBox = Edit("BoltOnPercentageBox", QStringLiteral("Percentage"), 2);
    ++Row;
    FBoltOnLackOfUnderstandingBox =
        Check("BoltOnLackOfUnderstandingBox", QStringLiteral("Client - lack Of Understanding"));
    FBoltOnCostBox = Edit("BoltOnCostBox", QString(), 2);
    ++Row;
    FBoltOnExpertCrossExaminedBox = Check("BoltOnExpertCrossExaminedBox", QStringLiteral("Expert Cross Examined"));
    ++Row;
    FBoltOnBundleBox = Check("BoltOnBundleBox", QStringLiteral("Court Bundles"));
    // Col 1 with no caption puts this list in column 2, between the tick box over columns 0 and 1
    // and the cost box in column 3.
    FBoltOnBundleTypeBox = Combo("BoltOnBundleTypeBox", QString(), 1);
    FBundleCostBox = Edit("BundleCostBox", QString(), 2);
    ++Row;
    FBoltOnTravelBox = Check("BoltOnTravelBox", QStringLiteral("Exceptional Travel"));
    FTravelDaysBox = Edit("TravelDaysBox", QStringLiteral("Days"), 2);
    ++Row;
    FTravelCostBox = Edit("TravelCostBox", QString(), 2);
    ++Row;
    FBoltOnTravelDistanceBox = Edit("BoltOnTravelDistanceBox", QStringLiteral("Distance"));
    FBoltOnTravelReasonsBox = Edit("BoltOnTravelReasonsBox", QStringLiteral("Reasons"), 2);
    ++Row;
    FTotalLabel = new QLabel(QStringLiteral("£ 0.00"), ClientArea());
    FTotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    Grid->addWidget(FTotalLabel, Row, 3);
    // The bundle and court texts are long; the boxes show them whole.
    for (QComboBox* Box : {FCourtLevelBox, FHearingTypeBox, FBoltOnBundleTypeBox})
        Box->setMinimumWidth(210);
    Grid->setColumnStretch(1, 1);
    Grid->setColumnStretch(3, 1);
    setMinimumSize(700, 520);
    resize(760, 560);

    const auto Enabling = [this] { UpdateEnabledControls(); };
    // The clicked signal comes from the user and not from setCheckState, so filling the boxes in
    // code does not start these handlers.
    connect(FFASEnabledBox, &QCheckBox::clicked, this, Enabling);
    // The court and hearing lists are editable, so this signal comes for typed text as well as for
    // a picked entry. The handlers return at once while FUpdating is set.
    connect(FCourtLevelBox, &QComboBox::currentTextChanged, this, [this] { CourtLevelChange(); });
    connect(FHearingTypeBox, &QComboBox::currentTextChanged, this, [this] { HearingTypeChange(); });
    for (QCheckBox* Box : {FBoltOnAllegationsOfHarmBox, FBoltOnLackOfUnderstandingBox, FBoltOnExpertCrossExaminedBox})
        connect(Box, &QCheckBox::clicked, this, [this] {
            // The enabling comes first, since UpdateBoltOnPercentage leaves out disabled boxes and
            // UpdateBoltOnCost gives zero while the cost box is disabled. The other tick boxes
            // below keep the same order for the same reason.
            UpdateEnabledControls();
            UpdateBoltOnPercentage();
        });
    connect(FBoltOnBundleBox, &QCheckBox::clicked, this, [this] {
        UpdateEnabledControls();
        UpdateBundleCost();
    });
    connect(FBoltOnBundleTypeBox, &QComboBox::currentTextChanged, this, [this] {
        if (!FUpdating)
            UpdateBundleCost();
    });
    connect(FBoltOnTravelBox, &QCheckBox::clicked, this, [this] {
        UpdateEnabledControls();
        UpdateTravelDays();
    });
    connect(FSettlementFeeBox, &QCheckBox::clicked, this, [this] {
        UpdateEnabledControls();
        UpdateSettlementFeeCost();
    });
    // The signal editingFinished comes when the user leaves the box or presses Enter, not from
    // setText, so amounts written by the calculations do not set off further rounds.
    connect(FBoltOnPercentageBox, &QLineEdit::editingFinished, this, [this] { UpdateBoltOnCost(); });
    connect(FTravelDaysBox, &QLineEdit::editingFinished, this, [this] { UpdateTravelCost(); });
    connect(FRateBox, &QLineEdit::editingFinished, this, [this] { RateExit(); });
    for (QLineEdit* Box : {FActualTimeSpentBox, FHearingUnitsBox})
        Box->installEventFilter(this);
}

// Gives the time and units boxes an enter and an exit step. The text is noted on entry and
// compared on exit, so that just passing through a box with Tab neither recalculates nor asks a
// question.
bool TEditFASForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FActualTimeSpentBox) {
        if (Event->type() == QEvent::FocusIn)
            FOldTimeSpent = FActualTimeSpentBox->text();
        else if (Event->type() == QEvent::FocusOut)
            ActualTimeSpentExit();
    } else if (Watched == FHearingUnitsBox) {
        if (Event->type() == QEvent::FocusIn)
            FOldUnits = FHearingUnitsBox->text();
        else if (Event->type() == QEvent::FocusOut)
            HearingUnitsExit();
        else if (Event->type() == QEvent::KeyPress) {
            auto* Key = static_cast<QKeyEvent*>(Event);
            // Shift+Enter in the units box fills in the default units. Returning true ends the key
            // press here, so the edit box does not treat it as a plain Enter.
            if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
                (Key->modifiers() & Qt::ShiftModifier)) {
                DefaultUnits();
                return true;
            }
        }
    }
    return TkrEditWindow::eventFilter(Watched, Event);
}

// The preset fees for the merged nature. The result can be null, and the callers test it before
// they use it.
TFASFees* TEditFASForm::FeeTable() const
{
    return TFAS::FASPresetFees(FNatureOfProceedings);
}

bool TEditFASForm::IsFAS() const
{
    return IsFASNature(FNatureOfProceedings);
}

// Goes by the text in the box and not by an index, because the list is editable and its entries
// vary with the nature. The wording must match the entries added in FormShow, here and in the two
// tests below.
bool TEditFASForm::IsFinalHearing() const
{
    return FHearingTypeBox->currentText().compare(QStringLiteral("Final Hearing"), Qt::CaseInsensitive) == 0;
}

// These two hearing types share one rule: they are counted in units of 150 minutes, see
// UpdateHearingUnits.
bool TEditFASForm::IsInterimOrFDR() const
{
    const QString T = FHearingTypeBox->currentText();
    return T.compare(QStringLiteral("Interim Hearing"), Qt::CaseInsensitive) == 0 ||
           T.compare(QStringLiteral("FDR Hearing"), Qt::CaseInsensitive) == 0;
}

bool TEditFASForm::IsAdvocatesMeeting() const
{
    return FHearingTypeBox->currentText().compare(QStringLiteral("Advocates' Meeting"), Qt::CaseInsensitive) == 0;
}

// Turns the text of a time box into the number that the limits of 60, 150 and 300 below are
// measured against.
int TEditFASForm::Minutes(const QString& Text) const
{
    return StrToUnits(Text, false);
}

// Writes two decimals. UpdateHearingUnits compares the rate box with the text "0.00", so a change
// of this format would break that test.
void TEditFASForm::WriteAmount(QLineEdit* Box, Currency Amount)
{
    Box->setText(Amount.ToFixedText(2));
}

Currency TEditFASForm::ReadAmount(const QLineEdit* Box)
{
    return StrToMoney(Box->text());
}

// Merges the selected steps into the member fields, then fills the controls from them. The fields
// stay as they were shown, and OKBtnClick uses them to tell which values the user has changed.
void TEditFASForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit FAS Window"));
    SetListDataType(dtProcSteps);
    TkrEditWindow::FormShow();
    // Keeps the change handlers and the total quiet while the controls are half filled; without it
    // they would calculate from a mix of old and new values.
    FUpdating = true;
    FNatureOfProceedings = 0;
    bool Differs = false;
    bool First = true;
    // The first step sets the value and a later one that differs blanks it. With costs of 50.00,
    // 60.00 and 50.00 the text is cleared at the second step and stays blank at the third.
    const auto Merge = [&First](QString& Into, const QString& Value) {
        if (First)
            Into = Value;
        else if (Into != Value)
            Into.clear();
    };
    // As Merge, but for ticks: on, off, on gives 1, then 2, and 2 stays because no later 0 or 1
    // equals it.
    const auto MergeTri = [&First](int& Into, bool Value) {
        if (First)
            Into = TriState(Value);
        else if (Into != TriState(Value))
            Into = 2;
    };
    for (TkrObj* Object : ObList()) {
        auto* Step = dynamic_cast<TProceduralStep*>(Object);
        if (!Step)
            continue;
        // Once two natures have been found to differ, the rest of the parts are neither asked
        // about nor compared, so the message below comes once.
        if (!Differs) {
            auto* Part = dynamic_cast<TPart*>(Step->FindOwner(u"TPart"));
            // Asks for the aspect of a part that has none. The nature is read afresh below, so
            // steps of the same part that come later find the aspect just chosen and do not ask
            // again.
            if (Part && Part->NatureOfProceedings() == 0) {
                TFASNOPForm Aspect(this);
                Aspect.SetPart(Part);
                Aspect.exec();
            }
            const uint8_t Nature = Part ? Part->NatureOfProceedings() : 0;
            if (First)
                FNatureOfProceedings = Nature;
            else if (Nature != FNatureOfProceedings) {
                ShowMessage(QStringLiteral(
                    "The program has detected that you are editing the FAS item for multiple procedural steps from "
                    "multiple parts that have different Nature of Proceedings settings. As a result any changes made "
                    "on the window will not cause the fixed fees to be updated and you will need to make any changes "
                    "manually."));
                // A nature of 0 stands for "no common nature", so no single fee table is taken for
                // steps that would need different ones.
                FNatureOfProceedings = 0;
                Differs = true;
            }
        }
        const double Latest = Step->DateF()->LatestDate();
        // The cast drops the time of day, so that steps on one day compare equal and the cut-off
        // is tested by whole days.
        const int Day = static_cast<int>(Latest);
        if (First)
            FDate = Day;
        else if (FDate != -2 && Day != FDate) {
            // Different days can still fall under the same court list. Days 41751 and 41800 are
            // both on or after the cut-off and become 100000, itself past the cut-off, so further
            // late steps keep it. Days 41000 and 41800 straddle it and become -2, which the test
            // above then leaves alone.
            const bool AllAfter = FDate >= CutOffDay && Day >= CutOffDay;
            const bool AllBefore = FDate >= 0 && FDate < CutOffDay && Day < CutOffDay;
            FDate = AllAfter ? 100000 : AllBefore ? -1 : -2;
        }
        const TFAS* F = Step->FAS();
        MergeTri(FFASEnabled, F->FASEnabled());
        // The level is kept as a number; -1 means that the steps differ and is also the index for
        // "nothing selected" in the list.
        if (First)
            FCourtLevel = F->CourtLevel();
        else if (FCourtLevel != int(F->CourtLevel()))
            FCourtLevel = -1;
        Merge(FFEInitials, F->FEInitials());
        Merge(FHearingType, F->HearingTypeStr());
        Merge(FActualTimeSpent, F->ActualTimeSpentHMStr());
        Merge(FHearingUnits, F->HearingUnitsStr());
        Merge(FRate, F->RateStr());
        Merge(FCost, F->CostStr());
        MergeTri(FSettlementFee, F->SettlementFee());
        Merge(FSettlementFeeCost, F->SettlementFeeCostStr());
        MergeTri(FBoltOnAllegationsOfHarm, F->BoltOnAllegationsOfHarm());
        MergeTri(FBoltOnLackOfUnderstanding, F->BoltOnLackOfUnderstanding());
        MergeTri(FBoltOnExpertCrossExamined, F->BoltOnExpertCrossExamined());
        Merge(FBoltOnPercentage, F->BoltOnPercentagestr());
        Merge(FBoltOnCost, F->BoltOnCostStr());
        MergeTri(FBoltOnBundle, F->BoltOnBundle());
        Merge(FBoltOnBundleType, F->BoltOnBundleTypeStr());
        Merge(FBundleCost, F->BundleCostStr());
        MergeTri(FBoltOnTravel, F->BoltOnTravel());
        Merge(FBoltOnTravelDistance, F->BoltOnTravelDistance());
        Merge(FBoltOnTravelReasons, F->BoltOnTravelReasons());
        Merge(FTravelDays, F->TravelDaysStr());
        Merge(FTravelCost, F->TravelCostStr());
        // Cleared at the end of the pass, because every merge above for this step still depends on
        // it. An object that is no procedural step is skipped before this line and so does not
        // count as the first.
        First = false;
    }
    const QList<QComboBox*> Combos{FCourtLevelBox, FHearingTypeBox, FBoltOnBundleTypeBox};
    // Clearing and filling a list changes its current text, which would otherwise run the change
    // handlers several times over.
    for (QComboBox* Box : Combos)
        Box->blockSignals(true);
    if (IsFAS()) {
        const TBill* Bill = Current->Bill();
        const bool FamilyCourt = Bill && Bill->CaseDetails()->Matter() &&
                                 Bill->CaseDetails()->Matter()->Court()->CourtType() == ctFamilyCourt;
        // Picks the older list of courts or the list of judges. Dates before the cut-off take the
        // courts and later ones the judges. Where the dates straddle it, a matter in the family
        // court gets the judges and any other the courts.
        const bool CourtList = (FDate >= 0 && FDate < CutOffDay) || FDate == -1 || (FDate == -2 && !FamilyCourt);
        FCourtLevelBox->clear();
        FCourtLevelBox->addItems(CourtList ? QStringList{QStringLiteral("Family Proceedings Court"),
                                                         QStringLiteral("County Court"), QStringLiteral("High Court")}
                                           : QStringList{QStringLiteral("Other Judge"),
                                                         QStringLiteral("Circuit/District/Costs Judge"),
                                                         QStringLiteral("High Court Judge")});
        // Both lists have three entries, and the level is used as the index in either, so their
        // order must follow the numbers of the court levels.
        FCourtLevelBox->setCurrentIndex(FCourtLevel);
        if (FCourtLevel < 0)
            FCourtLevelBox->setEditText(QString());
        QStringList Hearings{QStringLiteral("Interim Hearing"), QStringLiteral("Final Hearing")};
        // The hearing types depend on the nature: advocates' meetings are offered for care and
        // public law, FDR hearings for finance. UpdateEnabledControls relies on the same division.
        if (FNatureOfProceedings == uint8_t(kr::FASNature::Care2010) ||
            FNatureOfProceedings == uint8_t(kr::FASNature::PublicLaw2010))
            Hearings << QStringLiteral("Advocates' Meeting");
        if (FNatureOfProceedings == uint8_t(kr::FASNature::Finance2010))
            Hearings << QStringLiteral("FDR Hearing");
        FHearingTypeBox->clear();
        FHearingTypeBox->addItems(Hearings);
        FasSelectText(FHearingTypeBox, FHearingType);
        FBoltOnBundleTypeBox->clear();
        FBoltOnBundleTypeBox->addItems({QStringLiteral("Bundle 1 (350-700 pages)"),
                                        QStringLiteral("Bundle 2 (701-1400 pages)"),
                                        QStringLiteral("Bundle 3 (over 1400 pages)")});
        FasSelectText(FBoltOnBundleTypeBox, FBoltOnBundleType);
        FFEInitialsBox->setText(FFEInitials);
        SetTri(FFASEnabledBox, FFASEnabled);
        SetTri(FSettlementFeeBox, FSettlementFee);
        SetTri(FBoltOnAllegationsOfHarmBox, FBoltOnAllegationsOfHarm);
        SetTri(FBoltOnLackOfUnderstandingBox, FBoltOnLackOfUnderstanding);
        SetTri(FBoltOnExpertCrossExaminedBox, FBoltOnExpertCrossExamined);
        SetTri(FBoltOnBundleBox, FBoltOnBundle);
        SetTri(FBoltOnTravelBox, FBoltOnTravel);
        const std::pair<QLineEdit*, const QString*> Texts[] = {
            {FActualTimeSpentBox, &FActualTimeSpent},   {FHearingUnitsBox, &FHearingUnits},
            {FRateBox, &FRate},                         {FCostBox, &FCost},
            {FSettlementFeeCostBox, &FSettlementFeeCost}, {FBoltOnPercentageBox, &FBoltOnPercentage},
            {FBoltOnCostBox, &FBoltOnCost},             {FBundleCostBox, &FBundleCost},
            {FTravelDaysBox, &FTravelDays},             {FTravelCostBox, &FTravelCost},
            {FBoltOnTravelDistanceBox, &FBoltOnTravelDistance}, {FBoltOnTravelReasonsBox, &FBoltOnTravelReasons},
        };
        for (const auto& [Box, Text] : Texts)
            Box->setText(*Text);
        // UpdateTotalLabel returns at once while this flag is set, so it has to be cleared before
        // the call.
        FUpdating = false;
        UpdateTotalLabel();
    } else {
        FFEInitialsBox->setText(FFEInitials);
        for (QComboBox* Box : Combos) {
            Box->clear();
            Box->setEditText(QString());
        }
        // The edit field inside a combo box is a child too and is found here; the combo boxes were
        // emptied just above, so those fields are passed over. The initials stay on view, though
        // disabled.
        for (QLineEdit* Box : findChildren<QLineEdit*>())
            if (Box != FFEInitialsBox && !qobject_cast<QComboBox*>(Box->parentWidget()))
                Box->clear();
        for (QCheckBox* Box : findChildren<QCheckBox*>())
            SetTri(Box, 0);
    }
    for (QComboBox* Box : Combos)
        Box->blockSignals(false);
    FUpdating = false;
    // Set to the texts just shown, so that the first exit from either box compares with what was
    // loaded and not with an earlier state.
    FOldTimeSpent = FActualTimeSpentBox->text();
    FOldUnits = FHearingUnitsBox->text();
    // Comes last because it reads the ticks and the hearing type out of the filled controls.
    UpdateEnabledControls();
}

// Sets which controls are open from the nature, the ticks and the hearing type, and sets the
// warning text. It changes no amounts, but several calculations read isEnabled, so a caller that
// goes on to recalculate must call it first.
void TEditFASForm::UpdateEnabledControls()
{
    const uint8_t N = FNatureOfProceedings;
    const bool Care = N == uint8_t(kr::FASNature::Care2010) || N == uint8_t(kr::FASNature::PublicLaw2010);
    const bool Finance = N == uint8_t(kr::FASNature::Finance2010);
    const bool Abuse = N == uint8_t(kr::FASNature::DomesticAbuse2010);
    FFASEnabledBox->setEnabled(IsFAS());
    if (!IsFAS())
        SetTri(FFASEnabledBox, 0);
    const QList<QWidget*> Others{FFEInitialsBox,
                                FCourtLevelBox,
                                FHearingTypeBox,
                                FActualTimeSpentBox,
                                FHearingUnitsBox,
                                FRateBox,
                                FCostBox,
                                FSettlementFeeBox,
                                FSettlementFeeCostBox,
                                FBoltOnAllegationsOfHarmBox,
                                FBoltOnLackOfUnderstandingBox,
                                FBoltOnExpertCrossExaminedBox,
                                FBoltOnPercentageBox,
                                FBoltOnCostBox,
                                FBoltOnBundleBox,
                                FBoltOnBundleTypeBox,
                                FBundleCostBox,
                                FBoltOnTravelBox,
                                FTravelDaysBox,
                                FTravelCostBox,
                                FBoltOnTravelDistanceBox,
                                FBoltOnTravelReasonsBox};
    // A grey box does not count as on: when some steps have FAS and others do not, the other
    // controls stay closed until the user ticks the box.
    if (FFASEnabledBox->checkState() == Qt::Checked) {
        FWarningLabel->setVisible(true);
        FWarningLabel->setText(
            ObList().size() == 1
                ? QStringLiteral("Any attendances for this procedural step will not be exported when FAS is enabled")
                : QStringLiteral(
                      "Any attendances for these procedural steps will not be exported when FAS is enabled"));
        // The casts give the mixed control types one common type, without which the list would not
        // compile. The units box is left out because it depends on the hearing type.
        for (QWidget* W : {static_cast<QWidget*>(FFEInitialsBox), static_cast<QWidget*>(FCourtLevelBox),
                           static_cast<QWidget*>(FHearingTypeBox), static_cast<QWidget*>(FActualTimeSpentBox),
                           static_cast<QWidget*>(FRateBox), static_cast<QWidget*>(FCostBox)})
            W->setEnabled(true);
        const bool Meeting = IsAdvocatesMeeting();
        FHearingUnitsBox->setEnabled(IsFinalHearing() || IsInterimOrFDR());
        FHearingUnitsLabel->setText(IsFinalHearing()    ? QStringLiteral("Days")
                                    : IsInterimOrFDR() ? QStringLiteral("Units")
                                                       : QStringLiteral("N/A"));
        // The early resolution fee belongs to finance hearings other than the final one.
        const bool Settlement = Finance && !IsFinalHearing();
        FSettlementFeeBox->setEnabled(Settlement);
        FSettlementFeeCostBox->setEnabled(Settlement && CheckedOrGrayed(FSettlementFeeBox));
        // The harm and expert bolt-ons are closed for finance, for domestic abuse and for an
        // advocates' meeting in a care or public law case. The lack of understanding bolt-on is
        // narrower and opens just for care and public law hearings that are no meeting.
        const bool HarmAndExpert = !(Finance || Abuse || (Care && Meeting));
        FBoltOnAllegationsOfHarmBox->setEnabled(HarmAndExpert);
        FBoltOnExpertCrossExaminedBox->setEnabled(HarmAndExpert);
        FBoltOnLackOfUnderstandingBox->setEnabled(Care && !Meeting);
        if (Abuse || (Care && Meeting)) {
            for (QWidget* W : {static_cast<QWidget*>(FBoltOnPercentageBox), static_cast<QWidget*>(FBoltOnCostBox),
                               static_cast<QWidget*>(FBoltOnBundleBox), static_cast<QWidget*>(FBoltOnBundleTypeBox),
                               static_cast<QWidget*>(FBundleCostBox)})
                W->setEnabled(false);
        } else {
            // One tick, grey included, is enough to open the percentage and its cost. With no tick
            // there is nothing for a percentage to come from.
            const bool AnyBoltOn = CheckedOrGrayed(FBoltOnAllegationsOfHarmBox) ||
                                   CheckedOrGrayed(FBoltOnLackOfUnderstandingBox) ||
                                   CheckedOrGrayed(FBoltOnExpertCrossExaminedBox);
            FBoltOnPercentageBox->setEnabled(AnyBoltOn);
            FBoltOnCostBox->setEnabled(AnyBoltOn);
            FBoltOnBundleBox->setEnabled(true);
            FBoltOnBundleTypeBox->setEnabled(CheckedOrGrayed(FBoltOnBundleBox));
            FBundleCostBox->setEnabled(CheckedOrGrayed(FBoltOnBundleBox));
        }
        FBoltOnTravelBox->setEnabled(true);
        const bool Travel = CheckedOrGrayed(FBoltOnTravelBox);
        for (QWidget* W : {FBoltOnTravelDistanceBox, FBoltOnTravelReasonsBox, FTravelDaysBox, FTravelCostBox})
            W->setEnabled(Travel);
    } else {
        if (IsFAS()) {
            FWarningLabel->setVisible(false);
        } else {
            FWarningLabel->setVisible(true);
            FWarningLabel->setText(QStringLiteral("The part is set to ") + kr::NatureOfProceedingsStr(N) +
                                   QStringLiteral(" and FAS does not apply."));
        }
        // With FAS off the controls keep their contents and are only closed, so ticking the box
        // again brings the figures back into use.
        for (QWidget* W : Others)
            W->setEnabled(false);
        FTotalLabel->clear();
    }
}

// Recalculates the units after the hearing time has changed from Previous. The result tells
// ActualTimeSpentExit whether the rate has to be looked up again, which can be so even when the
// units stay as they are.
bool TEditFASForm::UpdateHearingUnits(const QString& Previous)
{
    if (Previous == FActualTimeSpentBox->text())
        return false;
    // The units box is closed for a hearing that is neither final, interim nor FDR; such a hearing
    // counts as one unit.
    if (!FHearingUnitsBox->isEnabled()) {
        FHearingUnitsBox->setText(QStringLiteral("1"));
        return true;
    }
    // The units of a final hearing are days and do not follow from the time here; the user enters
    // them or takes the default with Shift+Enter.
    if (!IsInterimOrFDR())
        return false;
    const int M = Minutes(FActualTimeSpentBox->text());
    const int P = Minutes(Previous);
    // Rounds up to whole units of 150 minutes: 150 gives 299 / 150 = 1, 151 gives 300 / 150 = 2,
    // and 0 gives 0.
    const int Units = (M + 149) / 150;
    // A rate other than 0.00 means that figures are already in place, so new units need the user's
    // consent. When they are unchanged or refused, the rate is still looked up again if the time
    // crossed 60 minutes: from 50 to 70 the units stay 1, but the result is true.
    if (FRateBox->text() != QStringLiteral("0.00")) {
        if (QString::number(Units) == FHearingUnitsBox->text() ||
            !Yes(QStringLiteral("Do you want to recalculate the interim hearing units?")))
            return (M <= 60 && P > 60) || (M > 60 && P <= 60);
    }
    FHearingUnitsBox->setText(QString::number(Units));
    return true;
}

// Suggests the units: 1, or for a final hearing one day for each 300 minutes begun. 300 gives 1,
// 301 gives 300 / 300 + 1 = 2, and 601 gives 3.
void TEditFASForm::DefaultUnits()
{
    const int M = Minutes(FActualTimeSpentBox->text());
    int Units = 1;
    if (IsFinalHearing() && M > 300)
        Units = (M - 1) / 300 + 1;
    FHearingUnitsBox->setText(QString::number(Units));
}

// Looks up the preset rate for the court, hearing type and time, and carries it on to the claim
// and the bolt-ons. Without a fee table, or with the rate box closed, the figures stay as they
// are.
void TEditFASForm::UpdateRate()
{
    TFASFees* Fees = FeeTable();
    if (!FRateBox->isEnabled() || !Fees)
        return;
    const int M = Minutes(FActualTimeSpentBox->text());
    // With no time entered there is no rate, except for a final hearing, which is looked up with a
    // time of 0 as well.
    const Currency Rate = (M > 0 || IsFinalHearing())
                              ? Fees->FixedFeeRate(FASCourtLevelFromStr(FCourtLevelBox->currentText()),
                                                   FASHearingTypeFromStr(FHearingTypeBox->currentText()), M)
                              : Currency();
    const Currency Shown = ReadAmount(FRateBox);
    // A question comes only where a different, non-zero rate would be lost. A rate that is equal
    // still goes through, since the units may have changed and the claim must follow them.
    if (Shown.IsZero() || Shown == Rate || Yes(QStringLiteral("Do you want to recalculate the fixed fee rate?"))) {
        WriteAmount(FRateBox, Rate);
        // The question has been settled above, so the claim is replaced without asking again. The
        // bolt-on cost comes after it because it is a percentage of the new claim.
        UpdateCost(false);
        UpdateBoltOnCost();
    }
}

// Works out the claim from the boxes. With Ask set, a non-zero claim that differs is replaced only
// after a Yes; on No the bundle cost is not recalculated either.
void TEditFASForm::UpdateCost(bool Ask)
{
    // Rate times units kept to four decimals, then the user's rounding.
    const Currency Claim = RoundMoney(ReadAmount(FRateBox) * ReadAmount(FHearingUnitsBox));
    const Currency Shown = ReadAmount(FCostBox);
    if (Ask && !Shown.IsZero() && Shown != Claim &&
        !Yes(QStringLiteral("Do you want to recalculate the fixed fee claim?")))
        return;
    WriteAmount(FCostBox, Claim);
    UpdateBundleCost();
}

// Adds up the percentages of the ticked bolt-ons from the fee table and writes the sum over
// whatever the box held, without a question.
void TEditFASForm::UpdateBoltOnPercentage()
{
    const TFASFees* Fees = FeeTable();
    if (!Fees)
        return;
    int Percentage = 0;
    // Unlike the enabling, this needs a full tick: a grey one holds for just some of the steps and
    // adds nothing. A ticked box that is closed for this hearing type adds nothing either.
    const auto On = [](const QCheckBox* Box) { return Box->isEnabled() && Box->checkState() == Qt::Checked; };
    if (On(FBoltOnAllegationsOfHarmBox))
        Percentage += Fees->BoltOnParent();
    if (On(FBoltOnLackOfUnderstandingBox))
        Percentage += Fees->BoltOnClient();
    if (On(FBoltOnExpertCrossExaminedBox))
        Percentage += Fees->BoltOnExpert();
    FBoltOnPercentageBox->setText(QString::number(Percentage));
    UpdateBoltOnCost();
}

// Takes the percentage of the claim: 25 on a claim of 200.00 gives 5000 / 100 = 50.00. A blank or
// fractional percentage does not read as a whole number and gives 0.00, as does a closed cost or
// claim box.
void TEditFASForm::UpdateBoltOnCost()
{
    bool Whole = false;
    const int Percentage = FBoltOnPercentageBox->text().trimmed().toInt(&Whole);
    Currency Amount;
    if (FBoltOnCostBox->isEnabled() && FCostBox->isEnabled() && Whole)
        Amount = RoundMoney((ReadAmount(FCostBox) * int64_t(Percentage)).DividedBy(100));
    WriteAmount(FBoltOnCostBox, Amount);
    UpdateTotalLabel();
}

// Takes the fee from the table by hearing type and bundle size. With the cost box closed or no
// table, 0.00 is written in place of the old amount.
void TEditFASForm::UpdateBundleCost()
{
    const TFASFees* Fees = FeeTable();
    Currency Amount;
    if (FBundleCostBox->isEnabled() && Fees)
        Amount = Fees->BundleFee(FASHearingTypeFromStr(FHearingTypeBox->currentText()),
                                 FASBoltOnBundleTypeFromStr(FBoltOnBundleTypeBox->currentText()));
    WriteAmount(FBundleCostBox, Amount);
    UpdateTotalLabel();
}

// This fee depends on the court level and not on the hearing time, so CourtLevelChange calls it as
// well as the tick box.
void TEditFASForm::UpdateSettlementFeeCost()
{
    const TFASFees* Fees = FeeTable();
    Currency Amount;
    if (FSettlementFeeBox->checkState() == Qt::Checked && Fees)
        Amount = Fees->SettlementFee(FASCourtLevelFromStr(FCourtLevelBox->currentText()));
    WriteAmount(FSettlementFeeCostBox, Amount);
    UpdateTotalLabel();
}

// Sets the travel days and then their cost. The days are filled in even when travel is not ticked,
// while the cost is then 0.00 because its box is closed.
void TEditFASForm::UpdateTravelDays()
{
    int Days = LeadingNumber(FTravelDaysBox->text());
    if (Days == 0)
        Days = 1;
    bool IsNumber = false;
    const double Units = FHearingUnitsBox->text().trimmed().toDouble(&IsNumber);
    // For a final hearing the units are days and replace the number entered, rounded up to whole
    // days: 1.5 gives 2.49 and so 2, while 2 gives 2.99 and stays 2. Units that are no number
    // leave the days as they were.
    if (IsFinalHearing() && IsNumber)
        Days = static_cast<int>(Units + 0.99);
    FTravelDaysBox->setText(QString::number(Days));
    UpdateTravelCost();
}

void TEditFASForm::UpdateTravelCost()
{
    const TFASFees* Fees = FeeTable();
    Currency Amount;
    if (FTravelCostBox->isEnabled() && Fees)
        Amount = Fees->TravelFee(FASHearingTypeFromStr(FHearingTypeBox->currentText()),
                                 LeadingNumber(FTravelDaysBox->text()));
    WriteAmount(FTravelCostBox, Amount);
    UpdateTotalLabel();
}

// Adds up the five amounts on view. Closed boxes are left out although they may still hold an old
// amount, so the total follows what applies at the moment.
void TEditFASForm::UpdateTotalLabel()
{
    if (FUpdating)
        return;
    Currency Total;
    for (const QLineEdit* Box : {FCostBox, FSettlementFeeCostBox, FBoltOnCostBox, FBundleCostBox, FTravelCostBox})
        if (Box->isEnabled())
            Total += ReadAmount(Box);
    FTotalLabel->setText(MoneyToCurrencyStr(Total));
}

// Runs when the time box loses the focus. The old text is replaced last, because
// UpdateHearingUnits needs it to see what has changed.
void TEditFASForm::ActualTimeSpentExit()
{
    if (UpdateHearingUnits(FOldTimeSpent))
        UpdateRate();
    FOldTimeSpent = FActualTimeSpentBox->text();
}

// New units affect the claim, through UpdateRate, and for a final hearing the travel days as well.
// Nothing is recalculated when the text is the same as on entry.
void TEditFASForm::HearingUnitsExit()
{
    if (FHearingUnitsBox->text() != FOldUnits) {
        UpdateRate();
        UpdateTravelDays();
    }
    FOldUnits = FHearingUnitsBox->text();
}

// The user typed the rate, so it is not looked up again; a claim that is already there is replaced
// only with consent.
void TEditFASForm::RateExit()
{
    UpdateCost(true);
}

// Nearly every amount depends on the hearing type, so all but the early resolution fee are worked
// through here. The order matters: the enabling decides what counts, the units feed the rate and
// the travel days, and the percentage is taken of the claim that UpdateRate may have replaced.
void TEditFASForm::HearingTypeChange()
{
    if (FUpdating)
        return;
    UpdateEnabledControls();
    // The empty text stands for "no earlier time", so that a time already entered counts as
    // changed and its units are worked out for the new type. The result is not needed, as the rate
    // is looked up next in any case.
    UpdateHearingUnits(QString());
    UpdateRate();
    UpdateBoltOnPercentage();
    UpdateBundleCost();
    UpdateTravelDays();
}

// Only the rate and the early resolution fee are looked up by court level; the bundle and travel
// fees are not.
void TEditFASForm::CourtLevelChange()
{
    if (FUpdating)
        return;
    UpdateRate();
    UpdateSettlementFeeCost();
}

// Writes the changes to every selected step. A value is compared with the merged one that was
// shown and not with the step's own, so fields the user left alone keep their separate values in
// each step.
void TEditFASForm::OKBtnClick()
{
    TkrEditWindow::OKBtnClick();
    // The base handler runs first and settles the result; unless that is mrOk, nothing is stored.
    if (ModalResult() != mrOk || !IsFAS())
        return;
    // A grey box is no change. Otherwise the tick is compared with the state shown: a box shown as
    // 2 and now ticked gives 1, which differs, so all the steps get the tick.
    const auto TriChanged = [](const QCheckBox* Box, int Shown) {
        return Box->checkState() != Qt::PartiallyChecked && TriState(Box->checkState() == Qt::Checked) != Shown;
    };
    for (TkrObj* Object : ObList()) {
        auto* Step = dynamic_cast<TProceduralStep*>(Object);
        if (!Step)
            continue;
        TFAS* F = Step->FAS();
        if (FFEInitialsBox->text() != FFEInitials)
            F->SetFEInitials(FFEInitialsBox->text());
        // Each row pairs a control with the state that was shown and the setter to call, so a new
        // tick box needs one row here as well as its merge in FormShow.
        const std::tuple<QCheckBox*, int, void (TFAS::*)(bool)> Checks[] = {
            {FFASEnabledBox, FFASEnabled, &TFAS::SetFASEnabled},
            {FSettlementFeeBox, FSettlementFee, &TFAS::SetSettlementFee},
            {FBoltOnAllegationsOfHarmBox, FBoltOnAllegationsOfHarm, &TFAS::SetBoltOnAllegationsOfHarm},
            {FBoltOnLackOfUnderstandingBox, FBoltOnLackOfUnderstanding, &TFAS::SetBoltOnLackOfUnderstanding},
            {FBoltOnExpertCrossExaminedBox, FBoltOnExpertCrossExamined, &TFAS::SetBoltOnExpertCrossExamined},
            {FBoltOnBundleBox, FBoltOnBundle, &TFAS::SetBoltOnBundle},
            {FBoltOnTravelBox, FBoltOnTravel, &TFAS::SetBoltOnTravel},
        };
        for (const auto& [Box, Shown, Setter] : Checks)
            if (TriChanged(Box, Shown))
                (F->*Setter)(Box->checkState() == Qt::Checked);
        // A level that was mixed and is still blank must be passed over: the blank text would be
        // turned into a level, which would differ from -1 and overwrite the level of every step.
        const bool LevelLeftMixed = FCourtLevel < 0 && FCourtLevelBox->currentText().isEmpty();
        if (!LevelLeftMixed && int(FASCourtLevelFromStr(FCourtLevelBox->currentText())) != FCourtLevel)
            F->SetCourtLevelStr(FCourtLevelBox->currentText());
        const std::tuple<QString, const QString*, void (TFAS::*)(const QString&)> Texts[] = {
            {FHearingTypeBox->currentText(), &FHearingType, &TFAS::SetHearingTypeStr},
            {FActualTimeSpentBox->text(), &FActualTimeSpent, &TFAS::SetActualTimeSpentHMStr},
            {FHearingUnitsBox->text(), &FHearingUnits, &TFAS::SetHearingUnitsStr},
            {FRateBox->text(), &FRate, &TFAS::SetRateStr},
            {FCostBox->text(), &FCost, &TFAS::SetCostStr},
            {FSettlementFeeCostBox->text(), &FSettlementFeeCost, &TFAS::SetSettlementFeeCostStr},
            {FBoltOnPercentageBox->text(), &FBoltOnPercentage, &TFAS::SetBoltOnPercentagestr},
            {FBoltOnCostBox->text(), &FBoltOnCost, &TFAS::SetBoltOnCostStr},
            {FBundleCostBox->text(), &FBundleCost, &TFAS::SetBundleCostStr},
            {FTravelDaysBox->text(), &FTravelDays, &TFAS::SetTravelDaysStr},
            {FTravelCostBox->text(), &FTravelCost, &TFAS::SetTravelCostStr},
            {FBoltOnBundleTypeBox->currentText(), &FBoltOnBundleType, &TFAS::SetBoltOnBundleTypeStr},
            {FBoltOnTravelDistanceBox->text(), &FBoltOnTravelDistance, &TFAS::SetBoltOnTravelDistance},
            {FBoltOnTravelReasonsBox->text(), &FBoltOnTravelReasons, &TFAS::SetBoltOnTravelReasons},
        };
        // Steps with 5 and 7 show a blank box. Left blank it equals the merged text and both
        // values stay; with 6 typed in, both steps become 6.
        for (const auto& [Text, Shown, Setter] : Texts)
            if (Text != *Shown)
                (F->*Setter)(Text);
    }
}

// Registers the function that opens the window for a list of objects. It first sees to it that the
// steps are of a type that FAS applies to, and its result is true only when the window was closed
// with OK.
void RegisterFASWindow(TCommandHub& Hub)
{
    Hub.RegisterListOpener(wtEditFAS, [](const QList<TkrObj*>& Objects, TkrDataType) {
        QList<TProceduralStep*> Others;
        // Collects the steps that are not advocacy. Objects of other kinds are passed over here,
        // as they are in the window's own loops.
        for (TkrObj* Object : Objects)
            if (auto* Step = dynamic_cast<TProceduralStep*>(Object); Step && !Step->IsAdvocacy())
                Others << Step;
        if (!Others.isEmpty()) {
            if (!Yes(QStringLiteral("FAS settings can only be applied to procedural steps of the type \"Hearing "
                                    "(Solicitor Advocate)\" or \"Advocates' Meeting\". Do you want the program to "
                                    "set the other selected steps to \"Hearing (Solicitor Advocate)\"?")))
                return false;
            // The new type is journalled before it is set, as every change
            // of the steps is.
            const QList<TkrObj*> Changed(Others.begin(), Others.end());
            TUserEdit* Entry = UndoUI->CreateUserEdit(udEditWindow, dtProcSteps, Changed, wtEditFAS);
            // The entry may be null, so both uses are guarded and the type is changed either way.
            // The old type of the first step stands for all of them in the entry.
            if (Entry) {
                Entry->SetField(QStringLiteral("Type"));
                Entry->SetOldValue(Others.first()->ProcTypeStr());
            }
            for (TProceduralStep* Step : Others)
                Step->SetProcType(stHearingWithoutCounsel);
            // The new text can be read only now, after the loop has set the type.
            if (Entry)
                Entry->SetNewValue(Others.first()->ProcTypeStr());
        }
        TEditFASForm Form(QApplication::activeWindow());
        Form.SetWindowType(wtEditFAS);
        // The list must be in place before exec, because FormShow merges the steps from it when
        // the window appears.
        Form.SetObList(Objects);
        return Form.exec() == mrOk;
    });
}
