/*
 * Builds and runs the claim window, where a list of sections at the left picks one page of a stack
 * and the pages show and edit the TClaim1 of the current bill. Five pages are built here; the rest
 * are objects that take the window as their host. Handlers set by the Connect methods write to the
 * claim, the Refresh methods bring its values back, and EnablePageControls then enables, hides or
 * swaps controls. FUpdating is raised while a refresh fills a page. Text boxes listed in
 * ClaimTextFields share one path for storing and showing. The constructor must build the pages
 * before it connects handlers to their boxes.
 */
#include "legalaid/windows/claim1form.h"

#include "legalaid/windows/claim1counselpages.h"
#include "legalaid/windows/claim1feepages.h"
#include "legalaid/windows/claim1heading.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/commandhub.h"
#include "legalaid/claim1.h"
#include "legalaid/windows/ccmsadvancedform.h"
#include "windows/base/formmessages.h"
#include "windows/base/mnemonics.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Fixed text colours for captions that follow the state of a box: black when it is enabled, grey
// when it is not, and silver for the caption of an appeal's previous assessment date. They do not
// follow the program's palette, which is what SetDefaultLabelColour is for.
const QColor LabelBlack(0, 0, 0);
const QColor LabelGrey(128, 128, 128);
const QColor LabelSilver(192, 192, 192);

// The order is part of the meaning. For legal help and for the costs of all providers the item
// number is cast straight to TClaim1Bool, and the refresh sets the item from the stored value, so
// moving an item would change what existing claims show.
const QStringList& Answers3()
{
    static const QStringList Items{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Unknown")};
    return Items;
}

// Yes is item 0 and No is item 1. The groups wired through OnAnswer store that number as it is, so
// there a Yes is held as 0; the wasted costs group instead turns item 0 into true.
const QStringList& Answers2()
{
    static const QStringList Items{QStringLiteral("Yes"), QStringLiteral("No")};
    return Items;
}

// Works on a copy of the label's own palette and changes just the WindowText role, so its other
// colours stay. Without a colour group named, Qt sets the role for the active, inactive and
// disabled states alike.
void SetLabelColour(QLabel* Label, const QColor& Colour)
{
    QPalette P = Label->palette();
    P.setColor(QPalette::WindowText, Colour);
    Label->setPalette(P);
}

// The label takes the text colour of the program's palette again.
void SetDefaultLabelColour(QLabel* Label)
{
    QPalette P = Label->palette();
    P.setColor(QPalette::WindowText, QApplication::palette(Label).color(QPalette::WindowText));
    Label->setPalette(P);
}

// Sets a box from code without its signals going out, so that a refresh is not taken for a click
// by whatever listens to them. The blocker puts the previous blocking state back when the function
// returns.
void SetChecked(QAbstractButton* Box, bool Value)
{
    const QSignalBlocker Block(Box);
    Box->setChecked(Value);
}

// A memo whose window stores it when it is left.
class TClaimTextMemo final : public TkrMemo
{
public:
    using TkrMemo::TkrMemo;
    // Empty until ConnectTextFields sets it, hence the test before the call: calling an empty
    // std::function throws.
    std::function<void()> OnExit;
    // The inherited exit runs first and the window's handler after it, so the handler works on a
    // memo that has finished its own leaving.
    void ControlExit() override
    {
        TkrMemo::ControlExit();
        if (OnExit)
            OnExit();
    }
};

// An outcome box: Delete or Backspace clears its choice, which stores the
// outcome's none value when the box is left.
class TOutcomeBox final : public TkrComboBox
{
public:
    using TkrComboBox::TkrComboBox;

protected:
    // Clearing sets the index to -1 and writes nothing to the claim yet; the exit handler in
    // ConnectOutcome later turns -1 into 0. The return keeps the inherited combo box from acting
    // on the same key as well.
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->key() == Qt::Key_Delete || Event->key() == Qt::Key_Backspace) {
            setCurrentIndex(-1);
            Event->accept();
            return;
        }
        TkrComboBox::keyPressEvent(Event);
    }
};


// Creates a named radio group. Parent owns it in the usual Qt way, so the pointers the window
// keeps are for access and are not deleted through them. Items are numbered from 0 in the order
// given, and the handlers store or compare those numbers.
TkrRadioGroup* Radio(const char* Name, const QString& Caption, const QStringList& Items, QWidget* Parent)
{
    auto* Box = new TkrRadioGroup(Caption, Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->SetItems(Items);
    return Box;
}

TkrCheckBox* Check(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* Box = new TkrCheckBox(Caption, Parent);
    Box->setObjectName(QLatin1String(Name));
    return Box;
}

// A MaxLength of zero or less leaves the edit's own limit alone.
TkrEdit* Edit(const char* Name, QWidget* Parent, int MaxLength = 0)
{
    auto* Box = new TkrEdit(Parent);
    Box->setObjectName(QLatin1String(Name));
    if (MaxLength > 0)
        Box->setMaxLength(MaxLength);
    return Box;
}

} // namespace

namespace {

// The text boxes that write a text of the claim when left and then show
// what the claim kept, with the field index a search hit names them by.
struct TTextField
{
    // The key that MakeTextBox and TextBox search by. Both stop at the first match, so a name must
    // appear in one row. The box's object name is this name with Box added: ClaimRef gives
    // ClaimRefBox.
    const char* Name;
    // The page whose refresh fills the box: ShowTexts picks out the rows with its page number. A
    // wrong page here leaves the box unfilled when its real page is shown.
    int Page;
    // GetIndexedControl compares this with the index of a search hit; -1 marks a row that has no
    // index of its own.
    int Index;
    // Decides in MakeTextBox between a TClaimTextMemo and a TkrEdit. Code that casts the box to
    // one or the other without a check relies on this flag, so changing it for a row means looking
    // at the places that use that box.
    bool Memo;
    // Plain function pointers, so that one loop can serve texts and dates alike. Get gives the
    // text to show, and Set takes what was typed.
    QString (*Get)(const TClaim1&);
    void (*Set)(TClaim1&, const QString&);
};

// The accessor is a template argument, so each use makes an ordinary function whose address fits
// the table's pointer type. The QString built around the result lets accessors differ in what they
// return, as long as it converts to a string.
template <auto Get>
QString GetText(const TClaim1& Claim)
{
    return QString((Claim.*Get)());
}
template <auto Set>
void SetText(TClaim1& Claim, const QString& Value)
{
    (Claim.*Set)(Value);
}
// For members that are date objects rather than strings: the accessor gives a pointer to the date,
// and its text is read from there. SetDate writes through the same accessor, so such a row names
// one member twice instead of a getter and a setter.
template <auto Date>
QString GetDate(const TClaim1& Claim)
{
    return (Claim.*Date)()->DateStr();
}
template <auto Date>
void SetDate(TClaim1& Claim, const QString& Value)
{
    (Claim.*Date)()->SetDateStr(Value);
}

} // namespace

// Raises the window's updating flag for the life of a block. ClaimTypeClick and FormTypeClick
// return at once while it is up, so filling the radio groups from the claim cannot write back a
// half-shown state.
class TClaim1Form::TUpdatingScope
{
public:
    explicit TUpdatingScope(bool& Flag) : FFlag(Flag), FWas(Flag) { FFlag = true; }
    // Puts back the value found at the start instead of clearing the flag. With one refresh inside
    // another, the inner scope ends with the flag still true and the outer one lowers it.
    ~TUpdatingScope() { FFlag = FWas; }
    TUpdatingScope(const TUpdatingScope&) = delete;
    TUpdatingScope& operator=(const TUpdatingScope&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

namespace {

// A row's position is also the position of its box in FTextBoxes. A new row therefore needs a
// MakeTextBox call with the same name in one of the page builders, or ConnectTextFields stops on
// its assertion in a debug build. The row's page has to agree with what kr::Claim1FieldPage gives
// for its index, since a search opens the page by that function and then takes the box from here.
const TTextField ClaimTextFields[] = {
    // The general page
    {"CostsOfAllSolicitorsReasons", kr::c1pGeneral, 0, true, &GetText<&TClaim1::CostsOfAllSolicitorsReasons>, &SetText<&TClaim1::SetCostsOfAllSolicitorsReasons>},
    {"DateOfCourtAssessment", kr::c1pGeneral, 5, false, &GetDate<&TClaim1::DateOfCourtAssessment>, &SetDate<&TClaim1::DateOfCourtAssessment>},
    {"BillRefAppeal", kr::c1pGeneral, 6, false, &GetText<&TClaim1::BillRefAppeal>, &SetText<&TClaim1::SetBillRefAppeal>},
    {"RoutineDate", kr::c1pGeneral, 7, false, &GetDate<&TClaim1::RoutineDate>, &SetDate<&TClaim1::RoutineDate>},
    {"DateClientApproval", kr::c1pGeneral, 8, false, &GetDate<&TClaim1::DateClientApproval>, &SetDate<&TClaim1::DateClientApproval>},
    {"LegalHelpSignedDate", kr::c1pGeneral, 9, false, &GetText<&TClaim1::LegalHelpSignedDateStr>, &SetText<&TClaim1::SetLegalHelpSignedDateStr>},
    {"ClaimRef", kr::c1pGeneral, 10, false, &GetText<&TClaim1::ClaimRef>, &SetText<&TClaim1::SetClaimRef>},
    {"RoutineFE", kr::c1pGeneral, -1, false, &GetText<&TClaim1::RoutineFE>, &SetText<&TClaim1::SetRoutineFE>},
    {"StageNo", kr::c1pGeneral, -1, false, &GetText<&TClaim1::StageNo>, &SetText<&TClaim1::SetStageNo>},
    // The outcome page
    {"LateSubmissionReasons", kr::c1pOutcome, 1, true, &GetText<&TClaim1::LateSubmissionReasons>, &SetText<&TClaim1::SetLateSubmissionReasons>},
    {"IssueOfProceedingsDate", kr::c1pOutcome, 11, false, &GetText<&TClaim1::IssueOfProceedingsDateStr>, &SetText<&TClaim1::SetIssueOfProceedingsDateStr>},
    {"FinalWorkDate", kr::c1pOutcome, 12, false, &GetText<&TClaim1::FinalWorkDateStr>, &SetText<&TClaim1::SetFinalWorkDateStr>},
    {"LateSubmissionDate", kr::c1pOutcome, 13, false, &GetText<&TClaim1::LateSubmissionDateStr>, &SetText<&TClaim1::SetLateSubmissionDateStr>},
    // The panel page
    {"CertificationName", kr::c1pPanel, 2, false, &GetText<&TClaim1::CertificationName>, &SetText<&TClaim1::SetCertificationName>},
    {"PanelMemberName1", kr::c1pPanel, 3, false, &GetText<&TClaim1::PanelMemberName1>, &SetText<&TClaim1::SetPanelMemberName1>},
    {"PanelMemberName2", kr::c1pPanel, 4, false, &GetText<&TClaim1::PanelMemberName2>, &SetText<&TClaim1::SetPanelMemberName2>},
    // The debtor page
    {"DebtorTitle", kr::c1pDebtor, 14, false, &GetText<&TClaim1::DebtorTitle>, &SetText<&TClaim1::SetDebtorTitle>},
    {"DebtorInitials", kr::c1pDebtor, 15, false, &GetText<&TClaim1::DebtorInitials>, &SetText<&TClaim1::SetDebtorInitials>},
    {"DebtorSurname", kr::c1pDebtor, 16, false, &GetText<&TClaim1::DebtorSurname>, &SetText<&TClaim1::SetDebtorSurname>},
    {"DebtorFirstName", kr::c1pDebtor, 17, false, &GetText<&TClaim1::DebtorFirstName>, &SetText<&TClaim1::SetDebtorFirstName>},
    {"DebtorDateOfBirth", kr::c1pDebtor, 18, false, &GetText<&TClaim1::DebtorDateOfBirth>, &SetText<&TClaim1::SetDebtorDateOfBirth>},
    {"DebtorNationalInsurance", kr::c1pDebtor, 19, false, &GetText<&TClaim1::DebtorNationalInsurance>, &SetText<&TClaim1::SetDebtorNationalInsurance>},
    {"DebtorAddress", kr::c1pDebtor, 20, false, &GetText<&TClaim1::DebtorAddress>, &SetText<&TClaim1::SetDebtorAddress>},
    {"DebtorTown", kr::c1pDebtor, 21, false, &GetText<&TClaim1::DebtorTown>, &SetText<&TClaim1::SetDebtorTown>},
    {"DebtorCounty", kr::c1pDebtor, 22, false, &GetText<&TClaim1::DebtorCounty>, &SetText<&TClaim1::SetDebtorCounty>},
    {"DebtorPostCode", kr::c1pDebtor, 23, false, &GetText<&TClaim1::DebtorPostCode>, &SetText<&TClaim1::SetDebtorPostCode>},
    {"DebtorPhoneNoWork", kr::c1pDebtor, 24, false, &GetText<&TClaim1::DebtorPhoneNoWork>, &SetText<&TClaim1::SetDebtorPhoneNoWork>},
    {"DebtorPhoneNoHome", kr::c1pDebtor, 25, false, &GetText<&TClaim1::DebtorPhoneNoHome>, &SetText<&TClaim1::SetDebtorPhoneNoHome>},
    {"DebtorMobileNo", kr::c1pDebtor, 26, false, &GetText<&TClaim1::DebtorMobileNo>, &SetText<&TClaim1::SetDebtorMobileNo>},
    {"DebtorEmailAddress", kr::c1pDebtor, 27, false, &GetText<&TClaim1::DebtorEmailAddress>, &SetText<&TClaim1::SetDebtorEmailAddress>},
    {"DebtorSolicitor", kr::c1pDebtor, 28, false, &GetText<&TClaim1::DebtorSolicitor>, &SetText<&TClaim1::SetDebtorSolicitor>},
    {"DebtorJob", kr::c1pDebtor, 29, false, &GetText<&TClaim1::DebtorJob>, &SetText<&TClaim1::SetDebtorJob>},
    {"DebtorEmployer", kr::c1pDebtor, 30, false, &GetText<&TClaim1::DebtorEmployer>, &SetText<&TClaim1::SetDebtorEmployer>},
    {"DebtorEmployerAddress", kr::c1pDebtor, 31, false, &GetText<&TClaim1::DebtorEmployerAddress>, &SetText<&TClaim1::SetDebtorEmployerAddress>},
    {"DebtorEmployerTown", kr::c1pDebtor, 32, false, &GetText<&TClaim1::DebtorEmployerTown>, &SetText<&TClaim1::SetDebtorEmployerTown>},
    {"DebtorEmployerCounty", kr::c1pDebtor, 33, false, &GetText<&TClaim1::DebtorEmployerCounty>, &SetText<&TClaim1::SetDebtorEmployerCounty>},
    {"DebtorEmployerPostCode", kr::c1pDebtor, 34, false, &GetText<&TClaim1::DebtorEmployerPostCode>, &SetText<&TClaim1::SetDebtorEmployerPostCode>},
    {"DebtorFaxNo", kr::c1pDebtor, 35, false, &GetText<&TClaim1::DebtorFaxNo>, &SetText<&TClaim1::SetDebtorFaxNo>},
    {"DebtorIncome", kr::c1pDebtor, 36, false, &GetText<&TClaim1::DebtorIncome>, &SetText<&TClaim1::SetDebtorIncome>},
    {"DebtorCLSRef", kr::c1pDebtor, 37, false, &GetText<&TClaim1::DebtorCLSRef>, &SetText<&TClaim1::SetDebtorCLSRef>},
    {"DebtorAssets", kr::c1pDebtor, 38, true, &GetText<&TClaim1::DebtorAssets>, &SetText<&TClaim1::SetDebtorAssets>},
    {"DebtorFurtherInfo", kr::c1pDebtor, 39, true, &GetText<&TClaim1::DebtorFurtherInfo>, &SetText<&TClaim1::SetDebtorFurtherInfo>},
    // The awarded page
    {"InterestBreakdown", kr::c1pAwarded, 42, true, &GetText<&TClaim1::InterestBreakdown>, &SetText<&TClaim1::SetInterestBreakdown>},
    {"OfferMadeDetails", kr::c1pAwarded, 43, true, &GetText<&TClaim1::OfferMadeDetails>, &SetText<&TClaim1::SetOfferMadeDetails>},
    {"AddressOfService", kr::c1pAwarded, 44, true, &GetText<&TClaim1::AddressOfService>, &SetText<&TClaim1::SetAddressOfService>},
    {"PreCertCosts", kr::c1pAwarded, -1, false, &GetText<&TClaim1::PreCertCosts>, &SetText<&TClaim1::SetPreCertCosts>},
    {"DuringCertCostsLSC", kr::c1pAwarded, -1, false, &GetText<&TClaim1::DuringCertCostsLSC>, &SetText<&TClaim1::SetDuringCertCostsLSC>},
    {"DuringCertCostsMarket", kr::c1pAwarded, -1, false, &GetText<&TClaim1::DuringCertCostsMarket>, &SetText<&TClaim1::SetDuringCertCostsMarket>},
    {"TotalCostsAwarded", kr::c1pAwarded, -1, false, &GetText<&TClaim1::TotalCostsAwarded>, &SetText<&TClaim1::SetTotalCostsAwarded>},
    {"LegalHelpCostsIncAmount", kr::c1pAwarded, -1, false, &GetText<&TClaim1::LegalHelpCostsIncAmount>, &SetText<&TClaim1::SetLegalHelpCostsIncAmount>},
    {"Interest", kr::c1pAwarded, -1, false, &GetText<&TClaim1::Interest>, &SetText<&TClaim1::SetInterest>},
    {"InterestDate", kr::c1pAwarded, -1, false, &GetText<&TClaim1::InterestDate>, &SetText<&TClaim1::SetInterestDate>},
    {"AmountRecovered", kr::c1pAwarded, -1, false, &GetText<&TClaim1::AmountRecovered>, &SetText<&TClaim1::SetAmountRecovered>},
    {"OrderServiceDate", kr::c1pAwarded, -1, false, &GetText<&TClaim1::OrderServiceDate>, &SetText<&TClaim1::SetOrderServiceDate>},
    {"MeansDeterminationAmount", kr::c1pAwarded, -1, false, &GetText<&TClaim1::MeansDeterminationAmount>, &SetText<&TClaim1::SetMeansDeterminationAmount>},
    {"AwardedValue", kr::c1pAwarded, -1, false, &GetText<&TClaim1::AwardedValue>, &SetText<&TClaim1::SetAwardedValue>},
    {"AwardedRecovered", kr::c1pAwarded, -1, false, &GetText<&TClaim1::AwardedRecovered>, &SetText<&TClaim1::SetAwardedRecovered>},
};

// Taken from the table itself, so the size of FTextBoxes and the loops follow when rows are added.
// The cast keeps the loops on int, the type the field numbers are passed in.
constexpr int ClaimTextFieldCount = int(std::size(ClaimTextFields));

} // namespace

// Construction ------------------------------------------------------------------------

TClaim1Form::TClaim1Form(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("Claim1Form"));
    // There is no help file to open.
    HelpBtn()->hide();
    // One empty slot for each row of the table. This has to come before the pages are built,
    // because MakeTextBox writes its boxes into these slots by position.
    FTextBoxes.assign(ClaimTextFieldCount, nullptr);

    auto* Outer = new QHBoxLayout(ClientArea());
    Outer->setContentsMargins(0, 0, 0, 0);
    auto* Splitter = new QSplitter(Qt::Horizontal, ClientArea());
    Splitter->setObjectName(QStringLiteral("Splitter1"));
    Outer->addWidget(Splitter);
    FPanel2 = new QWidget(Splitter);
    FPanel2->setObjectName(QStringLiteral("Panel2"));
    auto* Left = new QVBoxLayout(FPanel2);
    Left->setContentsMargins(0, 0, 0, 0);
    FSectionBox = new QListWidget(FPanel2);
    FSectionBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSectionBox->setObjectName(QStringLiteral("SectionBox"));
    Left->addWidget(FSectionBox);
    // At least 125 pixels, and wide enough for the longest section name.
    for (const kr::TClaim1Section& S : kr::Claim1Sections(cftClaim1))
        FLeastSelectorWidth = std::max(FLeastSelectorWidth, FSectionBox->fontMetrics().horizontalAdvance(S.Name)
                                                                + 2 * FSectionBox->frameWidth() + 12);
    // The list's panel cannot be dragged narrower than the measured width. SetSelectorWidth may
    // lower this minimum later for a stored width that is smaller.
    FPanel2->setMinimumWidth(FLeastSelectorWidth);
    FPageControl = new QStackedWidget(Splitter);
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Splitter->addWidget(FPanel2);
    Splitter->addWidget(FPageControl);
    Splitter->setStretchFactor(1, 1);
    Splitter->setCollapsible(0, false);
    Splitter->setCollapsible(1, false);
    // A page's number is its position in FPages. The window is still being constructed while this
    // runs, so a page that takes it as host can rely just on what has been set up above. Mnemonics
    // are given once the page is complete, when its captions exist.
    for (int P = 0; P < kr::c1pPageCount; ++P) {
        FPages[P] = MakePage(P);
        FPageControl->addWidget(FPages[P]);
        kr::GiveMnemonics(FPages[P]);
    }
    // The two widths add up to 1000, the width the window is resized to below. With a least width
    // of 125 the pages get 875.
    Splitter->setSizes({FLeastSelectorWidth, 1000 - FLeastSelectorWidth});

    // The boxes the handlers are attached to were made by the page builders above, so these calls
    // cannot move before the loop.
    ConnectGeneral();
    ConnectCCMS();
    ConnectOutcome();
    ConnectPanel();
    ConnectTextFields();
    // Listening to the current row rather than to clicks means that moving through the list with
    // the keyboard changes the page too. The list is still empty here; FormShow fills it.
    connect(FSectionBox, &QListWidget::currentRowChanged, this, [this] { SectionBoxClick(); });

    setMinimumSize(935, 700);
    resize(1000, 760);
}

// The loop deletes the pages derived from TClaim1Page and leaves the others, which are plain
// widgets, to Qt's deletion of children. The exchange empties the slot before the page goes, so a
// call to Page during its destruction gets null and not a pointer to a dying widget.
TClaim1Form::~TClaim1Form()
{
    // The pages of their own reach the window as their host until they go,
    // and the window's own parts go before its widgets.
    for (int P = 0; P < kr::c1pPageCount; ++P)
        if (dynamic_cast<TClaim1Page*>(FPages[P]))
            delete std::exchange(FPages[P], nullptr);
}

// Walks from the current bill through its case details to the claim. The result is null when there
// is no bill, no details, or a claim object of another class, so a caller tests it before use. It
// is looked up at each use and not kept, so the handlers follow whichever bill is current at the
// time.
TClaim1* TClaim1Form::CurrentClaim()
{
    TBill* Bill = Current->Bill();
    TCaseDetails* Details = Bill ? Bill->CaseDetails() : nullptr;
    return Details ? dynamic_cast<TClaim1*>(Details->CLAIM1()) : nullptr;
}

// The five pages built here are made without a parent and handed to a scroll area, which takes
// ownership of them and carries the object name. The other pages come back as they are, without
// this wrapping.
QWidget* TClaim1Form::MakePage(int PageNo)
{
    QWidget* Content = nullptr;
    const char* Name = nullptr;
    switch (PageNo) {
    case kr::c1pGeneral: Content = BuildGeneralPage(); Name = "GeneralPage"; break;
    case kr::c1pOutcome: Content = BuildOutcomePage(); Name = "OutcomePage"; break;
    case kr::c1pPanel: Content = BuildPanelPage(); Name = "PanelPage"; break;
    case kr::c1pAwarded: Content = BuildAwardedPage(); Name = "AwardedPage"; break;
    case kr::c1pDebtor: Content = BuildDebtorPage(); Name = "DebtorPage"; break;
    default: return CreateOtherClaimPage(PageNo);
    }
    // A page taller than the window scrolls rather than squeezing its boxes.
    auto* Scroll = new QScrollArea(FPageControl);
    Scroll->setObjectName(QLatin1String(Name));
    Scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the view; without it the page would keep its own size in a larger
    // window.
    Scroll->setWidgetResizable(true);
    Scroll->setWidget(Content);
    return Scroll;
}

// The pages that live in files of their own; each reaches the window as its
// host.
QWidget* TClaim1Form::CreateOtherClaimPage(int PageNo)
{
    // One class may serve several page numbers: the care page tells its two years apart by a flag,
    // and the private law page takes the kind of case as an argument.
    switch (PageNo) {
    case kr::c1pCounselExperts: return new TClaim1CounselPage(*this, FPageControl);
    case kr::c1pAssessedCosts: return new TClaim1AssessedPage(*this, FPageControl);
    case kr::c1pCare2007: return new TClaim1CarePage(*this, true, FPageControl);
    case kr::c1pCare2011: return new TClaim1CarePage(*this, false, FPageControl);
    case kr::c1pOtherPublicLaw: return new TClaim1OtherPublicLawPage(*this, FPageControl);
    case kr::c1pChildren: return new TClaim1PrivateLawPage(*this, pltChildren, FPageControl);
    case kr::c1pFinance: return new TClaim1PrivateLawPage(*this, pltFinance, FPageControl);
    case kr::c1pDomesticAbuse: return new TClaim1PrivateLawPage(*this, pltDomesticAbuse, FPageControl);
    default: break;
    }
    // A number with no page class still gets an empty widget, so its slot in FPages is not null
    // and the constructor can add it to the stack like the rest.
    auto* Page = new QWidget(FPageControl);
    Page->setObjectName(QStringLiteral("ClaimPage%1").arg(PageNo));
    return Page;
}

// Creates the box for a row of ClaimTextFields and records it in the matching slot, which is how
// ConnectTextFields, ShowText and the search later find it. A name that is in no row gives null,
// and the builders use the result without a test, so the name passed has to match the table
// exactly. Parent owns the box.
QWidget* TClaim1Form::MakeTextBox(const char* Name, QWidget* Parent)
{
    for (int i = 0; i < ClaimTextFieldCount; ++i) {
        const TTextField& F = ClaimTextFields[i];
        if (qstrcmp(F.Name, Name) != 0)
            continue;
        QWidget* Box = nullptr;
        if (F.Memo) {
            auto* Memo = new TClaimTextMemo(Parent);
            // Tab moves on to the next control instead of typing a tab character. That matters
            // here because the memo's text is stored when it is left.
            Memo->setTabChangesFocus(true);
            Memo->setMinimumHeight(60);
            Box = Memo;
        } else {
            Box = new TkrEdit(Parent);
        }
        Box->setObjectName(QLatin1String(Name) + QStringLiteral("Box"));
        FTextBoxes[i] = Box;
        return Box;
    }
    return nullptr;
}

// Finds a box by the claim property it edits, without the Box ending of its object name. An
// unknown property gives null.
QWidget* TClaim1Form::TextBox(const QString& Property) const
{
    for (int i = 0; i < ClaimTextFieldCount; ++i)
        if (Property == QLatin1String(ClaimTextFields[i].Name))
            return FTextBoxes[i];
    return nullptr;
}

// The unchecked cast holds because this row of the table is marked as a memo; the same goes for
// the late submission reasons.
TkrMemo* TClaim1Form::CostsOfAllSolicitorsReasonsBox() const
{
    return static_cast<TkrMemo*>(TextBox(QStringLiteral("CostsOfAllSolicitorsReasons")));
}

TkrMemo* TClaim1Form::LateSubmissionReasonsBox() const
{
    return static_cast<TkrMemo*>(TextBox(QStringLiteral("LateSubmissionReasons")));
}

QWidget* TClaim1Form::BuildGeneralPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    V->addWidget(Claim1PageHeading(QStringLiteral("General Settings"), Page));
    auto* Top = new QHBoxLayout;
    // The items must stay in the order of the numbers that kr::ClaimTypeFromControls and
    // EnableGeneral work with, such as kr::ccfLAAAssessment. This group is one part of the claim
    // type; the three check boxes beside it supply the rest.
    FClaimTypeBox = Radio("ClaimTypeBox", QStringLiteral("Claim for costs"),
                          {QStringLiteral("LAA Assessment"), QStringLiteral("Assessed by the Court"),
                           QStringLiteral("High Costs Case"), QStringLiteral("High Costs Case Events")},
                          Page);
    Top->addWidget(FClaimTypeBox, 0, Qt::AlignTop);
    auto* Flags = new QVBoxLayout;
    FClaimWithFASBox = Check("ClaimWithFASBox", QStringLiteral("With FAS"), Page);
    FCourtBillVoluntaryBox =
        Check("CourtBillVoluntaryBox", QStringLiteral("Court Bill Submitted Voluntarily"), Page);
    FCourtBillSummaryBox = Check("CourtBillSummaryBox", QStringLiteral("Summary Claim"), Page);
    FCourtBillSummaryLabel = new QLabel(QStringLiteral("(use the Assessed Costs Window to detail)"), Page);
    FCourtBillSummaryLabel->setObjectName(QStringLiteral("CourtBillSummaryLabel"));
    FCourtBillSummaryLabel->setIndent(20);
    Flags->addSpacing(12);
    Flags->addWidget(FClaimWithFASBox);
    Flags->addWidget(FCourtBillVoluntaryBox);
    Flags->addWidget(FCourtBillSummaryBox);
    Flags->addWidget(FCourtBillSummaryLabel);
    Flags->addStretch(1);
    Top->addLayout(Flags);
    // Item numbers are cast to TClaim1FormType when clicked and compared with cftClaim1,
    // cftClaim1A and cftCCMS elsewhere, so the order here has to follow that type.
    FCLAIM1ABox = Radio("CLAIM1ABox", QStringLiteral("Form Type"),
                        {QStringLiteral("CLAIM1"), QStringLiteral("CLAIM1A"), QStringLiteral("CCMS Electronic File")},
                        Page);
    auto* Right = new QVBoxLayout;
    Right->addWidget(FCLAIM1ABox);
    FExceptionalFundingBox = Check("ExceptionalFundingBox", QStringLiteral("Exceptional Case Funding"), Page);
    Right->addWidget(FExceptionalFundingBox);
    Right->addStretch(1);
    Top->addLayout(Right);
    Top->addStretch(1);
    V->addLayout(Top);

    // The lower part of the page has two versions, one for the paper forms and one for the
    // electronic file. Both are built at once, so their text boxes exist when ConnectTextFields
    // runs; EnableGeneral chooses which is shown.
    FGeneralPageControl = new QStackedWidget(Page);
    FGeneralPageControl->setObjectName(QStringLiteral("GeneralPageControl"));
    FGeneralFormPage = BuildGeneralFormPage();
    FGeneralCCMSPage = BuildGeneralCCMSPage();
    FGeneralPageControl->addWidget(FGeneralFormPage);
    FGeneralPageControl->addWidget(FGeneralCCMSPage);
    V->addWidget(FGeneralPageControl, 1);
    return Page;
}

QWidget* TClaim1Form::BuildGeneralFormPage()
{
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("GeneralFormPage"));
    auto* V = new QVBoxLayout(Page);
    V->setContentsMargins(0, 0, 0, 0);
    auto* Answers = new QHBoxLayout;
    auto* Help = new QVBoxLayout;
    FLegalHelpBox = Radio("LegalHelpBox", QStringLiteral("Legal Help / Family Help"), Answers3(), Page);
    Help->addWidget(FLegalHelpBox);
    auto* HelpBoxes = new QGridLayout;
    FLegalHelpCostsLabel = new QLabel(QStringLiteral("Total Costs: (£)"), Page);
    FLegalHelpCostsLabel->setObjectName(QStringLiteral("LegalHelpCostsLabel"));
    // Made directly and not through the table, because its typed amount is checked before it is
    // stored. ConnectGeneral gives it its own validate and exit handlers, and RefreshGeneral fills
    // it.
    FLegalHelpCostsBox = Edit("LegalHelpCostsBox", Page);
    FLegalHelpSignedDateLabel = new QLabel(QStringLiteral("Date form signed"), Page);
    FLegalHelpSignedDateLabel->setObjectName(QStringLiteral("LegalHelpSignedDateLabel"));
    FLegalHelpSignedDateBox = static_cast<TkrEdit*>(MakeTextBox("LegalHelpSignedDate", Page));
    HelpBoxes->addWidget(FLegalHelpCostsLabel, 0, 0);
    HelpBoxes->addWidget(FLegalHelpCostsBox, 0, 1);
    HelpBoxes->addWidget(FLegalHelpSignedDateLabel, 1, 0);
    HelpBoxes->addWidget(FLegalHelpSignedDateBox, 1, 1);
    Help->addLayout(HelpBoxes);
    Help->addStretch(1);
    Answers->addLayout(Help);
    FCostsOfAllSolicitorsBox =
        Radio("CostsOfAllSolicitorsBox", QStringLiteral("Costs of All Providers?"), Answers3(), Page);
    Answers->addWidget(FCostsOfAllSolicitorsBox, 0, Qt::AlignTop);
    // The caption asks whether the bill is final, while the claim stores whether further claims
    // will follow. The item number is therefore not cast like those of the groups beside it but
    // converted by kr::FurtherClaimsFromFinalBillItem, and by kr::FinalBillItem on the way back.
    FFurtherClaimsBox = Radio("FurtherClaimsBox", QStringLiteral("Final Bill?"), Answers3(), Page);
    Answers->addWidget(FFurtherClaimsBox, 0, Qt::AlignTop);
    Answers->addStretch(1);
    V->addLayout(Answers);

    FReasonsLabel = new QLabel(QStringLiteral("Reasons why costs of all providers are not included:"), Page);
    FReasonsLabel->setObjectName(QStringLiteral("ReasonsLabel"));
    V->addWidget(FReasonsLabel);
    QWidget* Reasons = MakeTextBox("CostsOfAllSolicitorsReasons", Page);
    Reasons->setMaximumHeight(80);
    V->addWidget(Reasons);

    FBlankDisbMarkBox = Check("BlankDisbMarkBox",
                              QStringLiteral("Mark blank disbursements with a \"x\" and don't include figures in "
                                             "totals where they contain a blank disbursement"),
                              Page);
    V->addWidget(FBlankDisbMarkBox);
    FBlankDatesToTopBox = Check("BlankDatesToTopBox",
                                QStringLiteral(" When sorting dates on export, move any items with blank dates to "
                                               "the top of their respective list"),
                                Page);
    V->addWidget(FBlankDatesToTopBox);
    auto* DatesNote = new QLabel(QStringLiteral("(Karvell will try to keep items with blank dates next to the "
                                                "preceding item in the list and the above option only applies when "
                                                "this is not possible)."),
                                 Page);
    DatesNote->setWordWrap(true);
    DatesNote->setIndent(20);
    V->addWidget(DatesNote);

    auto* Rows = new QGridLayout;
    Rows->addWidget(new QLabel(QStringLiteral("Height of rows in Schedule of Work Done:"), Page), 0, 0);
    FScheduleRowHeightBox = Edit("ScheduleRowHeightBox", Page);
    FScheduleRowHeightBox->setMaximumWidth(80);
    Rows->addWidget(FScheduleRowHeightBox, 0, 1);
    Rows->addWidget(new QLabel(QStringLiteral("cm"), Page), 0, 2);
    Rows->addWidget(new QLabel(QStringLiteral("High Costs Case Stage No."), Page), 1, 0);
    FStageNoBox = static_cast<TkrEdit*>(MakeTextBox("StageNo", Page));
    FStageNoBox->setMaximumWidth(80);
    Rows->addWidget(FStageNoBox, 1, 1);
    Rows->setColumnStretch(3, 1);
    V->addLayout(Rows);
    V->addStretch(1);
    return Page;
}

QWidget* TClaim1Form::BuildGeneralCCMSPage()
{
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("GeneralCCMSPage"));
    auto* V = new QVBoxLayout(Page);
    V->setContentsMargins(0, 0, 0, 0);
    // The page shares its room with the claim type above it: its groups
    // sit close.
    const auto Close = [](QLayout* Layout) {
        Layout->setContentsMargins(6, 2, 6, 2);
        Layout->setSpacing(2);
    };
    // Lays a group's buttons side by side to save height, and returns the box so that it can wrap
    // the call that creates it. The cast relies on the radio group arranging its buttons in a box
    // layout.
    const auto Across = [Close](TkrRadioGroup* Box) {
        static_cast<QBoxLayout*>(Box->layout())->setDirection(QBoxLayout::LeftToRight);
        Close(Box->layout());
        return Box;
    };
    auto* Top = new QHBoxLayout;
    // The items follow the order of TCCMSBillType, to which the item number is cast; the last one
    // is compared with cbtAppeal when the previous assessment date is enabled.
    FCCMSBillTypeBox = Across(Radio("CCMSBillTypeBox", QStringLiteral("Type"),
                                    {QStringLiteral("Final"), QStringLiteral("Interim"), QStringLiteral("Adjustment"),
                                     QStringLiteral("Appeal")},
                                    Page));
    Top->addWidget(FCCMSBillTypeBox);
    FProviderLocationBox = Across(Radio("ProviderLocationBox", QStringLiteral("Provider Location"),
                                        {QStringLiteral("London"), QStringLiteral("Non-London")}, Page));
    Top->addWidget(FProviderLocationBox);
    Top->addStretch(1);
    V->addLayout(Top);

    auto* Dates = new QGridLayout;
    FDateOfCourtAssessmentLabel = new QLabel(QStringLiteral("Date of Court Assessment"), Page);
    FDateOfCourtAssessmentBox = static_cast<TkrEdit*>(MakeTextBox("DateOfCourtAssessment", Page));
    FDateOfCourtAssessmentBox->setMaximumWidth(120);
    Dates->addWidget(FDateOfCourtAssessmentLabel, 0, 0);
    Dates->addWidget(FDateOfCourtAssessmentBox, 0, 1);
    FBillRefAppealLabel = new QLabel(QStringLiteral("Date of previous assessment"), Page);
    FBillRefAppealLabel->setObjectName(QStringLiteral("BillRefAppealLabel"));
    FBillRefAppealBox = static_cast<TkrEdit*>(MakeTextBox("BillRefAppeal", Page));
    FBillRefAppealBox->setMaximumWidth(120);
    Dates->addWidget(FBillRefAppealLabel, 0, 2);
    Dates->addWidget(FBillRefAppealBox, 0, 3);
    Dates->setColumnStretch(4, 1);
    V->addLayout(Dates);
    FBillForPreHCCBox = Check("BillForPreHCCBox",
                              QStringLiteral("Bill for costs incurred before case became a High Cost Case"), Page);
    V->addWidget(FBillForPreHCCBox);

    auto* RefRow = new QHBoxLayout;
    auto* Ref = new QLabel(
        QStringLiteral("Claim Reference (must be different from any other claim ref submitted by this solicitor)"), Page);
    Ref->setWordWrap(true);
    RefRow->addWidget(Ref, 1);
    FClaimRefBox = static_cast<TkrEdit*>(MakeTextBox("ClaimRef", Page));
    FClaimRefBox->setFixedWidth(220);
    RefRow->addWidget(FClaimRefBox);
    V->addLayout(RefRow);

    auto* Approval = new QHBoxLayout;
    FBillSentToClientBox = Check("BillSentToClientBox", QStringLiteral("Bill Sent To Client For Approval"), Page);
    Approval->addWidget(FBillSentToClientBox);
    Approval->addWidget(new QLabel(QStringLiteral("Date sent for approval"), Page));
    FDateClientApprovalBox = static_cast<TkrEdit*>(MakeTextBox("DateClientApproval", Page));
    FDateClientApprovalBox->setMaximumWidth(100);
    Approval->addWidget(FDateClientApprovalBox);
    Approval->addWidget(new QLabel(QStringLiteral("Client's Response"), Page));
    // The items stand in the order of TCCMSClientResponse, starting at 0: the index is stored by a
    // cast and shown again without a shift, unlike the outcome boxes, which are moved by one.
    FClientResponseBox = new TkrComboBox(Page);
    FClientResponseBox->setObjectName(QStringLiteral("ClientResponseBox"));
    FClientResponseBox->addItems({QStringLiteral("Unknown"), QStringLiteral("Approved Bill in Full"),
                                  QStringLiteral("Approved Part of Bill"), QStringLiteral("Objected to Whole Bill"),
                                  QStringLiteral("The client has not responded")});
    Approval->addWidget(FClientResponseBox);
    Approval->addStretch(1);
    V->addLayout(Approval);

    auto* SD = new QGroupBox(QStringLiteral("Supporting Documentation"), Page);
    SD->setObjectName(QStringLiteral("SupportingDocumentationGroup"));
    auto* SDLayout = new QGridLayout(SD);
    FSDPricingBox = Check("SDPricingBox", QStringLiteral("Include pricing Information"), SD);
    FSDPricingSummaryBox = Check("SDPricingSummaryBox", QStringLiteral("Include a pricing summary"), SD);
    FSDColourBox = Check("SDColourBox", QStringLiteral("Mark items with extra information in colour"), SD);
    FSDGeneralInfoBox = Check("SDGeneralInfoBox", QStringLiteral("Include full claim details"), SD);
    FSDExtraInfoBox = Across(Radio("SDExtraInfoBox", QStringLiteral("Include:"),
                                   {QStringLiteral("All items in claim"),
                                    QStringLiteral("Only items with extra information")},
                                   SD));
    FSDAttendancesBox = Radio("SDAttendancesBox", QStringLiteral("Attendances have extra information if"),
                              {QStringLiteral("The additional information property is set"),
                               QStringLiteral("There is text in the description")},
                              SD);
    Close(FSDAttendancesBox->layout());
    FSDDisbursementsBox =
        Across(Radio("SDDisbursementsBox", QStringLiteral("Disbursements have extra information if"),
                     {QStringLiteral("There is text in the description"), QStringLiteral("Never")}, SD));
    SDLayout->addWidget(FSDPricingBox, 0, 0);
    SDLayout->addWidget(FSDPricingSummaryBox, 1, 0);
    SDLayout->addWidget(FSDColourBox, 0, 1);
    SDLayout->addWidget(FSDGeneralInfoBox, 1, 1);
    SDLayout->addWidget(FSDExtraInfoBox, 2, 0);
    // Spans rows 2 and 3 of the second column, so this taller group stands beside the two flat
    // ones placed above each other in the first.
    SDLayout->addWidget(FSDAttendancesBox, 2, 1, 2, 1);
    SDLayout->addWidget(FSDDisbursementsBox, 3, 0);
    SDLayout->setContentsMargins(6, 4, 6, 4);
    SDLayout->setVerticalSpacing(2);
    V->addWidget(SD);

    auto* Lower = new QHBoxLayout;
    auto* Defaults = new QGroupBox(QStringLiteral("Defaults (for when these values cannot be established)"), Page);
    Defaults->setObjectName(QStringLiteral("DefaultsGroup"));
    auto* DefaultsLayout = new QHBoxLayout(Defaults);
    Close(DefaultsLayout);
    DefaultsLayout->addWidget(new QLabel(QStringLiteral("Date (leave blank to use date of export)"), Defaults));
    FRoutineDateBox = static_cast<TkrEdit*>(MakeTextBox("RoutineDate", Defaults));
    FRoutineDateBox->setMaximumWidth(100);
    DefaultsLayout->addWidget(FRoutineDateBox);
    DefaultsLayout->addWidget(new QLabel(QStringLiteral("Initials (leave blank to use XXX)"), Defaults));
    FRoutineFEBox = static_cast<TkrEdit*>(MakeTextBox("RoutineFE", Defaults));
    FRoutineFEBox->setMaximumWidth(70);
    DefaultsLayout->addWidget(FRoutineFEBox);
    Lower->addWidget(Defaults);
    Lower->addStretch(1);
    FCCMSAdvancedBtn = new QPushButton(QStringLiteral("Advanced"), Page);
    FCCMSAdvancedBtn->setObjectName(QStringLiteral("CCMSAdvancedBtn"));
    Lower->addWidget(FCCMSAdvancedBtn, 0, Qt::AlignBottom);
    V->addLayout(Lower);
    V->addStretch(1);
    return Page;
}

QWidget* TClaim1Form::BuildOutcomePage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    V->addWidget(Claim1PageHeading(QStringLiteral("Outcome of Case"), Page));
    auto* G = new QGridLayout;
    FIssueOfProceedingsBox = Check("IssueOfProceedingsBox", QStringLiteral("Issue of Proceedings"), Page);
    FIssueOfProceedingsDateBox = static_cast<TkrEdit*>(MakeTextBox("IssueOfProceedingsDate", Page));
    // Ten characters are exactly a date written as dd/mm/yyyy.
    FIssueOfProceedingsDateBox->setMaxLength(10);
    FIssueOfProceedingsDateBox->setMaximumWidth(100);
    FIssueOfProceedingsDateBox->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    G->addWidget(FIssueOfProceedingsBox, 0, 0);
    G->addWidget(FIssueOfProceedingsDateBox, 0, 1, Qt::AlignLeft);
    FFinalWorkBox = Check("FinalWorkBox", QStringLiteral("Date of final work"), Page);
    FFinalWorkDateBox = static_cast<TkrEdit*>(MakeTextBox("FinalWorkDate", Page));
    FFinalWorkDateBox->setMaxLength(10);
    FFinalWorkDateBox->setMaximumWidth(100);
    FFinalWorkDateBox->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    G->addWidget(FFinalWorkBox, 1, 0);
    G->addWidget(FFinalWorkDateBox, 1, 1, Qt::AlignLeft);
    V->addLayout(G);

    // The three arrays below run in step: position i gives the name, the question and the items of
    // one outcome. The same order is used by the switch in ConnectOutcome and by the values in
    // RefreshOutcome, so an outcome cannot be moved in one place alone.
    const char* Names[5] = {"OutcomeStageBox", "OutcomeHowBox", "OutcomeResultBox", "OutcomeADRBox",
                            "OutcomeBenefitsBox"};
    const QString Labels[5] = {QStringLiteral("At what stage did the case end?"),
                               QStringLiteral("How did the case end?"), QStringLiteral(" What was the result?"),
                               QStringLiteral(" Was ADR proposed or used?"),
                               QStringLiteral(" Were significant wider public benefits achieved?")};
    const QStringList* Items[5] = {&kr::OutcomeStageItems(), &kr::OutcomeHowItems(), &kr::OutcomeResultItems(),
                                   &kr::OutcomeADRItems(), &kr::OutcomeBenefitsItems()};
    for (int i = 0; i < 5; ++i) {
        V->addWidget(new QLabel(Labels[i], Page));
        auto* Box = new TOutcomeBox(Page);
        Box->setObjectName(QLatin1String(Names[i]));
        Box->addItems(*Items[i]);
        // The width is worked out from the 40 characters set below and not from the longest item,
        // so a long phrase does not force the whole page wide.
        Box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Box->setMinimumContentsLength(40);
        FOutcomeBoxes[i] = Box;
        V->addWidget(Box);
    }

    auto* Awarded = new QHBoxLayout;
    FCostsAwardedBox = Check("CostsAwardedBox", QStringLiteral("Costs awarded"), Page);
    FDamagesAwardedBox = Check("DamagesAwardedBox", QStringLiteral("Damages awarded"), Page);
    FPropertyAwardedBox = Check("PropertyAwardedBox", QStringLiteral("Property awarded"), Page);
    for (QWidget* W : {static_cast<QWidget*>(FCostsAwardedBox), static_cast<QWidget*>(FDamagesAwardedBox),
                       static_cast<QWidget*>(FPropertyAwardedBox)})
        Awarded->addWidget(W);
    FWastedCostsBox = Radio("WastedCostsBox", QStringLiteral(" Wasted costs Order"), Answers2(), Page);
    Awarded->addWidget(FWastedCostsBox);
    Awarded->addStretch(1);
    V->addLayout(Awarded);

    auto* Late = new QHBoxLayout;
    Late->addWidget(new QLabel(QStringLiteral("Date from which the time period for late submission runs:"), Page));
    FLateSubmissionDateBox = static_cast<TkrEdit*>(MakeTextBox("LateSubmissionDate", Page));
    FLateSubmissionDateBox->setMaxLength(10);
    FLateSubmissionDateBox->setMaximumWidth(100);
    Late->addWidget(FLateSubmissionDateBox);
    Late->addStretch(1);
    V->addLayout(Late);
    V->addWidget(new QLabel(QStringLiteral("Reasons:"), Page));
    V->addWidget(MakeTextBox("LateSubmissionReasons", Page));
    V->addStretch(1);
    return Page;
}

QWidget* TClaim1Form::BuildPanelPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    V->addWidget(Claim1PageHeading(QStringLiteral("Panel Membership & Certification"), Page));
    FPanelMemberSFLABox =
        Check("PanelMemberSFLABox", QStringLiteral("Resolution / Family Law Accreditation Schemes"), Page);
    FPanelmemberChildrenActBox =
        Check("PanelmemberChildrenActBox", QStringLiteral("Children Law Accreditation Scheme"), Page);
    V->addWidget(FPanelMemberSFLABox);
    V->addWidget(FPanelmemberChildrenActBox);
    auto* G = new QGridLayout;
    // This label and the one for the certification name are kept as members because EnablePanel
    // hides them together with their boxes.
    FPanelMemberNameLabel = new QLabel(QStringLiteral("Panel Member Names:"), Page);
    FPanelMemberNameLabel->setObjectName(QStringLiteral("PanelMemberNameLabel"));
    FPanelMemberName1Box = static_cast<TkrEdit*>(MakeTextBox("PanelMemberName1", Page));
    FPanelMemberName2Box = static_cast<TkrEdit*>(MakeTextBox("PanelMemberName2", Page));
    G->addWidget(FPanelMemberNameLabel, 0, 0);
    G->addWidget(FPanelMemberName1Box, 0, 1);
    G->addWidget(FPanelMemberName2Box, 1, 1);
    FCertificationNameLabel = new QLabel(QStringLiteral("Certification name"), Page);
    FCertificationNameBox = static_cast<TkrEdit*>(MakeTextBox("CertificationName", Page));
    G->addWidget(FCertificationNameLabel, 2, 0);
    G->addWidget(FCertificationNameBox, 2, 1);
    G->setColumnStretch(1, 1);
    G->setColumnStretch(2, 1);
    V->addLayout(G);
    V->addStretch(1);
    return Page;
}

QWidget* TClaim1Form::BuildAwardedPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    V->addWidget(Claim1PageHeading(QStringLiteral("Costs & Property Awarded"), Page));
    auto* CostsHeading = new QLabel(QStringLiteral("Details of Costs Awarded"), Page);
    QFont Bold = CostsHeading->font();
    Bold.setBold(true);
    CostsHeading->setFont(Bold);
    V->addWidget(CostsHeading);
    auto* Columns = new QHBoxLayout;
    auto* LeftGrid = new QGridLayout;
    auto* RightGrid = new QGridLayout;
    // The helpers below capture G and Row by reference, so they add to whichever column these
    // point at. Pointing G at the other grid and setting Row to 0 is all it takes to start the
    // second column.
    QGridLayout* G = LeftGrid;
    int Row = 0;
    // Does not move to the next row: the helper that calls it still has to put the box beside the
    // label, and advances Row when it does.
    const auto Caption = [&](const QString& Label) {
        auto* L = new QLabel(Label, Page);
        L->setWordWrap(true);
        G->addWidget(L, Row, 0);
    };
    const auto Money = [&](const char* Name, const QString& Label) {
        Caption(Label);
        G->addWidget(new QLabel(QStringLiteral("£"), Page), Row, 1);
        QWidget* Box = MakeTextBox(Name, Page);
        Box->setMaximumWidth(110);
        G->addWidget(Box, Row++, 2);
    };
    const auto Text = [&](const char* Name, const QString& Label) {
        Caption(Label);
        QWidget* Box = MakeTextBox(Name, Page);
        if (qobject_cast<TkrMemo*>(Box))
            Box->setMaximumHeight(54);
        else
            Box->setMaximumWidth(110);
        G->addWidget(Box, Row++, 2);
    };
    // The question goes into the caption column and the group itself has no title, so a long
    // question can wrap there while Yes and No stay on one line beside it.
    const auto Answer = [&](const char* Name, const QString& Label) {
        auto* Box = Radio(Name, QString(), Answers2(), Page);
        static_cast<QBoxLayout*>(Box->layout())->setDirection(QBoxLayout::LeftToRight);
        static_cast<QBoxLayout*>(Box->layout())->setContentsMargins(4, 0, 4, 0);
        Caption(Label);
        G->addWidget(Box, Row++, 2, Qt::AlignLeft);
        return Box;
    };
    Money("PreCertCosts", QStringLiteral("Pre-certificate costs awarded"));
    Money("DuringCertCostsLSC", QStringLiteral("During certificate costs awarded (LSC prescribed rates)"));
    Money("DuringCertCostsMarket", QStringLiteral("During certificate costs awarded (market rates)"));
    Money("TotalCostsAwarded", QStringLiteral("Total costs awarded"));
    FLegalHelpCostsIncBox =
        Answer("LegalHelpCostsIncBox", QStringLiteral("Are legal advice and assistance and/or Legal Help costs "
                                                      "included in the pre-certificate costs?"));
    Money("LegalHelpCostsIncAmount", QStringLiteral("If yes, tell us the amount"));
    Money("Interest", QStringLiteral("Interest on all costs"));
    Text("InterestDate", QStringLiteral("Date interest commenced"));
    Text("InterestBreakdown", QStringLiteral("Please provide a breakdown where interest has been calculated"));
    Money("AmountRecovered", QStringLiteral("Amount recovered to date"));
    // Ten rows, 0 to 9, have been filled, so Row is 10 and the stretch falls on the empty row
    // beneath them. That keeps the rows together at the top when the other column is taller. The
    // right column does the same with its own count.
    LeftGrid->setRowStretch(Row, 1);
    G = RightGrid;
    Row = 0;
    Text("OrderServiceDate", QStringLiteral("Date order was served"));
    Text("AddressOfService", QStringLiteral("Address of service"));
    FMeansDeterminationBox =
        Answer("MeansDeterminationBox",
               QStringLiteral("Has a determination of the debtor's means been undertaken by the court?"));
    Money("MeansDeterminationAmount", QStringLiteral("If yes give the amount"));
    FLeaveRequiredBox = Answer("LeaveRequiredBox", QStringLiteral("Does the court order say leave of the court is "
                                                                  "required before enforcement can take place?"));
    FOfferMadeBox = Answer("OfferMadeBox", QStringLiteral("Has any offer been made by the debtors?"));
    Text("OfferMadeDetails", QStringLiteral("If so give details"));
    RightGrid->setRowStretch(Row, 1);
    for (QGridLayout* Grid : {LeftGrid, RightGrid}) {
        // Spare width is shared 3 to 2 between captions and boxes; the narrow column with the
        // pound signs gets no share.
        Grid->setColumnStretch(0, 3);
        Grid->setColumnStretch(2, 2);
    }
    Columns->addLayout(LeftGrid, 1);
    Columns->addSpacing(12);
    Columns->addLayout(RightGrid, 1);
    V->addLayout(Columns);

    auto* Monies = new QGroupBox(QStringLiteral("Details of Monies/Property Awarded"), Page);
    Monies->setObjectName(QStringLiteral("MoniesAwardedGroup"));
    auto* M = new QHBoxLayout(Monies);
    M->addWidget(new QLabel(QStringLiteral("Value of award  £"), Monies));
    FAwardedValueBox = MakeTextBox("AwardedValue", Monies);
    FAwardedValueBox->setMaximumWidth(110);
    M->addWidget(FAwardedValueBox);
    M->addSpacing(24);
    M->addWidget(new QLabel(QStringLiteral("Amount recovered to date  £"), Monies));
    FAwardedRecoveredBox = MakeTextBox("AwardedRecovered", Monies);
    FAwardedRecoveredBox->setMaximumWidth(110);
    M->addWidget(FAwardedRecoveredBox);
    M->addStretch(1);
    V->addWidget(Monies);
    V->addStretch(1);
    return Page;
}

QWidget* TClaim1Form::BuildDebtorPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    V->addWidget(Claim1PageHeading(QStringLiteral("Debtor's Details"), Page));
    auto* Columns = new QHBoxLayout;
    auto* LeftGrid = new QGridLayout;
    auto* RightGrid = new QGridLayout;
    int LeftRow = 0;
    int RightRow = 0;
    // Puts one label beside one or more boxes stacked downwards, moving the caller's row on by the
    // number of boxes. The address label sits in row 6 with its boxes in rows 6, 7 and 8, so the
    // post code comes next in row 9.
    const auto Add = [&](QGridLayout* G, int& Row, const QString& Label, std::initializer_list<const char*> Names) {
        G->addWidget(new QLabel(Label, Page), Row, 0, Qt::AlignTop);
        for (const char* Name : Names)
            G->addWidget(MakeTextBox(Name, Page), Row++, 1);
    };
    Add(LeftGrid, LeftRow, QStringLiteral("Title"), {"DebtorTitle"});
    Add(LeftGrid, LeftRow, QStringLiteral("Initials"), {"DebtorInitials"});
    Add(LeftGrid, LeftRow, QStringLiteral("Surname / Organisation"), {"DebtorSurname"});
    Add(LeftGrid, LeftRow, QStringLiteral("First name"), {"DebtorFirstName"});
    Add(LeftGrid, LeftRow, QStringLiteral("Date of birth"), {"DebtorDateOfBirth"});
    Add(LeftGrid, LeftRow, QStringLiteral("NI no"), {"DebtorNationalInsurance"});
    Add(LeftGrid, LeftRow, QStringLiteral("Address"), {"DebtorAddress", "DebtorTown", "DebtorCounty"});
    Add(LeftGrid, LeftRow, QStringLiteral("Post Code"), {"DebtorPostCode"});
    Add(LeftGrid, LeftRow, QStringLiteral("Phone (Work)"), {"DebtorPhoneNoWork"});
    Add(LeftGrid, LeftRow, QStringLiteral("Phone (home)"), {"DebtorPhoneNoHome"});
    Add(LeftGrid, LeftRow, QStringLiteral("Mobile"), {"DebtorMobileNo"});
    Add(LeftGrid, LeftRow, QStringLiteral("Fax"), {"DebtorFaxNo"});
    Add(LeftGrid, LeftRow, QStringLiteral("Email address"), {"DebtorEmailAddress"});
    Add(LeftGrid, LeftRow, QStringLiteral("Solicitor's firm name"), {"DebtorSolicitor"});

    FDebtorEmployedBox = Radio("DebtorEmployedBox", QStringLiteral("Is the debtor"),
                               {QStringLiteral("Employed"), QStringLiteral("Self-employed"),
                                QStringLiteral("Unemployed")},
                               Page);
    static_cast<QBoxLayout*>(FDebtorEmployedBox->layout())->setDirection(QBoxLayout::LeftToRight);
    // The group takes both columns and moves the row on itself, since it does not go through Add.
    RightGrid->addWidget(FDebtorEmployedBox, RightRow++, 0, 1, 2);
    Add(RightGrid, RightRow, QStringLiteral("Job"), {"DebtorJob"});
    Add(RightGrid, RightRow, QStringLiteral("Employer's name"), {"DebtorEmployer"});
    Add(RightGrid, RightRow, QStringLiteral("Employer's address"),
        {"DebtorEmployerAddress", "DebtorEmployerTown", "DebtorEmployerCounty"});
    Add(RightGrid, RightRow, QStringLiteral("Post Code"), {"DebtorEmployerPostCode"});
    Add(RightGrid, RightRow, QStringLiteral("Debtor's income £"), {"DebtorIncome"});
    Add(RightGrid, RightRow, QStringLiteral("Assets owned by debtor:"), {"DebtorAssets"});
    FDebtorLABox = Radio("DebtorLABox", QStringLiteral("Was the debtor legally aided?"), Answers2(), Page);
    static_cast<QBoxLayout*>(FDebtorLABox->layout())->setDirection(QBoxLayout::LeftToRight);
    RightGrid->addWidget(FDebtorLABox, RightRow++, 0, 1, 2);
    Add(RightGrid, RightRow, QStringLiteral("If yes, give our case reference"), {"DebtorCLSRef"});
    LeftGrid->setRowStretch(LeftRow, 1);
    RightGrid->setRowStretch(RightRow, 1);
    Columns->addLayout(LeftGrid, 1);
    Columns->addSpacing(12);
    Columns->addLayout(RightGrid, 1);
    V->addLayout(Columns);
    V->addWidget(new QLabel(
        QStringLiteral("Please give any information which would help in recovery of monies"), Page));
    V->addWidget(MakeTextBox("DebtorFurtherInfo", Page));
    V->addStretch(1);
    return Page;
}

// What the controls write ------------------------------------------------------------

void TClaim1Form::ConnectGeneral()
{
    // The claim type is spread over this group and the three check boxes, so a change in one of
    // them goes to the same handler, which works the type out again from all four.
    FClaimTypeBox->OnClick = [this] { ClaimTypeClick(); };
    for (TkrCheckBox* Box : {FClaimWithFASBox, FCourtBillVoluntaryBox, FCourtBillSummaryBox})
        Box->OnClick = [this] { ClaimTypeClick(); };
    FCLAIM1ABox->OnClick = [this] { FormTypeClick(); };
    FExceptionalFundingBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim())
            C->SetExceptionalFunding(FExceptionalFundingBox->isChecked());
    };
    FLegalHelpBox->OnClick = [this] {
        TClaim1* C = CurrentClaim();
        // An index below zero means no button is chosen. Nothing is written then, so that -1 is
        // not cast to an answer.
        if (!C || FLegalHelpBox->ItemIndex() < 0)
            return;
        C->SetLegalhelp(TClaim1Bool(FLegalHelpBox->ItemIndex()));
        // The answer decides whether the costs and the signing date can be edited, so the controls
        // are brought up to date straight after it is stored.
        EnablePageControls();
    };
    // Text that is no amount keeps the stored one, shown again.
    FLegalHelpCostsBox->OnValidate = [this] {
        // Amount is needed just to try the reading; the number is not used. The exit handler
        // stores the box's text, not this value.
        Currency Amount;
        if (LegalAidReadMoney(FLegalHelpCostsBox->text(), Amount))
            return true;
        Prompt().ShowMessage(LegalAidNumbersOnlyMessage(), TPromptKind::Information);
        // The box goes back to the claim's own text, so a rejected entry does not stay on view as
        // if it had been kept.
        if (TClaim1* C = CurrentClaim())
            FLegalHelpCostsBox->SetTextRemembered(C->LegalHelpCostsStr());
        return false;
    };
    // Stores the text and then shows what the claim gives back, so the box carries the claim's
    // form of the amount and not the typed one.
    FLegalHelpCostsBox->OnExit = [this] {
        if (TClaim1* C = CurrentClaim()) {
            C->SetLegalHelpCostsStr(FLegalHelpCostsBox->text());
            FLegalHelpCostsBox->SetTextRemembered(C->LegalHelpCostsStr());
        }
    };
    FCostsOfAllSolicitorsBox->OnClick = [this] {
        TClaim1* C = CurrentClaim();
        if (!C || FCostsOfAllSolicitorsBox->ItemIndex() < 0)
            return;
        C->SetCostsOfAllSolicitors(TClaim1Bool(FCostsOfAllSolicitorsBox->ItemIndex()));
        EnablePageControls();
    };
    FFurtherClaimsBox->OnClick = [this] {
        TClaim1* C = CurrentClaim();
        // Receives the converted answer. The claim is written just when the conversion returns
        // true, so this starting value is not stored by itself.
        TClaim1Bool Further = cbUnknown;
        if (C && kr::FurtherClaimsFromFinalBillItem(FFurtherClaimsBox->ItemIndex(), Further))
            C->SetFurtherClaims(Further);
    };
    // The two switches are also the defaults of new claims.
    FBlankDisbMarkBox->OnClick = [this] {
        TClaim1* C = CurrentClaim();
        const bool Value = FBlankDisbMarkBox->isChecked();
        // A value the claim already holds ends here, so it rewrites neither the claim nor the
        // default for new claims.
        if (!C || C->BlankDisbMark() == Value)
            return;
        C->SetBlankDisbMark(Value);
        if (TCLAIM1ExportOptions* Defaults = ApplicationExportOptions().CLAIM1EP())
            Defaults->SetDefaultBlankDisbMark(Value);
    };
    FBlankDatesToTopBox->OnClick = [this] {
        TClaim1* C = CurrentClaim();
        const bool Value = FBlankDatesToTopBox->isChecked();
        if (!C || C->BlankDatesToTop() == Value)
            return;
        C->SetBlankDatesToTop(Value);
        if (TCLAIM1ExportOptions* Defaults = ApplicationExportOptions().CLAIM1EP())
            Defaults->SetDefaultBlankDatesToTop(Value);
    };
    FScheduleRowHeightBox->OnExit = [this] {
        TClaim1* C = CurrentClaim();
        // Leaving the box untouched must not count as a change: it would set the program's default
        // from whatever claim happens to be open.
        if (!C || FScheduleRowHeightBox->text() == C->SchRowHeightCMStr())
            return;
        // A height the claim refuses (it says why) leaves the default alone.
        if (C->SetSchRowHeightCMStr(FScheduleRowHeightBox->text()))
            if (TCLAIM1ExportOptions* Defaults = ApplicationExportOptions().CLAIM1EP())
                Defaults->SetDefaultScheduleRowHeight(C->ScheduleRowHeight());
        // Runs after a refusal as well as after a success, so the box ends up with the height the
        // claim really holds.
        FScheduleRowHeightBox->SetTextRemembered(C->SchRowHeightCMStr());
    };
}

void TClaim1Form::ConnectCCMS()
{
    FCCMSBillTypeBox->OnClick = [this] {
        TClaim1* C = CurrentClaim();
        if (!C || FCCMSBillTypeBox->ItemIndex() < 0)
            return;
        C->SetCCMSBilLType(TCCMSBillType(FCCMSBillTypeBox->ItemIndex()));
        EnablePageControls();
    };
    // Regions are counted from 1 and buttons from 0, so London, button 0, is stored as 1 and
    // Non-London as 2. RefreshCCMS takes the 1 off again.
    FProviderLocationBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim(); C && FProviderLocationBox->ItemIndex() >= 0)
            C->SetProviderLocation(TClaim1PrivateLawRegion(FProviderLocationBox->ItemIndex() + 1));
    };
    FBillForPreHCCBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim())
            C->SetBillForPreHCC(FBillForPreHCCBox->isChecked());
    };
    // The date sent and the client's response are open just while this box is ticked, so the
    // controls are updated after the claim is.
    FBillSentToClientBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim()) {
            C->SetBillSentToClient(FBillSentToClientBox->isChecked());
            EnablePageControls();
        }
    };
    FClientResponseBox->OnChange = [this] {
        if (TClaim1* C = CurrentClaim(); C && FClientResponseBox->currentIndex() >= 0)
            C->SetClientResponse(TCCMSClientResponse(FClientResponseBox->currentIndex()));
    };
    // Joins a check box to a setter of the claim. Box and Setter are captured by value because the
    // handler lives on after this method has returned.
    const auto OnCheck = [this](TkrCheckBox* Box, void (TClaim1::*Setter)(bool)) {
        Box->OnClick = [Box, Setter] {
            if (TClaim1* C = CurrentClaim())
                (C->*Setter)(Box->isChecked());
        };
    };
    OnCheck(FSDPricingBox, &TClaim1::SetSDPricing);
    OnCheck(FSDColourBox, &TClaim1::SetSDColour);
    OnCheck(FSDPricingSummaryBox, &TClaim1::SetSDPricingSummary);
    OnCheck(FSDGeneralInfoBox, &TClaim1::SetSDGeneralInfo);
    FSDExtraInfoBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim(); C && FSDExtraInfoBox->ItemIndex() >= 0)
            C->SetSDExtraInfo(TSDExtraInfo(FSDExtraInfoBox->ItemIndex()));
    };
    FSDAttendancesBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim(); C && FSDAttendancesBox->ItemIndex() >= 0)
            C->SetSDAttendances(TSDAttendances(FSDAttendancesBox->ItemIndex()));
    };
    FSDDisbursementsBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim(); C && FSDDisbursementsBox->ItemIndex() >= 0)
            C->SetSDDisbursements(TSDDisbursements(FSDDisbursementsBox->ItemIndex()));
    };
    connect(FCCMSAdvancedBtn, &QPushButton::clicked, this, [this] { CCMSAdvancedBtnClick(); });
}

void TClaim1Form::ConnectOutcome()
{
    FIssueOfProceedingsBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim()) {
            C->SetIssueOfProceedings(FIssueOfProceedingsBox->isChecked());
            EnablePageControls();
        }
    };
    FFinalWorkBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim()) {
            C->SetFinalWork(FFinalWorkBox->isChecked());
            EnablePageControls();
        }
    };
    // No choice stores the none value (0) of each outcome.
    const auto Outcome = [this](int Which) {
        TClaim1* C = CurrentClaim();
        if (!C)
            return;
        // Stored outcomes start at 1, because 0 is kept for none. The first item, index 0, becomes
        // 1, and a cleared box, index -1, becomes 0; std::max also keeps a lower index from
        // turning negative. RefreshOutcome subtracts the 1 again.
        const int Value = std::max(0, FOutcomeBoxes[Which]->currentIndex() + 1);
        switch (Which) {
        case 0: C->SetOutcomeStage(TClaim1OutcomeStage(Value)); break;
        case 1: C->SetOutcomeHow(TClaim1OutcomeHow(Value)); break;
        case 2: C->SetOutcomeResult(TClaim1OutcomeResult(Value)); break;
        case 3: C->SetOutcomeADR(TClaim1OutcomeADR(Value)); break;
        default: C->SetOutcomeBenefits(TClaim1OutcomeBenefits(Value)); break;
        }
    };
    // Stored on leaving and not on each change, so stepping through the items with the arrow keys
    // does not write every one passed. The loop number is captured by value to fix the outcome
    // each handler stands for.
    for (int i = 0; i < 5; ++i)
        FOutcomeBoxes[i]->OnExit = [Outcome, i] { Outcome(i); };
    const auto OnCheck = [](TkrCheckBox* Box, void (TClaim1::*Setter)(bool)) {
        Box->OnClick = [Box, Setter] {
            if (TClaim1* C = CurrentClaim())
                (C->*Setter)(Box->isChecked());
        };
    };
    OnCheck(FCostsAwardedBox, &TClaim1::SetCostsAwarded);
    OnCheck(FDamagesAwardedBox, &TClaim1::SetDamagesAwarded);
    OnCheck(FPropertyAwardedBox, &TClaim1::SetPropertyAwarded);
    // Item 0 is Yes. No answer at all is stored as false, the same as No, because the claim holds
    // a plain bool here.
    FWastedCostsBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim())
            C->SetWastedCosts(FWastedCostsBox->ItemIndex() == 0);
    };
}

void TClaim1Form::ConnectPanel()
{
    FPanelMemberSFLABox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim())
            C->SetPanelMemberSFLA(FPanelMemberSFLABox->isChecked());
    };
    FPanelmemberChildrenActBox->OnClick = [this] {
        if (TClaim1* C = CurrentClaim())
            C->SetPanelMemberChildrenAct(FPanelmemberChildrenActBox->isChecked());
    };
    // Also serves the answer groups of the awarded and debtor pages. The item number is stored
    // unchanged, and a group with no choice writes nothing. The refresh of those pages sets the
    // item from the same number, so the order of the buttons is what gives a stored value its
    // meaning.
    const auto OnAnswer = [](TkrRadioGroup* Box, void (TClaim1::*Setter)(int32_t)) {
        Box->OnClick = [Box, Setter] {
            if (TClaim1* C = CurrentClaim(); C && Box->ItemIndex() >= 0)
                (C->*Setter)(Box->ItemIndex());
        };
    };
    OnAnswer(FLegalHelpCostsIncBox, &TClaim1::SetLegalHelpCostsInc);
    OnAnswer(FMeansDeterminationBox, &TClaim1::SetMeansDetermination);
    OnAnswer(FLeaveRequiredBox, &TClaim1::SetLeaveRequired);
    OnAnswer(FOfferMadeBox, &TClaim1::SetOfferMade);
    OnAnswer(FDebtorEmployedBox, &TClaim1::SetDebtorEmployed);
    OnAnswer(FDebtorLABox, &TClaim1::SetDebtorLA);
}

void TClaim1Form::ConnectTextFields()
{
    for (int i = 0; i < ClaimTextFieldCount; ++i) {
        QWidget* Box = FTextBoxes[i];
        // By now each row of the table should have had its box made by a page builder. A missing
        // one stops a debug build here; otherwise the row is passed over and no handler is set for
        // it.
        Q_ASSERT(Box);
        if (!Box)
            continue;
        // The row number is captured by value: the handler runs long after the loop variable is
        // gone.
        const auto Store = [this, i] { StoreText(i); };
        if (auto* Memo = dynamic_cast<TClaimTextMemo*>(Box))
            Memo->OnExit = Store;
        else
            static_cast<TkrEdit*>(Box)->OnExit = Store;
    }
    // The means amount is stored as it is typed.
    auto* Means = static_cast<TkrEdit*>(TextBox(QStringLiteral("MeansDeterminationAmount")));
    // The textEdited signal comes from the user's typing and not from text set by code, so showing
    // the stored amount does not set off another store. The box is not rewritten while typing,
    // which would disturb the cursor; the ordinary exit handler still shows the claim's form of it
    // at the end.
    connect(Means, &QLineEdit::textEdited, this, [](const QString& Text) {
        if (TClaim1* C = CurrentClaim())
            C->SetMeansDeterminationAmount(Text);
    });
}

// The one path by which a box of the table reaches the claim when it is left. With no current
// claim the typed text is not stored.
void TClaim1Form::StoreText(int Field)
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    const TTextField& F = ClaimTextFields[Field];
    QWidget* Box = FTextBoxes[Field];
    if (auto* Memo = dynamic_cast<TClaimTextMemo*>(Box))
        F.Set(*C, Memo->toPlainText());
    else
        F.Set(*C, static_cast<TkrEdit*>(Box)->text());
    // Reads the value back through the getter, so a text the claim has changed or refused is
    // replaced in the box by what it kept.
    ShowText(Field, *C);
}

void TClaim1Form::ShowText(int Field, const TClaim1& Claim)
{
    const QString Text = ClaimTextFields[Field].Get(Claim);
    QWidget* Box = FTextBoxes[Field];
    if (auto* Memo = dynamic_cast<TClaimTextMemo*>(Box)) {
        // An equal text is left alone because setPlainText would move the cursor to the start and
        // drop the memo's undo history.
        if (Memo->toPlainText() != Text)
            Memo->setPlainText(Text);
    } else {
        static_cast<TkrEdit*>(Box)->SetTextRemembered(Text);
    }
}

// Fills the table's boxes for one page. The refresh methods call it for the plain texts and set
// the remaining controls themselves.
void TClaim1Form::ShowTexts(int PageNo, const TClaim1& Claim)
{
    for (int i = 0; i < ClaimTextFieldCount; ++i)
        if (ClaimTextFields[i].Page == PageNo)
            ShowText(i, Claim);
}

// The claim type and the form type ------------------------------------------------

TClaim1ClaimType TClaim1Form::ClaimTypeFromControls() const
{
    // Reads the controls and not the claim, so after a click it gives the type the user now means.
    // The values are passed by position and must keep the order of the structure's members.
    return kr::ClaimTypeFromControls({FClaimTypeBox->ItemIndex(), FClaimWithFASBox->isChecked(),
                                      FCourtBillVoluntaryBox->isChecked(), FCourtBillSummaryBox->isChecked()});
}

bool TClaim1Form::IsAssessedByCourt() const
{
    const TClaim1ClaimType Type = ClaimTypeFromControls();
    return Type == cctCourt || Type == cctCourtWithFAS;
}

// The reverse of ClaimTypeFromControls: spreads the one stored type over the four controls.
// EnableGeneral calls it before it decides what is enabled, so a mix of ticks that has no type of
// its own settles into what the claim stored.
void TClaim1Form::ShowClaimType()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    const kr::TClaim1ClaimTypeControls Shown = kr::ShowClaimType(C->ClaimType());
    FClaimTypeBox->SetItemIndex(Shown.CostsFor);
    SetChecked(FClaimWithFASBox, Shown.WithFAS);
    SetChecked(FCourtBillVoluntaryBox, Shown.Voluntary);
    SetChecked(FCourtBillSummaryBox, Shown.Summary);
}

// The type is stored first, because the update at the end reads it back from the claim to show it.
// Ticking FAS while the form is CLAIM1 also moves the form type on to CLAIM1A, and FormTypeClick
// stores that and rebuilds the sections. The guard on FUpdating keeps a refresh from coming
// through here.
void TClaim1Form::ClaimTypeClick()
{
    TClaim1* C = CurrentClaim();
    if (FUpdating || !C)
        return;
    C->SetClaimType(ClaimTypeFromControls());
    // The Family Advocacy Scheme is claimed on the CLAIM 1A form.
    if (FClaimWithFASBox->isChecked() && FCLAIM1ABox->ItemIndex() == cftClaim1) {
        FCLAIM1ABox->SetItemIndex(cftClaim1A);
        FormTypeClick();
    }
    EnablePageControls();
}

void TClaim1Form::FormTypeClick()
{
    TClaim1* C = CurrentClaim();
    if (FUpdating || !C || FCLAIM1ABox->ItemIndex() < 0)
        return;
    // The form type has to be in the claim before the two calls below, since both the enabling and
    // the list of sections ask the claim for it.
    C->SetFormType(TClaim1FormType(FCLAIM1ABox->ItemIndex()));
    EnablePageControls();
    BuildSectionList();
}

// Sections and pages ---------------------------------------------------------------

void TClaim1Form::BuildSectionList()
{
    const TClaim1* C = CurrentClaim();
    // Clearing and filling the list would otherwise report changes of row. That would call
    // ShowSection, which refreshes the page, and the refresh of the general page builds this list
    // again, so the two would call each other.
    const QSignalBlocker Block(FSectionBox);
    FSectionBox->clear();
    // Without a claim the list falls back to the sections of CLAIM1, so the window still has
    // something to select.
    for (const kr::TClaim1Section& S : kr::Claim1Sections(C ? C->FormType() : cftClaim1)) {
        auto* Item = new QListWidgetItem(S.Name, FSectionBox);
        // The page number travels with the item because a section's row is no guide to its page:
        // the sections listed depend on the form type.
        Item->setData(Qt::UserRole, S.Page);
        Item->setToolTip(S.Hint);
    }
    // Goes to the first section whatever was selected before. As signals are blocked the page on
    // view does not follow; that is left to ShowSection.
    FSectionBox->setCurrentRow(0);
}

// The page of the selected row, or -1 with no selection. ActivePageNo answers for the page
// actually on view, and the two can differ after the list has been rebuilt with its signals
// blocked.
int TClaim1Form::SelectedPageNo() const
{
    const QListWidgetItem* Item = FSectionBox->currentItem();
    return Item ? Item->data(Qt::UserRole).toInt() : -1;
}

void TClaim1Form::SectionBoxClick()
{
    ShowSection();
}

void TClaim1Form::ShowSection()
{
    const QListWidgetItem* Item = FSectionBox->currentItem();
    if (!Item)
        return;
    // The page number and the name are copied out now because Item may not outlive the refresh
    // below: refreshing the general page clears the list, which deletes its items. Item must not
    // be used after that point.
    const int P = Item->data(Qt::UserRole).toInt();
    const QString Name = Item->text();
    if (P < 0 || P >= kr::c1pPageCount)
        return;
    // Filled before it is brought to the front, so the page does not appear with old values. The
    // enabling comes last because it reads the answers that the refresh has just put into the
    // controls.
    RefreshPage(P);
    FPageControl->setCurrentWidget(FPages[P]);
    FPages[P]->setWindowTitle(Name);
    EnablePageControls();
}

// A number outside the range, such as the -1 of an empty selection, gives null. The dynamic casts
// made on the result turn that into null again, so callers need one test.
QWidget* TClaim1Form::Page(int PageNo) const
{
    return PageNo >= 0 && PageNo < kr::c1pPageCount ? FPages[PageNo] : nullptr;
}

int TClaim1Form::ActivePageNo() const
{
    for (int P = 0; P < kr::c1pPageCount; ++P)
        if (FPageControl->currentWidget() == FPages[P])
            return P;
    return -1;
}

void TClaim1Form::RefreshPage(int PageNo)
{
    switch (PageNo) {
    case kr::c1pGeneral: RefreshGeneral(); return;
    case kr::c1pOutcome: RefreshOutcome(); return;
    case kr::c1pPanel: RefreshPanel(); return;
    case kr::c1pAwarded: RefreshAwarded(); return;
    case kr::c1pDebtor: RefreshDebtor(); return;
    default: break;
    }
    // Pages with a class of their own fill themselves, with the flag raised around the call.
    // Without a claim they are not asked to, and an empty placeholder page fails the cast and is
    // left as it is.
    if (auto* Other = dynamic_cast<TClaim1Page*>(Page(PageNo)); Other && CurrentClaim()) {
        const TUpdatingScope Scope(FUpdating);
        Other->RefreshPage();
    }
}

void TClaim1Form::RefreshGeneral()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    {
        // The radio groups below are set without blocking their signals, so it is this flag that
        // keeps the claim type and form type handlers from storing while the page is half filled.
        const TUpdatingScope Scope(FUpdating);
        FCLAIM1ABox->SetItemIndex(C->FormType());
        ShowClaimType();
        SetChecked(FExceptionalFundingBox, C->ExceptionalFunding());
        FLegalHelpBox->SetItemIndex(C->Legalhelp());
        FLegalHelpCostsBox->SetTextRemembered(C->LegalHelpCostsStr());
        FCostsOfAllSolicitorsBox->SetItemIndex(C->CostsOfAllSolicitors());
        FFurtherClaimsBox->SetItemIndex(kr::FinalBillItem(C->FurtherClaims()));
        SetChecked(FBlankDisbMarkBox, C->BlankDisbMark());
        SetChecked(FBlankDatesToTopBox, C->BlankDatesToTop());
        FScheduleRowHeightBox->SetTextRemembered(C->SchRowHeightCMStr());
        ShowTexts(kr::c1pGeneral, *C);
        RefreshCCMS(*C);
        // Follows the claim's form type, which another part of the program may have changed since
        // the list was last built. It also selects the first section again.
        BuildSectionList();
    }
}

void TClaim1Form::RefreshCCMS(const TClaim1& C)
{
    FCCMSBillTypeBox->SetItemIndex(C.CCMSBilLType());
    // Takes off the 1 that the click handler adds. A stored 0 would give -1, which is no button.
    FProviderLocationBox->SetItemIndex(int(C.ProviderLocation()) - 1);
    SetChecked(FBillSentToClientBox, C.BillSentToClient());
    {
        const QSignalBlocker Block(FClientResponseBox);
        FClientResponseBox->setCurrentIndex(C.ClientResponse());
        FClientResponseBox->RememberText();
    }
    SetChecked(FBillForPreHCCBox, C.BillForPreHCC());
    SetChecked(FSDPricingBox, C.SDPricing());
    SetChecked(FSDColourBox, C.SDColour());
    SetChecked(FSDPricingSummaryBox, C.SDPricingSummary());
    SetChecked(FSDGeneralInfoBox, C.SDGeneralInfo());
    FSDExtraInfoBox->SetItemIndex(C.SDExtraInfo());
    FSDAttendancesBox->SetItemIndex(C.SDAttendances());
    FSDDisbursementsBox->SetItemIndex(C.SDDisbursements());
}

void TClaim1Form::RefreshOutcome()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    const TUpdatingScope Scope(FUpdating);
    SetChecked(FIssueOfProceedingsBox, C->IssueOfProceedings());
    SetChecked(FFinalWorkBox, C->FinalWork());
    const int Values[5] = {C->OutcomeStage(), C->OutcomeHow(), C->OutcomeResult(), C->OutcomeADR(),
                           C->OutcomeBenefits()};
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker Block(FOutcomeBoxes[i]);
        // Moves the stored number back to an item: 3 selects index 2, and 0 gives -1, which leaves
        // the box blank. Signals are blocked meanwhile, and the text is remembered after the index
        // is set so that it is the new one.
        FOutcomeBoxes[i]->setCurrentIndex(Values[i] - 1);
        FOutcomeBoxes[i]->RememberText();
    }
    SetChecked(FCostsAwardedBox, C->CostsAwarded());
    SetChecked(FDamagesAwardedBox, C->DamagesAwarded());
    SetChecked(FPropertyAwardedBox, C->PropertyAwarded());
    FWastedCostsBox->SetItemIndex(C->WastedCosts() ? 0 : 1);
    ShowTexts(kr::c1pOutcome, *C);
}

void TClaim1Form::RefreshPanel()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    const TUpdatingScope Scope(FUpdating);
    SetChecked(FPanelMemberSFLABox, C->PanelMemberSFLA());
    SetChecked(FPanelmemberChildrenActBox, C->PanelMemberChildrenAct());
    ShowTexts(kr::c1pPanel, *C);
}

void TClaim1Form::RefreshAwarded()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    const TUpdatingScope Scope(FUpdating);
    ShowTexts(kr::c1pAwarded, *C);
    // These numbers go in without a shift, matching OnAnswer in ConnectPanel, which stores the
    // item number itself.
    FLegalHelpCostsIncBox->SetItemIndex(C->LegalHelpCostsInc());
    FMeansDeterminationBox->SetItemIndex(C->MeansDetermination());
    FLeaveRequiredBox->SetItemIndex(C->LeaveRequired());
    FOfferMadeBox->SetItemIndex(C->OfferMade());
}

void TClaim1Form::RefreshDebtor()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    const TUpdatingScope Scope(FUpdating);
    ShowTexts(kr::c1pDebtor, *C);
    FDebtorEmployedBox->SetItemIndex(C->DebtorEmployed());
    FDebtorLABox->SetItemIndex(C->DebtorLA());
}

// Enabling -----------------------------------------------------------------------------

void TClaim1Form::EnablePageControls()
{
    // This test is what allows the Enable methods below to use the claim without checking it
    // again, so they are to be called through here.
    if (!CurrentClaim())
        return;
    // Goes by the selected row and not by the page on view. The debtor page has no controls that
    // depend on one another, and with no selection the number is -1 and nothing is done.
    const int P = SelectedPageNo();
    switch (P) {
    case kr::c1pGeneral: EnableGeneral(); return;
    case kr::c1pOutcome: EnableOutcome(); return;
    case kr::c1pPanel: EnablePanel(); return;
    case kr::c1pAwarded: EnableAwarded(); return;
    case kr::c1pDebtor: return;
    default: break;
    }
    if (auto* Other = dynamic_cast<TClaim1Page*>(Page(P)))
        Other->EnablePage();
}

void TClaim1Form::EnableGeneral()
{
    const TClaim1* C = CurrentClaim();
    ShowClaimType();
    const int CostsFor = FClaimTypeBox->ItemIndex();
    const bool LAA = CostsFor == kr::ccfLAAAssessment;
    // The condition covers both terms before the question mark. Under LAA assessment, or with
    // nothing chosen, FAS can be ticked just when the summary box is; under the other claim types
    // it is always open. It reads the tick that ShowClaimType has just set.
    FClaimWithFASBox->setEnabled(LAA || CostsFor == kr::ccfNoSelection ? FCourtBillSummaryBox->isChecked() : true);
    FCourtBillVoluntaryBox->setEnabled(LAA);
    // The boxes open in a chain: LAA assessment opens the voluntary box, ticking that opens the
    // summary box, and ticking that opens FAS above. With LAA chosen and voluntary not ticked, the
    // summary box is disabled and its note is grey.
    const bool Summary = LAA && FCourtBillVoluntaryBox->isChecked();
    FCourtBillSummaryBox->setEnabled(Summary);
    SetLabelColour(FCourtBillSummaryLabel, Summary ? LabelBlack : LabelGrey);
    // While FAS is ticked the CLAIM1 button cannot be chosen, which goes with ClaimTypeClick
    // moving such a claim to CLAIM1A.
    FCLAIM1ABox->Button(cftClaim1)->setEnabled(!FClaimWithFASBox->isChecked());
    const bool CCMS = FCLAIM1ABox->ItemIndex() == cftCCMS;
    // The inner pages take the room of the one shown only.
    FGeneralCCMSPage->setSizePolicy(CCMS ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                    CCMS ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    FGeneralFormPage->setSizePolicy(CCMS ? QSizePolicy::Ignored : QSizePolicy::Preferred,
                                    CCMS ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    FGeneralPageControl->setCurrentWidget(CCMS ? FGeneralCCMSPage : FGeneralFormPage);
    FExceptionalFundingBox->setVisible(!CCMS);
    // The form page is out of sight in this case, so its boxes are left as they are and the work
    // stops after the electronic page.
    if (CCMS) {
        EnableCCMS();
        return;
    }
    // An unanswered legal help leaves its boxes as they were.
    if (FLegalHelpBox->ItemIndex() >= 0) {
        const bool Help = FLegalHelpBox->ItemIndex() == cbYes;
        FLegalHelpCostsBox->setEnabled(Help);
        FLegalHelpSignedDateBox->setEnabled(Help);
        SetLabelColour(FLegalHelpCostsLabel, Help ? LabelBlack : LabelGrey);
        SetLabelColour(FLegalHelpSignedDateLabel, Help ? LabelBlack : LabelGrey);
    }
    const bool Claim1A = C->CLAIM1A();
    FCostsOfAllSolicitorsBox->setEnabled(!Claim1A);
    QWidget* Reasons = CostsOfAllSolicitorsReasonsBox();
    // The reasons are wanted just when the answer is No and the form is not CLAIM1A. No on CLAIM1
    // enables the memo with a black caption; No on CLAIM1A, Yes, Unknown or no answer disables it
    // with a grey one.
    if (FCostsOfAllSolicitorsBox->ItemIndex() == cbNo) {
        Reasons->setEnabled(!Claim1A);
        SetLabelColour(FReasonsLabel, Claim1A ? LabelGrey : LabelBlack);
    } else {
        Reasons->setEnabled(false);
        SetLabelColour(FReasonsLabel, LabelGrey);
    }
    FFurtherClaimsBox->setEnabled(true);
}

void TClaim1Form::EnableCCMS()
{
    // Goes by the claim type and not by a control on this page: the date is open for a court
    // assessment, with or without FAS, and closed for the rest.
    FDateOfCourtAssessmentBox->setEnabled(IsAssessedByCourt());
    const bool Sent = FBillSentToClientBox->isChecked();
    FDateClientApprovalBox->setEnabled(Sent);
    FClientResponseBox->setEnabled(Sent);
    const bool Appeal = FCCMSBillTypeBox->ItemIndex() == cbtAppeal;
    FBillRefAppealBox->setEnabled(Appeal);
    // An open box gives its caption the palette's text colour back, undoing the fixed silver that
    // an earlier call may have set.
    if (Appeal)
        SetDefaultLabelColour(FBillRefAppealLabel);
    else
        SetLabelColour(FBillRefAppealLabel, LabelSilver);
}

void TClaim1Form::EnableOutcome()
{
    const TClaim1* C = CurrentClaim();
    const bool Claim1A = C->CLAIM1A();
    FIssueOfProceedingsBox->setEnabled(true);
    // On CLAIM1A the date can be entered without the tick; on the other forms it needs the tick.
    // The date of final work below needs its tick on every form.
    FIssueOfProceedingsDateBox->setEnabled(Claim1A || FIssueOfProceedingsBox->isChecked());
    FFinalWorkDateBox->setEnabled(FFinalWorkBox->isChecked());
    FLateSubmissionDateBox->setEnabled(!Claim1A);
    LateSubmissionReasonsBox()->setEnabled(!Claim1A);
}

void TClaim1Form::EnablePanel()
{
    // The names are hidden, not greyed, for the electronic file, while the two scheme check boxes
    // stay on view. Their stored texts are not touched, so they show again when the form type
    // changes back.
    const bool Shown = CurrentClaim()->FormType() != cftCCMS;
    for (QWidget* W : {static_cast<QWidget*>(FPanelMemberNameLabel), static_cast<QWidget*>(FPanelMemberName1Box),
                       static_cast<QWidget*>(FPanelMemberName2Box), static_cast<QWidget*>(FCertificationNameLabel),
                       static_cast<QWidget*>(FCertificationNameBox)})
        W->setVisible(Shown);
}

void TClaim1Form::EnableAwarded()
{
    const bool Claim1A = CurrentClaim()->CLAIM1A();
    FAwardedValueBox->setEnabled(!Claim1A);
    FAwardedRecoveredBox->setEnabled(!Claim1A);
}

// The window's cycle -----------------------------------------------------------------

void TClaim1Form::FormShow()
{
    // Each showing starts with the flag down, so the handlers on the general page are live from
    // the first click.
    FUpdating = false;
    SetCommonName(QStringLiteral("Claim1 Window"));
    // Has to come before the inherited show, which refreshes through UpdateControls: ShowSection
    // does nothing when the list has no current item.
    BuildSectionList();
    // The inherited show applies the stored settings and refreshes.
    TkrModeless::FormShow();
    // The keyboard starts on the list of sections, never in a box whose
    // selected text a first key would replace.
    FSectionBox->setFocus(Qt::OtherFocusReason);
}

void TClaim1Form::UpdateControls()
{
    // After the inherited update the selected section is shown again, which reads its values from
    // the claim afresh. The other pages are not refreshed now; each is when it is selected.
    TkrModeless::UpdateControls();
    ShowSection();
}

int TClaim1Form::SelectorWidth() const
{
    return FPanel2->width();
}

void TClaim1Form::SetSelectorWidth(int Value)
{
    // Zero stands for no width, and the present one is kept.
    if (Value == 0)
        return;
    // The inner maximum keeps the upper bound from falling below 10, because std::clamp is
    // undefined when its bounds cross. In a window 1000 wide a value of 2000 becomes 990 and a
    // value of 3 becomes 10.
    const int Width = std::clamp(Value, 10, std::max(10, width() - 10));
    // A stored width narrower than the usual least width is honoured.
    FPanel2->setMinimumWidth(std::min(FLeastSelectorWidth, Width));
    auto* Splitter = static_cast<QSplitter*>(FPanel2->parentWidget());
    // The pages get what is left, at least 10. In a splitter 1000 wide, a list of 200 leaves 800.
    // The minimum width is lowered first because the splitter would not make the panel narrower
    // than that.
    Splitter->setSizes({Width, std::max(10, Splitter->width() - Width)});
    // SelectorWidth reads the panel's own width, so it is set directly as well and does not have
    // to wait for the splitter to lay itself out.
    FPanel2->resize(Width, FPanel2->height());
}

// Opens the section that holds a search hit and returns the control for it. The result is null
// when the index has no page, when the current form type does not list that page, or when no
// control carries the index. In the first two cases the window stays on the page it was showing.
QWidget* TClaim1Form::GetIndexedControl(int Index)
{
    const int P = kr::Claim1FieldPage(Index);
    if (P < 0)
        return nullptr;
    int Row = -1;
    for (int i = 0; i < FSectionBox->count(); ++i)
        if (FSectionBox->item(i)->data(Qt::UserRole).toInt() == P)
            Row = i;
    if (Row < 0)
        return nullptr;
    {
        // The row is set quietly and the section then shown by an explicit call. If the signal
        // were relied on, nothing would be refreshed when the row was already the current one;
        // with both, the page would be shown twice.
        const QSignalBlocker Block(FSectionBox);
        FSectionBox->setCurrentRow(Row);
    }
    SectionBoxClick();
    // The table is tried first, and indexes it does not hold are passed to the page's own object,
    // if it has one.
    for (int i = 0; i < ClaimTextFieldCount; ++i)
        if (ClaimTextFields[i].Index == Index)
            return FTextBoxes[i];
    if (auto* Other = dynamic_cast<TClaim1Page*>(Page(P)))
        return Other->IndexedControl(Index);
    return nullptr;
}

void TClaim1Form::SelectControlText(const TkrSelectControlTextEvent& Event)
{
    // Just the joint experts field needs care here, because its hit lies inside a cell of a grid;
    // the inherited method deals with the rest.
    if (Event.ControlIndex != kr::Claim1JointExpertsField) {
        TkrModeless::SelectControlText(Event);
        return;
    }
    // The hit's cell and the text within it are the page's to find.
    QWidget* Grid = GetIndexedControl(Event.ControlIndex);
    // The lookup above has already opened the counsel page. The selection goes ahead just when the
    // control it returned is that page's expert grid.
    auto* Experts = dynamic_cast<TClaim1CounselPage*>(Page(kr::c1pCounselExperts));
    if (Grid && Experts && Grid == Experts->JointExpertGrid())
        Experts->SelectJointExpertText(Event.Start, Event.Length);
}

void TClaim1Form::HubMessage(const TkrMessageEvent& Message)
{
    if (Message.Message() == TkrMessage::UpdateAssessedCosts) {
        OnUpdateAssessedCosts();
        return;
    }
    TkrModeless::HubMessage(Message);
}

// Refreshes the assessed costs page even when another is on view, but not once the window has
// begun to close.
void TClaim1Form::OnUpdateAssessedCosts()
{
    if (!Closing())
        RefreshPage(kr::c1pAssessedCosts);
}

// Asks which page is on view and not which row is selected.
bool TClaim1Form::ShowingAssessedCosts() const
{
    return ActivePageNo() == kr::c1pAssessedCosts;
}

void TClaim1Form::UpdateAssessedGrid()
{
    RefreshPage(kr::c1pAssessedCosts);
}

// The advanced options ------------------------------------------------------------

void TClaim1Form::CCMSAdvancedBtnClick()
{
    TClaim1* C = CurrentClaim();
    if (!C)
        return;
    // The dialog works on copies of the settings: the claim is read into its boxes here and
    // written after OK, so leaving it any other way changes nothing.
    TCCMSAdvancedForm Dialog(this);
    Dialog.BillForPreHCCFFBox()->setChecked(C->BillForPreHCCFF());
    // Taken from the check box on the page, on which this setting depends. The appeal flag below
    // likewise comes from the bill type shown there.
    Dialog.BillForPreHCCFFBox()->setEnabled(FBillForPreHCCBox->isChecked());
    Dialog.SpecialEscapeBox()->setChecked(C->SpecialEscape());
    Dialog.OmitFixedFeeBox()->setChecked(C->OmitFixedFee());
    Dialog.OmitFixedFeeAttributesBox()->setChecked(C->OmitFixedFeeAttributes());
    Dialog.OmitFixedFeeAttributesBox()->setEnabled(C->OmitFixedFee());
    Dialog.SetIsAppeal(FCCMSBillTypeBox->ItemIndex() == cbtAppeal);
    if (Dialog.exec() != mrOk)
        return;
    // The entry for the undo list is created before the setters run, so that it is in place when
    // the settings change. No entry may come back, and the settings are stored all the same.
    if (TUserEdit* Entry = UndoUI->CreateUserEdit(udOption, QString(), QString(), wtClaim1))
        Entry->SetField(QStringLiteral("CCMS Advanced Settings"));
    C->SetBillForPreHCCFF(Dialog.BillForPreHCCFFBox()->isChecked());
    C->SetSpecialEscape(Dialog.SpecialEscapeBox()->isChecked());
    C->SetOmitFixedFeeAttributes(Dialog.OmitFixedFeeAttributesBox()->isChecked());
    C->SetOmitFixedFee(Dialog.OmitFixedFeeBox()->isChecked());
}

// Lets the hub open this window by its type. The opener keeps a reference to Slot, so the variable
// behind it must live as long as the hub may use the opener; the same slot is passed at each
// opening, so that one instance is shared.
void RegisterClaim1Window(TCommandHub& Hub, TClaim1Form*& Slot)
{
    Hub.RegisterOpener(wtClaim1, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtClaim1); });
}
