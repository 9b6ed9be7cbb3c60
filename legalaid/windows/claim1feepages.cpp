/*
 * Builds the fixed-fee pages of the claim window and ties their controls to the claim's settings
 * for one nature of proceedings. A click writes its answer into the settings, and the choices that
 * decide the price then run CalcFee, which looks the fee up in the preset tables, stores fee and
 * threshold and shows them. RefreshPage goes the other way, from settings to controls, with
 * FUpdating set so that filling a control is not taken for an answer. The care and private-law
 * pages share a base with the common controls; the other-public-law page stands apart and works
 * out no fee.
 */
#include "legalaid/windows/claim1feepages.h"

#include "core/bill/bill.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/windows/claim1feerules.h"
#include "legalaid/windows/claim1heading.h"
#include "legalaid/windows/claim1memo.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>
#include <optional>

namespace {


// Gives the heading by nature of proceedings; a nature without a page here gets an empty string.
// The texts are what the user reads and need not match the enumerator, as cnpCare2010 is headed
// 2011.
QString PageHeading(TNatureOfProceedings Nature)
{
    switch (Nature) {
    case cnpCare2007: return QStringLiteral("Care (2007)");
    case cnpCare2010: return QStringLiteral("Care (2011)");
    case cnpPublicLaw2010: return QStringLiteral("Other Public Law");
    case cnpChildren2010: return QStringLiteral("Children");
    case cnpFinance2010: return QStringLiteral("Finance");
    case cnpDomesticAbuse2010: return QStringLiteral("Domestic Abuse");
    default: return QString();
    }
}

TNatureOfProceedings PrivateNature(TPrivateLawType Kind)
{
    switch (Kind) {
    case pltChildren: return cnpChildren2010;
    case pltFinance: return cnpFinance2010;
    case pltDomesticAbuse: return cnpDomesticAbuse2010;
    }
    // Reached only by a value outside the three kinds; the page then works on the children
    // settings instead of an undefined nature.
    return cnpChildren2010;
}

// A check box shows the stored answer; an unknown one is greyed.
void ShowAnswer(TkrCheckBox* Box, TClaim1Bool Answer)
{
    const QSignalBlocker Block(Box);
    // Only an unknown answer leaves the box with three states. A box that shows yes or no must
    // have two, or a later click could step it back to the greyed state.
    Box->setTristate(Answer == cbUnknown);
    Box->setCheckState(Answer == cbYes ? Qt::Checked : Answer == cbNo ? Qt::Unchecked : Qt::PartiallyChecked);
}

// An unknown answer counts as not ticked, so the fee calculations treat it like a no until the
// user answers.
bool Ticked(TClaim1Bool Answer) { return Answer == cbYes; }

// Sets a box from stored data without sending its signals, so that showing a value does not look
// like a change of it.
void SetCheckedQuietly(TkrCheckBox* Box, bool Value)
{
    const QSignalBlocker Block(Box);
    Box->setChecked(Value);
}

// A radio group shows a stored value counted from 1 (0: none chosen).
void ShowChoice(TkrRadioGroup* Box, int Stored) { Box->SetItemIndex(Stored - 1); }

// Finds the bill by walking up from the claim to its owner. The result is null without a claim or
// when no owner is a bill, and callers have to test it.
TBill* BillOf(TClaim1* Claim)
{
    return Claim ? dynamic_cast<TBill*>(Claim->FindOwner(u"TBill")) : nullptr;
}

// Follows the chain from bill to case details, matter and court, any link of which may be missing.
// A gap counts as not being the family court, so the older court captions are shown.
bool FamilyCourt(TClaim1* Claim)
{
    const TBill* Bill = BillOf(Claim);
    const TCaseDetails* Details = Bill ? Bill->CaseDetails() : nullptr;
    const TMatter* Matter = Details ? Details->Matter() : nullptr;
    return Matter && Matter->Court() && Matter->Court()->CourtType() == ctFamilyCourt;
}

// The order of the items is part of the data: the item index is cast straight to TFixedFeePresets
// and back, counted from 0. A new item therefore belongs at the end, in step with the enumeration.
// Only the 2010 care page asks for the third one.
const QStringList& PresetItems(bool With2014)
{
    static const QStringList Two{QStringLiteral("2011 - SI 1027"), QStringLiteral("2011 - SI 2066")};
    static const QStringList Three{QStringLiteral("2011 - SI 1027"), QStringLiteral("2011 - SI 2066"),
                                   QStringLiteral("2014 - SI 586")};
    return With2014 ? Three : Two;
}

// Asks about the bill's FAS fees after a presets change of the page's
// nature; Yes updates them.
void OfferFASUpdate(TClaim1* Claim, TNatureOfProceedings Nature, TFixedFeePresets Old, TFixedFeePresets New)
{
    // Nothing is asked when the claim has no bill, when the bill has no FAS fees of this nature,
    // or when the rules say that this change of presets does not call for the question.
    TBill* Bill = BillOf(Claim);
    if (!Bill || !Bill->HasFASFees(Nature) || !kr::PresetsChangeAsksFAS(Nature, Old, New))
        return;
    if (Prompt().Ask(kr::PresetsFASQuestion(), TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No)
        == TPromptAnswer::Yes)
        Bill->UpdateFASFixedFees(Nature);
}

} // namespace

namespace {
void AddTo(QWidget* Area, QWidget* W);
} // namespace

// The shared controls ------------------------------------------------------------------

TClaim1FeePage::TClaim1FeePage(TClaim1PageHost& aHost, TNatureOfProceedings Nature, QWidget* Parent)
    : TClaim1Page(aHost, Parent), FNature(Nature)
{
    // The order of the items matters to TClaim1PrivateLawPage, which inserts its reasons at
    // positions 2 and 3: the heading is item 0, the two columns are item 1 and the stretch is item
    // 2 until then.
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Claim1PageHeading(PageHeading(Nature), this));
    auto* Columns = new QHBoxLayout;
    // The derived constructors fill both areas after this one has run. The grids are not kept in
    // members; they are fetched again through layout() and cast to QGridLayout, so another kind of
    // layout here would break those casts.
    FChoices = new QWidget(this);
    // Two groups a row, so that the page fits the window's smallest size.
    new QGridLayout(FChoices);
    FFigures = new QWidget(this);
    new QGridLayout(FFigures);
    for (QWidget* Area : {FChoices, FFigures}) {
        Area->layout()->setContentsMargins(0, 0, 0, 0);
        Area->layout()->setSpacing(4);
    }
    Columns->addWidget(FChoices, 0, Qt::AlignTop);
    Columns->addWidget(FFigures, 1, Qt::AlignTop);
    Layout->addLayout(Columns);
    Layout->addStretch(1);
    auto* Example = new QLabel(QStringLiteral("The preset fixed fees are provided by way of example and it is the "
                                              "draftsman's responsibility to ensure that the correct fees are being "
                                              "applied."),
                               this);
    Example->setWordWrap(true);
    Layout->addWidget(Example);
    auto* Altered = new QLabel(QStringLiteral("The presets that are used can be altered in the Presets & Fixed "
                                              "Fees window."),
                               this);
    Altered->setWordWrap(true);
    Layout->addWidget(Altered);
}

// Turns the role of a control into its object name. The care and private-law pages have their own
// version that adds a prefix, so that the same role gives different names on different pages.
QString TClaim1FeePage::ControlName(const char* Role) const { return QLatin1String(Role); }

// The name is made while the derived constructor's body runs, so the members that ControlName
// reads, FCare2007 and FKind, have to be set in the initializer list before it.
TkrRadioGroup* TClaim1FeePage::MakeRadio(const char* Role, const QString& Caption, const QStringList& Items)
{
    auto* Box = new TkrRadioGroup(Caption, this);
    Box->setObjectName(ControlName(Role));
    Box->SetItems(Items);
    return Box;
}

TkrCheckBox* TClaim1FeePage::MakeCheck(const char* Role, const QString& Caption)
{
    auto* Box = new TkrCheckBox(Caption, this);
    Box->setObjectName(ControlName(Role));
    return Box;
}

TkrEdit* TClaim1FeePage::MakeEdit(const char* Role)
{
    auto* Box = new TkrEdit(this);
    Box->setObjectName(ControlName(Role));
    Box->setMaximumWidth(110);
    return Box;
}

// Looks the settings up afresh on each call instead of keeping a pointer, since the host's claim
// is the only source. Null without a claim, which is why the handlers test the result before they
// use it.
TClaim12010Settings* TClaim1FeePage::Settings() const
{
    const TClaim1* Claim = Host().Claim();
    return Claim ? Claim->FixedFeeSettings(FNature) : nullptr;
}

// True while this page fills its controls or the host does so for the window. The handlers that
// lead to CalcFee stop then, so a refresh cannot replace a fee typed by hand with the one from the
// table.
bool TClaim1FeePage::Updating() const { return FUpdating || Host().Updating(); }

// Connects a number box to one getter and setter of the settings. Validation only reports text
// that is no number; storing happens on leaving the box. Get and Set are member pointers so that
// one routine serves the fee, threshold, percentage and VAT boxes.
void TClaim1FeePage::MoneyBox(TkrEdit* Box, Currency (TClaim12010Settings::*Get)() const,
                              void (TClaim12010Settings::*Set)(Currency))
{
    Box->OnValidate = [Box] {
        if (kr::ReadFixedFeeNumber(Box->text()))
            return true;
        // The stored value stays; the box keeps the text until the next
        // refresh.
        Prompt().ShowMessage(kr::FixedFeeNumbersOnlyMessage(), TPromptKind::Information);
        return false;
    };
    // The text is read again here, since it may still be the unreadable one that validation
    // refused; then nothing is stored. An unchanged amount is dropped too, which matters for the
    // fixed fee: storing it would also overwrite the threshold on the pages where the two go
    // together.
    Box->OnExit = [this, Box, Get, Set] {
        TClaim12010Settings* S = Settings();
        const std::optional<Currency> Value = kr::ReadFixedFeeNumber(Box->text());
        if (!S || !Value || *Value == (S->*Get)())
            return;
        // The fixed-fee box does not use the setter it was given. It goes through FixedFeeTyped,
        // where the page decides whether the threshold follows.
        if (Box == FFixedFeeBox)
            FixedFeeTyped(*Value);
        else
            (S->*Set)(*Value);
    };
}

// A fee typed by hand is also the threshold fee: typing 750 stores 750 in both. The finance page
// departs from this in its own version.
void TClaim1FeePage::FixedFeeTyped(Currency Value)
{
    if (TClaim12010Settings* S = Settings()) {
        S->SetFixedFee(Value);
        S->SetThresholdFee(Value);
    }
}

// Words the finished group for the matter's court. Both lists have three items in the same order
// of stored values, so a change of court changes the words but not the meaning of the index: the
// second item is stored as 2 either way.
void TClaim1FeePage::SetFinishedCaptions()
{
    const bool Family = FamilyCourt(Host().Claim());
    FFinishedBox->setTitle(Family ? QStringLiteral("Finished with") : QStringLiteral("Finished in"));
    const QStringList Items = Family ? QStringList{QStringLiteral("High Court Judge"),
                                                   QStringLiteral("Circuit\\District\\Costs Judge"),
                                                   QStringLiteral("Other Judge")}
                                     : QStringList{QStringLiteral("High Court"), QStringLiteral("County Court"),
                                                   QStringLiteral("Family Proceedings Court")};
    // The items are replaced only when they differ, and the chosen index is put back afterwards.
    // The constructors create the group empty, so the first refresh always comes through here.
    if (FFinishedBox->Items() != Items) {
        const int Index = FFinishedBox->ItemIndex();
        FFinishedBox->SetItems(Items);
        FFinishedBox->SetItemIndex(Index);
    }
}

// Fills the controls that the care and private-law pages have in common. The derived RefreshPage
// sets FUpdating around the call, and the derived constructor must have created the controls, as
// only the presets group is tested for null.
void TClaim1FeePage::RefreshShared()
{
    TClaim12010Settings* S = Settings();
    if (!S)
        return;
    // Must come before the finished group's choice is shown, since on the first refresh the group
    // has no items to choose from yet.
    SetFinishedCaptions();
    // The 2007 care page has no presets group. The presets count from 0 and are used as the index
    // directly, unlike the answers below, which count from 1 and go through ShowChoice.
    if (FPresetsBox)
        FPresetsBox->SetItemIndex(int(S->FixedFeePresets()));
    ShowChoice(FFinishedBox, int(S->Finished()));
    ShowChoice(FClientsAtStartBox, int(S->NoOfClientsAtStart()));
    ShowChoice(FClientsRetainedBox, int(S->NoOfClientsRetained()));
    SetCheckedQuietly(FOtherProvidersBox, S->OtherProvidersActed());
    SetCheckedQuietly(FHalfFeeBox, S->ChangeOfSolicitorHalfFee());
    FFixedFeeBox->SetTextRemembered(S->FixedFee().ToFixedText(2));
    FPercentageBox->SetTextRemembered(kr::FixedFeeNumberText(S->Percentage()));
    FVatRateBox->SetTextRemembered(kr::FixedFeeNumberText(S->VatRate()));
}

// Shows the stored fee after a calculation without refilling the rest of the page. It reads the
// settings and not the calculated value, so the box shows what was really kept.
void TClaim1FeePage::ShowFee()
{
    if (const TClaim12010Settings* S = Settings())
        FFixedFeeBox->SetTextRemembered(S->FixedFee().ToFixedText(2));
}

// Shows, titles and enables the two client groups, which only a CCMS claim has. It does nothing
// while FUpdating is set, so RefreshPage has to clear the flag before calling it.
void TClaim1FeePage::UpdateClients()
{
    const TClaim1* Claim = Host().Claim();
    if (FUpdating || !Claim)
        return;
    const bool CCMS = Claim->FormType() == cftCCMS;
    FClientsAtStartBox->setVisible(CCMS);
    FClientsRetainedBox->setVisible(CCMS);
    if (!CCMS)
        return;
    // Reads the box and not the settings, so the box must already show the current answer. Without
    // other providers there was no change of solicitor: the retained group is disabled and the
    // title of the first group loses its second half.
    const bool Others = FOtherProvidersBox->isChecked();
    FClientsRetainedBox->setEnabled(Others);
    FClientsAtStartBox->setTitle(Others ? QStringLiteral("No. of Clients represented prior to change of solicitor")
                                        : QStringLiteral("No. of Clients represented"));
    // One client at the start cannot leave one retained.
    if (QRadioButton* One = FClientsRetainedBox->Button(1)) {
        // Qt keeps a child that was disabled by itself disabled when its parent is enabled again,
        // so this button has to be switched back on explicitly. When no other providers acted the
        // whole group is disabled and the button can stay as it is.
        if (FClientsAtStartBox->ItemIndex() == 0)
            One->setEnabled(false);
        else if (Others)
            One->setEnabled(true);
    }
}

// Has to run after the last AddTo on FChoices and after the figures are in place, because it finds
// its rows from what the grids already hold.
void TClaim1FeePage::PlaceClients(std::initializer_list<QWidget*> Checks)
{
    // The check boxes and the link beside the last choice, the two groups
    // under the figures.
    auto* Column = new QWidget(this);
    auto* V = new QVBoxLayout(Column);
    V->setContentsMargins(0, 12, 0, 0);
    for (QWidget* W : Checks)
        V->addWidget(W);
    V->addWidget(FNotesLabel);
    V->addStretch(1);
    auto* Choices = static_cast<QGridLayout*>(FChoices->layout());
    // The first free row below the pairs, rounded up. Four groups fill rows 0 and 1, and (4 + 1) /
    // 2 gives row 2; five groups reach into row 2, and (5 + 1) / 2 gives row 3. The column spans
    // both cells, so a later AddTo could land on top of it.
    Choices->addWidget(Column, (Choices->count() + 1) / 2, 0, 1, 2);
    auto* Grid = static_cast<QGridLayout*>(FFigures->layout());
    // rowCount is asked anew for each group, as the first one adds a row. On the 2007 care page
    // the figures take rows 0 to 2, so the groups go to rows 3 and 4, and the empty row 5 takes up
    // the spare height.
    Grid->addWidget(FClientsAtStartBox, Grid->rowCount(), 0, 1, 3);
    Grid->addWidget(FClientsRetainedBox, Grid->rowCount(), 0, 1, 3);
    Grid->setRowStretch(Grid->rowCount(), 1);
}

// The care pages and the private-law pages have different notes; the flag passed on is true for
// the two care natures.
void TClaim1FeePage::ShowOtherProvidersNote()
{
    Prompt().ShowMessage(kr::OtherProvidersNoteLines(FNature == cnpCare2007 || FNature == cnpCare2010)
                             .join(QLatin1Char('\n')),
                         TPromptKind::Information);
}

// Runs only for a real choice: no settings, a refresh in progress or no chosen item end it before
// anything is stored. It is connected only on pages that have a presets group, so the group is not
// tested for null.
void TClaim1FeePage::PresetsClick()
{
    TClaim12010Settings* S = Settings();
    if (!S || Updating() || FPresetsBox->ItemIndex() < 0)
        return;
    // The old presets must be read before the new ones are stored, since the FAS question compares
    // the two. The page's own fee is recalculated first and does not depend on how the user
    // answers that question.
    const TFixedFeePresets Old = S->FixedFeePresets();
    const auto New = TFixedFeePresets(FPresetsBox->ItemIndex());
    S->SetFixedFeePresets(New);
    CalcFee();
    OfferFASUpdate(Host().Claim(), FNature, Old, New);
}

// Builds the shared controls into the page's areas: the finished group and
// presets with the choices, the three figures, the solicitor answers.
namespace {

// Lays out one figure as a row of three cells: label, box and unit. The width limit makes a long
// label wrap instead of pushing the boxes to the right.
void AddFigure(QWidget* Area, int Row, const QString& Before, TkrEdit* Box, const QString& After)
{
    auto* Grid = static_cast<QGridLayout*>(Area->layout());
    auto* Label = new QLabel(Before, Area);
    Label->setWordWrap(true);
    Label->setMaximumWidth(170);
    Label->setBuddy(Box);
    Grid->addWidget(Label, Row, 0);
    Grid->addWidget(Box, Row, 1);
    if (!After.isEmpty())
        Grid->addWidget(new QLabel(After, Area), Row, 2);
}

void AddTo(QWidget* Area, QWidget* W)
{
    if (auto* Grid = qobject_cast<QGridLayout*>(Area->layout())) {
        // The number of items already present gives the cell, two to a row. The third item finds 2
        // and goes to row 1, column 0; the fourth finds 3 and goes to row 1, column 1. This holds
        // only while each earlier item takes a single cell.
        const int N = Grid->count();
        Grid->addWidget(W, N / 2, N % 2, Qt::AlignTop);
        return;
    }
    static_cast<QBoxLayout*>(Area->layout())->addWidget(W);
}

} // namespace

// Care ----------------------------------------------------------------------------------

TClaim1CarePage::TClaim1CarePage(TClaim1PageHost& aHost, bool Care2007, QWidget* Parent)
    : TClaim1FeePage(aHost, Care2007 ? cnpCare2007 : cnpCare2010, Parent), FCare2007(Care2007)
{
    setObjectName(Care2007 ? QStringLiteral("Care2007Page") : QStringLiteral("Care2010Page"));
    // The items of the choice groups stand in the order of their enumerations, which count from 1.
    // Moving an item would change the meaning of stored answers and the key used to find the fee.
    FRegionBox = MakeRadio("RegionBox", QStringLiteral("Region"),
                           {QStringLiteral("Midlands"), QStringLiteral("North"), QStringLiteral("South"),
                            QStringLiteral("Wales")});
    FClientBox = MakeRadio("ClientBox", QStringLiteral("Client"),
                           {QStringLiteral("Child"), QStringLiteral("Parent"), QStringLiteral("Joined")});
    FActingBox = MakeRadio("ActingBox", QStringLiteral("Acting for"), {QStringLiteral("One"), QStringLiteral("Two or more")});
    // Created without items; SetFinishedCaptions supplies the title and items that suit the court
    // at each refresh.
    FFinishedBox = MakeRadio("FinishedBox", QStringLiteral("Finished in"), {});
    for (QWidget* W : {static_cast<QWidget*>(FRegionBox), static_cast<QWidget*>(FClientBox),
                       static_cast<QWidget*>(FActingBox), static_cast<QWidget*>(FFinishedBox)})
        AddTo(FChoices, W);
    // On the 2007 page FPresetsBox stays null, and so do the special-case boxes further down. Code
    // that serves both pages has to test for that.
    if (!Care2007) {
        FPresetsBox = MakeRadio("FixedFeePresetsBox", QStringLiteral("Presets:"), PresetItems(true));
        AddTo(FChoices, FPresetsBox);
    }
    FFixedFeeBox = MakeEdit("FixedFeeBox");
    FPercentageBox = MakeEdit("PercentageBox");
    FVatRateBox = MakeEdit("VatRateBox");
    AddFigure(FFigures, 0, QStringLiteral("Fixed Fee  \u00A3"), FFixedFeeBox, QString());
    AddFigure(FFigures, 1, QStringLiteral("Percentage "), FPercentageBox, QStringLiteral("%"));
    AddFigure(FFigures, 2, QStringLiteral("VAT Rate"), FVatRateBox, QStringLiteral("%"));

    FOtherProvidersBox = MakeCheck("OtherProvidersActedBox", QStringLiteral("Other Providers Acted"));
    FHalfFeeBox = MakeCheck("ChangeOfSolicitorHalfFeeBox", QStringLiteral("Change Of Solicitor Half Fee"));
    FSolicitorFirstBox =
        MakeCheck("SolicitorFirstActingBox", QStringLiteral("Solicitor is the first firm acting on the case"));
    FClientsAtStartBox =
        MakeRadio("NoOfClientsAtStartBox", QStringLiteral("No. of Clients represented prior to change of solicitor"),
                  {QStringLiteral("One"), QStringLiteral("Two or more")});
    FClientsRetainedBox =
        MakeRadio("NoOfClientsRetainedBox", QStringLiteral("No. of Clients represented following change of solicitor"),
                  {QStringLiteral("None"), QStringLiteral("One"), QStringLiteral("Two or More")});
    FNotesLabel = new QLabel(QStringLiteral("<a href=\"notes\" style=\"color: blue;\">Notes</a>"), this);
    FNotesLabel->setObjectName(Care2007 ? QStringLiteral("Label153") : QStringLiteral("Label154"));
    FNotesLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    if (!Care2007) {
        FSCABox = MakeCheck("SCABox", QStringLiteral("Special Children Act Case"));
        FSCARepresentingBox = MakeCheck("SCARepresentingOthersBox", QStringLiteral("Representing Others"));
        FSCAGuidanceBox = MakeCheck("SCAConsideredGuidanceBox", QStringLiteral("LAA Guidance Considered"));
        FSCALinkedBox = MakeCheck("SCALinkedCasesBox", QStringLiteral("Aware Outcomes and Nil Bills to be"));
        // The second half of the caption of the box above it, set as a separate label to keep the
        // column narrow. It is therefore greyed together with that box in EnableSCABoxes.
        FSCALabel = new QLabel(QStringLiteral("submitted on all linked cases"), this);
        FSCALabel->setObjectName(QStringLiteral("SCALabel"));
        auto* Grid = static_cast<QGridLayout*>(FFigures->layout());
        // The three figures take rows 0 to 2, so the five controls go to rows 3 to 7. PlaceClients
        // comes afterwards and puts the client groups below them, in rows 8 and 9.
        int Row = Grid->rowCount();
        for (QWidget* W : {static_cast<QWidget*>(FSCABox), static_cast<QWidget*>(FSCARepresentingBox),
                           static_cast<QWidget*>(FSCAGuidanceBox), static_cast<QWidget*>(FSCALinkedBox),
                           static_cast<QWidget*>(FSCALabel)})
            Grid->addWidget(W, Row++, 0, 1, 3);
    }

    PlaceClients({FOtherProvidersBox, FHalfFeeBox, FSolicitorFirstBox});

    // Handlers
    const auto Choice = [this](TkrRadioGroup* Box, auto Setter) {
        // Box and Setter are captured by value because the handler outlives this constructor. The
        // index is turned into the stored value by adding 1: "South", the third region, has index
        // 2 and is stored as 3. An index of -1 is no answer and is not stored.
        Box->OnClick = [this, Box, Setter] {
            TPublicLaw2010* S = CareSettings();
            if (!S || Updating() || Box->ItemIndex() < 0)
                return;
            Setter(*S, Box->ItemIndex() + 1);
            CalcFee();
        };
    };
    Choice(FRegionBox, [](TPublicLaw2010& S, int V) { S.SetRegion(TClaim1PublicLawRegion(V)); });
    Choice(FClientBox, [](TPublicLaw2010& S, int V) { S.SetClient(TClaim1PublicLawClient(V)); });
    Choice(FActingBox, [](TPublicLaw2010& S, int V) { S.SetActing(TClaim1PublicLawActing(V)); });
    Choice(FFinishedBox, [](TPublicLaw2010& S, int V) { S.SetFinished(TClaim1CourtFinished(V)); });
    if (FPresetsBox)
        FPresetsBox->OnClick = [this] { PresetsClick(); };
    // Needs no test of Updating(), because Qt sends clicked for the user's clicks and not for
    // setChecked. The flags play no part in CalcFee, so the fee stays as it is.
    const auto Flag = [this](TkrCheckBox* Box, void (TPublicLaw2010::*Set)(bool)) {
        connect(Box, &QCheckBox::clicked, this, [this, Box, Set] {
            if (TPublicLaw2010* S = CareSettings())
                (S->*Set)(Box->isChecked());
        });
    };
    Flag(FHalfFeeBox, &TPublicLaw2010::SetChangeOfSolicitorHalfFee);
    Flag(FSolicitorFirstBox, &TPublicLaw2010::SetSolicitorFirstActing);
    connect(FOtherProvidersBox, &QCheckBox::clicked, this, [this] {
        if (TPublicLaw2010* S = CareSettings()) {
            S->SetOtherProvidersActed(FOtherProvidersBox->isChecked());
            // The answer decides the title of the first client group and whether the second can be
            // used, so both are brought up to date at once.
            UpdateClients();
        }
    });
    FClientsAtStartBox->OnClick = [this] {
        if (TPublicLaw2010* S = CareSettings(); S && FClientsAtStartBox->ItemIndex() >= 0) {
            S->SetNoOfClientsAtStart(TCCMSClientsAtStart(FClientsAtStartBox->ItemIndex() + 1));
            UpdateClients();
        }
    };
    FClientsRetainedBox->OnClick = [this] {
        if (TPublicLaw2010* S = CareSettings(); S && FClientsRetainedBox->ItemIndex() >= 0)
            S->SetNoOfClientsRetained(TCCMSClientsRetained(FClientsRetainedBox->ItemIndex() + 1));
    };
    if (FSCABox) {
        connect(FSCABox, &QCheckBox::clicked, this, [this] {
            if (TPublicLaw2010* S = CareSettings()) {
                S->SetSCA(FSCABox->isChecked());
                EnableSCABoxes();
            }
        });
        Flag(FSCARepresentingBox, &TPublicLaw2010::SetSCARepresentingOthers);
        Flag(FSCAGuidanceBox, &TPublicLaw2010::SetSCAConsideredGuidance);
        Flag(FSCALinkedBox, &TPublicLaw2010::SetSCALinkedCases);
    }
    MoneyBox(FFixedFeeBox, &TClaim12010Settings::FixedFee, &TClaim12010Settings::SetFixedFee);
    MoneyBox(FPercentageBox, &TClaim12010Settings::Percentage, &TClaim12010Settings::SetPercentage);
    MoneyBox(FVatRateBox, &TClaim12010Settings::VatRate, &TClaim12010Settings::SetVatRate);
    connect(FNotesLabel, &QLabel::linkActivated, this, [this] { ShowOtherProvidersNote(); });
}

// On the 2010 page each role gets the same prefix, so RegionBox becomes Care2010RegionBox. The
// 2007 page has three patterns: RegionBox stays as it is, VatRateBox becomes FixedFeeVatRateBox,
// and OtherProvidersActedBox becomes Care2007OtherProvidersActedBox.
QString TClaim1CarePage::ControlName(const char* Role) const
{
    const QString R = QLatin1String(Role);
    if (!FCare2007)
        return QStringLiteral("Care2010") + R;
    // The 2007 page's fee and choice boxes carry no prefix.
    if (R == u"PercentageBox")
        return QStringLiteral("FixedFeePercentageBox");
    if (R == u"VatRateBox")
        return QStringLiteral("FixedFeeVatRateBox");
    if (R == u"FixedFeeBox" || R == u"FinishedBox" || R == u"RegionBox" || R == u"ClientBox" || R == u"ActingBox")
        return R;
    return QStringLiteral("Care2007") + R;
}

// Null both without a claim and when the settings are of another kind, so one test in the callers
// covers both cases.
TPublicLaw2010* TClaim1CarePage::CareSettings() const { return dynamic_cast<TPublicLaw2010*>(Settings()); }

void TClaim1CarePage::RefreshPage()
{
    TPublicLaw2010* S = CareSettings();
    if (!S)
        return;
    // Set only after the early return, so the flag cannot be left on when there are no settings.
    FUpdating = true;
    RefreshShared();
    ShowChoice(FRegionBox, int(S->Region()));
    ShowChoice(FClientBox, int(S->Client()));
    ShowChoice(FActingBox, int(S->Acting()));
    SetCheckedQuietly(FSolicitorFirstBox, S->SolicitorFirstActing());
    if (FSCABox) {
        SetCheckedQuietly(FSCABox, S->SCA());
        SetCheckedQuietly(FSCARepresentingBox, S->SCARepresentingOthers());
        SetCheckedQuietly(FSCAGuidanceBox, S->SCAConsideredGuidance());
        SetCheckedQuietly(FSCALinkedBox, S->SCALinkedCases());
        // Reads the special-case box, so it has to follow the line that fills it.
        EnableSCABoxes();
    }
    // The flag goes off before UpdateClients, which would otherwise return at once and leave the
    // client groups as the previous claim had them.
    FUpdating = false;
    UpdateClients();
}

// The three detail boxes can be used only in a special case. Unticking the main box disables them
// but keeps their ticks and stored answers, so they are there again when it is ticked once more.
void TClaim1CarePage::EnableSCABoxes()
{
    if (!FSCABox)
        return;
    const bool On = FSCABox->isChecked();
    for (TkrCheckBox* Box : {FSCARepresentingBox, FSCAGuidanceBox, FSCALinkedBox})
        Box->setEnabled(On);
    FSCALabel->setStyleSheet(On ? QStringLiteral("color: black;") : QStringLiteral("color: grey;"));
}

void TClaim1CarePage::UpdateClients()
{
    const TClaim1* Claim = Host().Claim();
    // The same test as in the base version, repeated because the line below uses the claim before
    // the base version is called.
    if (FUpdating || !Claim)
        return;
    FSolicitorFirstBox->setVisible(Claim->FormType() == cftCCMS);
    TClaim1FeePage::UpdateClients();
}

// Finds the fee for the chosen client, court, number of clients and region, and stores it as fee
// and threshold. It replaces a fee typed by hand, as a change of any of these choices calls it.
// When there is no table or no entry for the key, the stored fee stays.
void TClaim1CarePage::CalcFee()
{
    TPublicLaw2010* S = CareSettings();
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    if (!S || !Presets || Updating())
        return;
    // The key is made of all four answers, so on a new claim no fee is looked up until the last of
    // them is given.
    for (TkrRadioGroup* Box : {FClientBox, FFinishedBox, FActingBox, FRegionBox})
        if (Box->ItemIndex() < 0)
            return;
    const TCLAIM1AFees* Table = kr::CareFeeTable(*Presets, FCare2007, S->FixedFeePresets());
    const QString Key = kr::CareFeeKey(S->Client(), S->Finished(), S->Acting(), S->Region());
    const std::optional<Currency> Entry = Table ? kr::CareFeeEntry(*Table, Key) : std::nullopt;
    if (!Entry)
        return;
    Currency Fee = *Entry;
    // Only the 2010 page adjusts the fee of a joined party with two or more clients, using the
    // number of clients in the case details. Without a bill or case details the rule is given 0
    // clients.
    if (!FCare2007 && S->Client() == pucJoined && FActingBox->ItemIndex() == 1) {
        const TBill* Bill = BillOf(Host().Claim());
        Fee = kr::JoinedCareFee(Fee, Bill && Bill->CaseDetails() ? Bill->CaseDetails()->ClientCount() : 0);
    }
    S->SetFixedFee(Fee);
    // The threshold takes the fee as read back from the settings, so the two agree even if the
    // setter adjusts the amount.
    S->SetThresholdFee(S->FixedFee());
    ShowFee();
}

// Other public law ---------------------------------------------------------------------

TClaim1OtherPublicLawPage::TClaim1OtherPublicLawPage(TClaim1PageHost& aHost, QWidget* Parent)
    : TClaim1Page(aHost, Parent)
{
    setObjectName(QStringLiteral("OtherPublicLawPage"));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Claim1PageHeading(PageHeading(cnpPublicLaw2010), this));
    FOtherProvidersBox = new TkrCheckBox(QStringLiteral("Other Providers Acted"), this);
    FOtherProvidersBox->setObjectName(QStringLiteral("PublicLawOtherProvidersActedBox"));
    FPresetsBox = new TkrRadioGroup(QStringLiteral("Presets:"), this);
    FPresetsBox->setObjectName(QStringLiteral("PublicLawFixedFeePresetsBox"));
    FPresetsBox->SetItems(PresetItems(false));
    FFamilyRatesBox = new TkrRadioGroup(QStringLiteral("Mark CCMS work as claimed under"), this);
    FFamilyRatesBox->setObjectName(QStringLiteral("FamilyRatesBox"));
    FFamilyRatesBox->SetItems(
        {QStringLiteral("Care Remuneration Hourly Rates"), QStringLiteral("Prescribed Hourly Rates")});
    Layout->addWidget(FOtherProvidersBox);
    Layout->addWidget(FPresetsBox, 0, Qt::AlignLeft);
    Layout->addWidget(FFamilyRatesBox, 0, Qt::AlignLeft);
    Layout->addStretch(1);

    connect(FOtherProvidersBox, &QCheckBox::clicked, this, [this] {
        if (TPublicLaw2010* S = Settings())
            S->SetOtherProvidersActed(FOtherProvidersBox->isChecked());
    });
    // This page has no updating flag of its own and relies on the host's. No fee is calculated
    // after the change, as the page has none; only the bill's FAS fees may need an update.
    FPresetsBox->OnClick = [this] {
        TPublicLaw2010* S = Settings();
        if (!S || Host().Updating() || FPresetsBox->ItemIndex() < 0)
            return;
        const TFixedFeePresets Old = S->FixedFeePresets();
        const auto New = TFixedFeePresets(FPresetsBox->ItemIndex());
        S->SetFixedFeePresets(New);
        OfferFASUpdate(Host().Claim(), cnpPublicLaw2010, Old, New);
    };
    FFamilyRatesBox->OnClick = [this] {
        // The two items stand for a yes or no: index 0, the care remuneration rates, is stored as
        // false, and index 1, the prescribed rates, as true.
        if (TPublicLaw2010* S = Settings(); S && FFamilyRatesBox->ItemIndex() >= 0)
            S->SetFamilyRates(FFamilyRatesBox->ItemIndex() == 1);
    };
}

TPublicLaw2010* TClaim1OtherPublicLawPage::Settings() const
{
    const TClaim1* Claim = Host().Claim();
    return Claim ? Claim->OtherPublicLaw2010Settings() : nullptr;
}

void TClaim1OtherPublicLawPage::RefreshPage()
{
    const TPublicLaw2010* S = Settings();
    if (!S)
        return;
    FPresetsBox->SetItemIndex(int(S->FixedFeePresets()));
    SetCheckedQuietly(FOtherProvidersBox, S->OtherProvidersActed());
    FFamilyRatesBox->SetItemIndex(S->FamilyRates() ? 1 : 0);
    // The refresh may follow a change of the claim's form type, so the family rates are enabled or
    // disabled again here.
    EnablePage();
}

// The choice of rates applies to CCMS claims only. Without a claim the group is disabled as well.
void TClaim1OtherPublicLawPage::EnablePage()
{
    const TClaim1* Claim = Host().Claim();
    FFamilyRatesBox->setEnabled(Claim && Claim->FormType() == cftCCMS);
}

// Private family law -------------------------------------------------------------------

TClaim1PrivateLawPage::TClaim1PrivateLawPage(TClaim1PageHost& aHost, TPrivateLawType Kind, QWidget* Parent)
    : TClaim1FeePage(aHost, PrivateNature(Kind), Parent), FKind(Kind)
{
    setObjectName(ControlName("Page"));
    FRegionBox = MakeRadio("RegionBox", QStringLiteral("Region"), {QStringLiteral("London"), QStringLiteral("Other")});
    FFinishedBox = MakeRadio("FinishedBox", QStringLiteral("Finished in"), {});
    FPresetsBox = MakeRadio("FixedFeePresetsBox", QStringLiteral("Presets:"), PresetItems(false));
    for (QWidget* W : {static_cast<QWidget*>(FRegionBox), static_cast<QWidget*>(FFinishedBox),
                       static_cast<QWidget*>(FPresetsBox)})
        AddTo(FChoices, W);
    // Domestic abuse has no level 3 box and only finance has the settlement fee. The members left
    // null here are tested wherever they are used, starting with the loop that lays the boxes out.
    if (Kind != pltDomesticAbuse)
        FLevel3Box = MakeCheck("Level3Box", QStringLiteral("Level 3"));
    FLevel4Box = MakeCheck("Level4Box", QStringLiteral("Level 4"));
    FEnforcementBox = MakeCheck("EnforcementBox", QStringLiteral("Enforcement"));
    if (Kind == pltFinance)
        FSettlementBox = MakeCheck("SettlementFeeBox", QStringLiteral("Settlement Fee"));
    auto* Levels = new QWidget(this);
    auto* LevelsLayout = new QVBoxLayout(Levels);
    LevelsLayout->setContentsMargins(0, 12, 0, 0);
    for (TkrCheckBox* Box : {FLevel3Box, FLevel4Box, FEnforcementBox, FSettlementBox})
        if (Box)
            LevelsLayout->addWidget(Box);
    AddTo(FChoices, Levels);

    FFixedFeeBox = MakeEdit("FixedFeeBox");
    FPercentageBox = MakeEdit("PercentageBox");
    FVatRateBox = MakeEdit("VatRateBox");
    AddFigure(FFigures, 0, QStringLiteral("Fixed Fee  \u00A3"), FFixedFeeBox, QString());
    int Row = 1;
    if (Kind == pltFinance) {
        // Made by hand and not with MakeEdit, so its object name has no Finance prefix.
        FThresholdBox = new TkrEdit(this);
        FThresholdBox->setObjectName(QStringLiteral("ThresholdFeeBox"));
        FThresholdBox->setMaximumWidth(110);
        AddFigure(FFigures, Row++, QStringLiteral("Fixed Fee For Threshold Calculation  \u00A3"), FThresholdBox,
                  QString());
    }
    AddFigure(FFigures, Row++, QStringLiteral("Percentage "), FPercentageBox, QStringLiteral("%"));
    // Row has moved on by one on the finance page, where the threshold takes row 1. The VAT rate
    // is thus in row 3 there and in row 2 on the other two pages.
    AddFigure(FFigures, Row++, QStringLiteral("VAT Rate"), FVatRateBox, QStringLiteral("%"));
    FPaymentOnAccountBox = MakeCheck("PaymentOnAccountBox", QStringLiteral("Payment on Account Claimed?"));
    static_cast<QGridLayout*>(FFigures->layout())->addWidget(FPaymentOnAccountBox, Row++, 0, 1, 3);

    FOtherProvidersBox = MakeCheck("OtherProvidersActedBox", QStringLiteral("Other Providers Acted"));
    FHalfFeeBox = MakeCheck("ChangeOfSolicitorHalfFeeBox", QStringLiteral("Change Of Solicitor Half Fee"));
    // The client answers are stored as index plus 1 here too: "None" retained is stored as 1 and
    // "One" as 2, which leaves 0 for no answer.
    FClientsAtStartBox =
        MakeRadio("NoOfClientsAtStartBox", QStringLiteral("No. of Clients represented prior to change of solicitor"),
                  {QStringLiteral("One"), QStringLiteral("Two")});
    FClientsRetainedBox =
        MakeRadio("NoOfClientsRetainedBox", QStringLiteral("No. of Clients represented following change of solicitor"),
                  {QStringLiteral("None"), QStringLiteral("One")});
    FNotesLabel = new QLabel(QStringLiteral("<a href=\"notes\" style=\"color: blue;\">Notes</a>"), this);
    FNotesLabel->setObjectName(Kind == pltChildren  ? QStringLiteral("Label155")
                               : Kind == pltFinance ? QStringLiteral("Label156")
                                                    : QStringLiteral("Label157"));
    FNotesLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    PlaceClients({FOtherProvidersBox, FHalfFeeBox});

    auto* ReasonsLabel = new QLabel(QStringLiteral("If you did not undertake work at all levels covered by your "
                                                   "certificate, please explain why:"),
                                    this);
    ReasonsLabel->setWordWrap(true);
    FReasonsBox = new TClaim1Memo(this);
    FReasonsBox->setObjectName(ControlName("WorkAtAllLevelsReasonsBox"));
    FReasonsBox->SetCaption(ReasonsLabel->text());
    FReasonsBox->setMaximumHeight(80);
    ReasonsLabel->setBuddy(FReasonsBox);
    auto* Layout = static_cast<QVBoxLayout*>(layout());
    // Positions 2 and 3 lie directly below the columns and above the stretch, so the reasons stay
    // with the controls and the two notes remain at the bottom.
    Layout->insertWidget(2, ReasonsLabel);
    Layout->insertWidget(3, FReasonsBox);

    // Handlers
    FRegionBox->OnClick = [this] {
        TPrivateLaw2010* S = PrivateSettings();
        if (!S || Updating() || FRegionBox->ItemIndex() < 0)
            return;
        const auto Region = TClaim1PrivateLawRegion(FRegionBox->ItemIndex() + 1);
        S->SetRegion(Region);
        // The region is kept in two places, the settings of this nature and the claim's provider
        // location, and both have to change together. The claim cannot be null here, because the
        // settings came from it.
        Host().Claim()->SetProviderLocation(Region);
        CalcFee();
    };
    FFinishedBox->OnClick = [this] {
        TPrivateLaw2010* S = PrivateSettings();
        if (!S || Updating() || FFinishedBox->ItemIndex() < 0)
            return;
        S->SetFinished(TClaim1CourtFinished(FFinishedBox->ItemIndex() + 1));
        CalcFee();
    };
    FPresetsBox->OnClick = [this] { PresetsClick(); };
    if (FLevel3Box)
        LevelClick(FLevel3Box, &TPrivateLaw2010::SetLevel3);
    LevelClick(FLevel4Box, &TPrivateLaw2010::SetLevel4);
    LevelClick(FEnforcementBox, &TPrivateLaw2010::SetEnforcement);
    if (FSettlementBox)
        LevelClick(FSettlementBox, &TPrivateLaw2010::SetSettlementFee);
    const auto Flag = [this](TkrCheckBox* Box, void (TClaim12010Settings::*Set)(bool)) {
        connect(Box, &QCheckBox::clicked, this, [this, Box, Set] {
            if (TPrivateLaw2010* S = PrivateSettings())
                (S->*Set)(Box->isChecked());
        });
    };
    Flag(FHalfFeeBox, &TClaim12010Settings::SetChangeOfSolicitorHalfFee);
    connect(FPaymentOnAccountBox, &QCheckBox::clicked, this, [this] {
        if (TPrivateLaw2010* S = PrivateSettings())
            S->SetPaymentOnAccount(FPaymentOnAccountBox->isChecked());
    });
    connect(FOtherProvidersBox, &QCheckBox::clicked, this, [this] {
        if (TPrivateLaw2010* S = PrivateSettings()) {
            S->SetOtherProvidersActed(FOtherProvidersBox->isChecked());
            UpdateClients();
        }
    });
    FClientsAtStartBox->OnClick = [this] {
        if (TPrivateLaw2010* S = PrivateSettings(); S && FClientsAtStartBox->ItemIndex() >= 0) {
            S->SetNoOfClientsAtStart(TCCMSClientsAtStart(FClientsAtStartBox->ItemIndex() + 1));
            UpdateClients();
        }
    };
    FClientsRetainedBox->OnClick = [this] {
        if (TPrivateLaw2010* S = PrivateSettings(); S && FClientsRetainedBox->ItemIndex() >= 0)
            S->SetNoOfClientsRetained(TCCMSClientsRetained(FClientsRetainedBox->ItemIndex() + 1));
    };
    FReasonsBox->OnExit = [this] {
        TPrivateLaw2010* S = PrivateSettings();
        if (!S)
            return;
        // The text is stored and then compared with what the settings return. If they kept
        // something else, the box is made to show it, so that screen and claim agree.
        S->SetWorkAtAllLevelsReasons(FReasonsBox->toPlainText());
        if (FReasonsBox->toPlainText() != S->WorkAtAllLevelsReasons())
            FReasonsBox->setPlainText(S->WorkAtAllLevelsReasons());
    };
    MoneyBox(FFixedFeeBox, &TClaim12010Settings::FixedFee, &TClaim12010Settings::SetFixedFee);
    MoneyBox(FPercentageBox, &TClaim12010Settings::Percentage, &TClaim12010Settings::SetPercentage);
    MoneyBox(FVatRateBox, &TClaim12010Settings::VatRate, &TClaim12010Settings::SetVatRate);
    if (FThresholdBox)
        MoneyBox(FThresholdBox, &TClaim12010Settings::ThresholdFee, &TClaim12010Settings::SetThresholdFee);
    connect(FNotesLabel, &QLabel::linkActivated, this, [this] { ShowOtherProvidersNote(); });
}

QString TClaim1PrivateLawPage::ControlName(const char* Role) const
{
    const char* Prefix = FKind == pltChildren ? "Children" : FKind == pltFinance ? "Finance" : "DomesticAbuse";
    return QLatin1String(Prefix) + QLatin1String(Role);
}

TPrivateLaw2010* TClaim1PrivateLawPage::PrivateSettings() const { return dynamic_cast<TPrivateLaw2010*>(Settings()); }

// Connects a yes/no question that may still be unanswered. It stores the answer, works out the fee
// again and, on the finance page, updates which boxes exclude each other.
void TClaim1PrivateLawPage::LevelClick(TkrCheckBox* Box, void (TPrivateLaw2010::*Set)(TClaim1Bool))
{
    connect(Box, &QCheckBox::clicked, this, [this, Box, Set] {
        TPrivateLaw2010* S = PrivateSettings();
        if (!S || Updating())
            return;
        // A click answers the question: the greyed state goes.
        const bool On = Box->checkState() == Qt::Checked;
        {
            const QSignalBlocker Block(Box);
            Box->setTristate(false);
            Box->setChecked(On);
        }
        (S->*Set)(On ? cbYes : cbNo);
        CalcFee();
        if (FKind == pltFinance)
            UpdateFinanceBoxes();
    });
}

void TClaim1PrivateLawPage::RefreshPage()
{
    TPrivateLaw2010* S = PrivateSettings();
    if (!S)
        return;
    FUpdating = true;
    RefreshShared();
    ShowChoice(FRegionBox, int(S->Region()));
    if (FLevel3Box)
        ShowAnswer(FLevel3Box, S->Level3());
    ShowAnswer(FLevel4Box, S->Level4());
    ShowAnswer(FEnforcementBox, S->Enforcement());
    if (FSettlementBox)
        ShowAnswer(FSettlementBox, S->SettlementFee());
    if (FThresholdBox)
        FThresholdBox->SetTextRemembered(S->ThresholdFee().ToFixedText(2));
    SetCheckedQuietly(FPaymentOnAccountBox, S->PaymentOnAccount());
    // The text is set only when it differs, because setPlainText would reset the cursor and the
    // undo history of the memo.
    if (FReasonsBox->toPlainText() != S->WorkAtAllLevelsReasons())
        FReasonsBox->setPlainText(S->WorkAtAllLevelsReasons());
    // Both updates below return while the flag is set, so it has to be cleared first. The finance
    // branch needs no call of UpdateClients, since UpdateFinanceBoxes ends with one.
    FUpdating = false;
    if (FKind == pltFinance)
        UpdateFinanceBoxes();
    else
        UpdateClients();
}

void TClaim1PrivateLawPage::UpdateClients() { TClaim1FeePage::UpdateClients(); }

// On the finance page the settlement fee excludes level 4 and enforcement. Ticking the settlement
// fee disables those two, and ticking either of them disables the settlement fee; unticking frees
// the other side again. Level 3 can go with both.
void TClaim1PrivateLawPage::UpdateFinanceBoxes()
{
    if (FUpdating || !FSettlementBox)
        return;
    const bool Settlement = FSettlementBox->checkState() == Qt::Checked;
    FLevel4Box->setEnabled(!Settlement);
    FEnforcementBox->setEnabled(!Settlement);
    FSettlementBox->setEnabled(FLevel4Box->checkState() != Qt::Checked
                               && FEnforcementBox->checkState() != Qt::Checked);
    UpdateClients();
}

// Works out the fee from region, court, presets and the ticked levels. The handlers in this class
// test Updating() before they call it, as there is no such test here. Region and court must both
// be chosen; without a table or figures for them the stored fee stays.
void TClaim1PrivateLawPage::CalcFee()
{
    TPrivateLaw2010* S = PrivateSettings();
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    if (!S || !Presets || FFinishedBox->ItemIndex() < 0 || FRegionBox->ItemIndex() < 0)
        return;
    const TPFLRSFees* Table = kr::PrivateLawFeeTable(*Presets, FKind, S->FixedFeePresets());
    const std::optional<kr::TPrivateLawFigures> Figures =
        Table ? kr::PrivateLawFigures(*Table, S->Region(), S->Finished()) : std::nullopt;
    if (!Figures)
        return;
    kr::TPrivateLawFee Fee;
    // The kinds differ in the answers they count: children have no settlement fee, and domestic
    // abuse has neither that nor level 3. An unanswered question counts as no.
    switch (FKind) {
    case pltChildren:
        Fee = kr::ChildrenFee(*Figures, Ticked(S->Level3()), Ticked(S->Level4()), Ticked(S->Enforcement()));
        break;
    case pltFinance:
        Fee = kr::FinanceFee(*Figures, Ticked(S->Level3()), Ticked(S->Level4()), Ticked(S->SettlementFee()),
                             Ticked(S->Enforcement()));
        break;
    case pltDomesticAbuse: Fee = kr::DomesticAbuseFee(*Figures, Ticked(S->Level4()), Ticked(S->Enforcement())); break;
    }
    S->SetFixedFee(Fee.Fee);
    // The rules return the threshold separately, so it may differ from the fee. It is stored for
    // all three kinds, though only the finance page has a box that shows it.
    S->SetThresholdFee(Fee.Threshold);
    ShowFee();
}

// Adds the threshold box to the shared version, since a calculation changes both amounts and the
// finance page shows both.
void TClaim1PrivateLawPage::ShowFee()
{
    TClaim1FeePage::ShowFee();
    if (const TClaim12010Settings* S = Settings(); S && FThresholdBox)
        FThresholdBox->SetTextRemembered(S->ThresholdFee().ToFixedText(2));
}

void TClaim1PrivateLawPage::FixedFeeTyped(Currency Value)
{
    // The finance page keeps its threshold apart from the fee.
    if (FKind != pltFinance) {
        TClaim1FeePage::FixedFeeTyped(Value);
        return;
    }
    // Only the fee changes: with 800 typed over a fee of 1000, the threshold keeps its value until
    // it is typed in its own box or CalcFee runs again.
    if (TClaim12010Settings* S = Settings())
        S->SetFixedFee(Value);
}
